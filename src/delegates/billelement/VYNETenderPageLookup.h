#pragma once

#include "IVYNRecord.h"

#include <QHash>
#include <QString>

class VYNBillElementDelegate;

// Finding e-tender pages and page schemas by their keys, pages by their page
// element, and entity types on a page. Switched on around a pass that only
// reads, a memo answers each key after its first look-up, misses included;
// pages and schemas added meanwhile are entered under their keys.
class VYNETenderPageLookup
{
public:
    explicit VYNETenderPageLookup(VYNBillElementDelegate &elements);

    // Both empty the memos.
    void begin();
    void end();
    bool isOn() const;

    IVYNRecordPtr findPage(int tenderId, int pageIndex, int virtualPageIndex);
    IVYNRecordPtr pageSchema(int tenderId, int pageIndex, int virtualPageIndex);
    // Whether the schema of the page has an entity of the type.
    bool hasEntityTypeOnPage(const IVYNRecordPtr &page, int type);
    // A page or schema just added, so that a memo of a miss does not hide it.
    void pageAdded(const IVYNRecordPtr &page, int tenderId, int pageIndex, int virtualPageIndex);
    void schemaAdded(const IVYNRecordPtr &schema, int tenderId, int pageIndex, int virtualPageIndex);

    // The first "ETenderPage" of a page element; null without one.
    IVYNRecordPtr firstPageOfElement(int elementId) const;
    // The page element that an "ETenderPage" record is bound to; null for other records.
    IVYNRecordPtr billElementOfPage(const IVYNRecordPtr &page) const;

private:
    VYNBillElementDelegate &m_elements;
    bool m_on = false;
    QHash<QString, IVYNRecordPtr> m_schemas;
    QHash<QString, IVYNRecordPtr> m_pages;
    // Page ID -> entity type -> whether the page's schema has one.
    QHash<int, QHash<int, bool>> m_entityTypes;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include <QList>
#include <QPair>

class IVYNSQLiteModel;
class IVYNTable;
class VYNPDFPageData;

// Asks the page-link graph whether linking a page into a summary row of an
// element would close a loop of links, and records that loop as pairs of bill
// element ids. Made for one test.
class VYNBUSINESSDELEGATES_EXPORT VYNPageLinkChecker
{
public:
    VYNPageLinkChecker(IVYNSQLiteModel *model, VYNPDFPageData *pageData);
    ~VYNPageLinkChecker();

    // True when the page already leads back to the element's first page.
    bool check(int elementId, int pageId);
    // The loop of the last check that answered true: the existing links, then the new one.
    QList<QPair<int, int>> cycle() const;

private:
    IVYNSQLiteModel *m_model;
    IVYNTable *m_pages;
    VYNPDFPageData *m_pageData;
    QList<QPair<int, int>> m_cycle;
};

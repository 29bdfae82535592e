#include "VYNETenderPageLookup.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNSqlCondition.h"
#include "vynbillelementutils.h"

#include <algorithm>

using namespace vynbillelementutils;

namespace {

const QString kETenderPage = QStringLiteral("ETenderPage");
const QString kBillElementID = QStringLiteral("BillElementID");

} // namespace

VYNETenderPageLookup::VYNETenderPageLookup(VYNBillElementDelegate &elements)
    : m_elements(elements)
{
}

void VYNETenderPageLookup::begin()
{
    m_on = true;
    m_schemas.clear();
    m_pages.clear();
    m_entityTypes.clear();
}

void VYNETenderPageLookup::end()
{
    m_on = false;
    m_schemas.clear();
    m_pages.clear();
    m_entityTypes.clear();
}

bool VYNETenderPageLookup::isOn() const
{
    return m_on;
}

IVYNRecordPtr VYNETenderPageLookup::findPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    const auto query = [&] {
        IVYNTable *pages = m_elements.findTable(kETenderPage);
        return pages ? pages->findByCondition(pageKeys(tenderId, pageIndex, virtualPageIndex)) : IVYNRecordPtr();
    };
    if (!m_on)
        return query();
    const QString key = pageKey(tenderId, pageIndex, virtualPageIndex);
    const auto it = m_pages.constFind(key);
    if (it != m_pages.constEnd())
        return it.value();
    const IVYNRecordPtr page = query();
    m_pages.insert(key, page);
    return page;
}

IVYNRecordPtr VYNETenderPageLookup::pageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    const auto query = [&] {
        IVYNTable *schemas = m_elements.findTable(QStringLiteral("ETenderPageSchema"));
        return schemas ? schemas->findByCondition(pageKeys(tenderId, pageIndex, virtualPageIndex)) : IVYNRecordPtr();
    };
    if (!m_on)
        return query();
    const QString key = pageKey(tenderId, pageIndex, virtualPageIndex);
    const auto it = m_schemas.constFind(key);
    if (it != m_schemas.constEnd())
        return it.value();
    const IVYNRecordPtr schema = query();
    m_schemas.insert(key, schema);
    return schema;
}

bool VYNETenderPageLookup::hasEntityTypeOnPage(const IVYNRecordPtr &page, int type)
{
    const auto query = [&] {
        if (!page)
            return false;
        const IVYNRecordPtr schema = pageSchema(integer(page, QStringLiteral("ETenderID")),
                                                integer(page, QStringLiteral("PageIndex")),
                                                integer(page, QStringLiteral("VirtualPageIndex")));
        const IVYNRecordList entities = m_elements.entitySchemas(schema);
        return std::any_of(entities.begin(), entities.end(),
                           [&](const IVYNRecordPtr &entity) { return m_elements.entityItemType(entity) == type; });
    };
    if (!m_on || !page)
        return query();
    QHash<int, bool> &answers = m_entityTypes[page->id()];
    const auto it = answers.constFind(type);
    if (it != answers.constEnd())
        return it.value();
    const bool answer = query();
    answers.insert(type, answer);
    return answer;
}

void VYNETenderPageLookup::pageAdded(const IVYNRecordPtr &page, int tenderId, int pageIndex, int virtualPageIndex)
{
    if (m_on)
        m_pages.insert(pageKey(tenderId, pageIndex, virtualPageIndex), page);
}

void VYNETenderPageLookup::schemaAdded(const IVYNRecordPtr &schema, int tenderId, int pageIndex, int virtualPageIndex)
{
    if (m_on)
        m_schemas.insert(pageKey(tenderId, pageIndex, virtualPageIndex), schema);
}

IVYNRecordPtr VYNETenderPageLookup::firstPageOfElement(int elementId) const
{
    IVYNTable *pages = m_elements.findTable(kETenderPage);
    return pages ? pages->findByCondition(VYNSqlCondition(kBillElementID, elementId)) : IVYNRecordPtr();
}

IVYNRecordPtr VYNETenderPageLookup::billElementOfPage(const IVYNRecordPtr &page) const
{
    if (!page || !page->table() || page->table()->getTableName() != kETenderPage || page->isNull(kBillElementID))
        return IVYNRecordPtr();
    return m_elements.getBillElementById(page->asInteger(kBillElementID, true));
}

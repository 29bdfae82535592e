// E-tender documents and pages, page schemas and entities, page rows, cells
// and lines, page type changes, pages and page elements, and the look-up caches.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNBillData.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "etenderpage.h"
#include "billitemsummary.h"
#include "etenderpageentifyschema.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kETender = QStringLiteral("ETender");
const QString kETenderPage = QStringLiteral("ETenderPage");
const QString kSchema = QStringLiteral("ETenderPageSchema");
const QString kEntity = QStringLiteral("ETenderPageEntifySchema");
const QString kRow = QStringLiteral("ETenderPageRow");
const QString kCell = QStringLiteral("ETenderPageCell");
const QString kLine = QStringLiteral("ETenderPageLine");
const QString kBillElement = QStringLiteral("BillElement");
const QString kETenderID = QStringLiteral("ETenderID");
const QString kPageIndex = QStringLiteral("PageIndex");
const QString kVirtualPageIndex = QStringLiteral("VirtualPageIndex");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kPageType = QStringLiteral("PageType");
const QString kPageState = QStringLiteral("PageState");

VYNSqlCondition pageKeys(int tenderId, int pageIndex, int virtualPageIndex)
{
    return VYNSqlCondition(kETenderID, tenderId) & VYNSqlCondition(kPageIndex, pageIndex)
           & VYNSqlCondition(kVirtualPageIndex, virtualPageIndex);
}

void setRect(const IVYNRecordPtr &record, const QRectF &rect)
{
    record->setAsDouble(QStringLiteral("Left"), rect.left());
    record->setAsDouble(QStringLiteral("Top"), rect.top());
    record->setAsDouble(QStringLiteral("Right"), rect.right());
    record->setAsDouble(QStringLiteral("Bottom"), rect.bottom());
}

QRectF rectOf(const IVYNRecordPtr &record)
{
    if (!record)
        return QRectF();
    return QRectF(QPointF(record->asDouble(QStringLiteral("Left")), record->asDouble(QStringLiteral("Top"))),
                  QPointF(record->asDouble(QStringLiteral("Right")), record->asDouble(QStringLiteral("Bottom"))));
}

void sortByVirtualIndex(IVYNRecordList &pages, bool ascending)
{
    std::stable_sort(pages.begin(), pages.end(), [ascending](const IVYNRecordPtr &a, const IVYNRecordPtr &b) {
        const int va = a->asInteger(kVirtualPageIndex, true);
        const int vb = b->asInteger(kVirtualPageIndex, true);
        return ascending ? va < vb : va > vb;
    });
}

} // namespace

QString VYNBillElementDelegate::pageKey(int tenderId, int pageIndex, int virtualPageIndex)
{
    return QStringLiteral("%1_%2_%3").arg(tenderId).arg(pageIndex).arg(virtualPageIndex);
}

// ---------------------------------------------------------------- tender documents

int VYNBillElementDelegate::eTenderLanguages(int tenderId)
{
    return integer(eTender(tenderId), QStringLiteral("Languages"));
}

void VYNBillElementDelegate::setETenderLanguages(int tenderId, int languages)
{
    if (const IVYNRecordPtr tender = eTender(tenderId))
        tender->setAsInteger(QStringLiteral("Languages"), languages);
}

IVYNRecordPtr VYNBillElementDelegate::addETender(const QString &description, const QString &fileName,
                                                 const QString &md5, int pageCount, int languages, int itemType,
                                                 int addendumNo)
{
    VYNRecordListItem item(kETender);
    item.setAsString(QStringLiteral("Description"), description);
    item.setAsString(QStringLiteral("FileName"), fileName);
    item.setAsString(QStringLiteral("MD5"), md5);
    item.setAsInteger(QStringLiteral("PageCount"), pageCount);
    item.setAsInteger(QStringLiteral("Languages"), languages);
    item.setAsInteger(kItemType, itemType);
    item.setAsInteger(QStringLiteral("AddendumNo"), addendumNo);
    const IVYNRecordPtr tender = appendRecordItem(item);
    return isStored(tender) ? tender : IVYNRecordPtr();
}

bool VYNBillElementDelegate::removeETender(int tenderId)
{
    releaseLinksToTenderPages(tenderId);
    IVYNTable *tenders = table(kETender);
    return tenders && tenders->deleteRecord(tenderId);
}

IVYNRecordList VYNBillElementDelegate::eTendersOfType(int itemType)
{
    IVYNTable *tenders = table(kETender);
    return tenders ? tenders->createRecordList(VYNSqlCondition(kItemType, itemType), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::eTender(int tenderId)
{
    IVYNTable *tenders = table(kETender);
    return tenders ? tenders->findByID(tenderId) : IVYNRecordPtr();
}

// ---------------------------------------------------------------- pages

IVYNRecordPtr VYNBillElementDelegate::addPage(int tenderId, int pageIndex, int pageType, int billElementId,
                                              int virtualPageIndex)
{
    IVYNTable *pages = table(kETenderPage);
    if (!pages)
        return IVYNRecordPtr();
    const IVYNRecordPtr page = pages->newRecord();
    page->setAsInteger(kETenderID, tenderId);
    page->setAsInteger(kPageIndex, pageIndex);
    page->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (billElementId != -1)
        page->setAsInteger(kBillElementID, billElementId);
    setPageType(page, pageType, false);
    if (!insertInModelThread(pages, -1, page, false) || !isStored(page))
        return IVYNRecordPtr();
    // A cached miss of these keys would make the next look-up create the page again.
    if (m_pageLookupCacheOn)
        m_pageLookupCache2.insert(pageKey(tenderId, pageIndex, virtualPageIndex), page);
    return page;
}

IVYNRecordPtr VYNBillElementDelegate::eTenderPage(int pageId)
{
    IVYNTable *pages = table(kETenderPage);
    return pageId >= 0 && pages ? pages->findByID(pageId) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::findPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    const auto query = [&] {
        IVYNTable *pages = table(kETenderPage);
        return pages ? pages->findByCondition(pageKeys(tenderId, pageIndex, virtualPageIndex)) : IVYNRecordPtr();
    };
    if (!m_pageLookupCacheOn)
        return query();
    const QString key = pageKey(tenderId, pageIndex, virtualPageIndex);
    const auto it = m_pageLookupCache2.constFind(key);
    if (it != m_pageLookupCache2.constEnd())
        return it.value();
    const IVYNRecordPtr page = query();
    m_pageLookupCache2.insert(key, page);
    return page;
}

IVYNRecordList VYNBillElementDelegate::realPages(int tenderId)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = table(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    return pages->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kVirtualPageIndex, -1),
                                   true);
}

IVYNRecordList VYNBillElementDelegate::pagesOfPageIndex(int tenderId, int pageIndex, bool sort)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = table(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    IVYNRecordList result =
        pages->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kPageIndex, pageIndex), true);
    if (sort)
        sortByVirtualIndex(result, true);
    return result;
}

IVYNRecordList VYNBillElementDelegate::virtualPages(int tenderId, int pageIndex, bool ascending)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = table(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    IVYNRecordList result = pages->createRecordList(VYNSqlCondition(kETenderID, tender->id())
                                                        & VYNSqlCondition(kPageIndex, pageIndex)
                                                        & !VYNSqlCondition(kVirtualPageIndex, -1),
                                                    true);
    sortByVirtualIndex(result, ascending);
    return result;
}

IVYNRecordPtr VYNBillElementDelegate::realPage(const IVYNRecordPtr &page)
{
    return page ? findPage(integer(page, kETenderID), integer(page, kPageIndex), -1) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::firstPageOfElement(int elementId)
{
    IVYNTable *pages = table(kETenderPage);
    return pages ? pages->findByCondition(VYNSqlCondition(kBillElementID, elementId)) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::addVirtualPage(int newBillElementId, int virtualPageIndex,
                                                     int sourceBillElementId, const QString &pageNumber)
{
    const IVYNRecordPtr source = firstPageOfElement(sourceBillElementId);
    IVYNTable *pages = table(kETenderPage);
    if (!source || !pages)
        return IVYNRecordPtr();
    const IVYNRecordPtr page = pages->newRecord();
    page->setAsInteger(kETenderID, integer(source, kETenderID));
    page->setAsInteger(kPageIndex, integer(source, kPageIndex));
    page->setAsInteger(kBillElementID, newBillElementId);
    page->setAsInteger(kPageType, integer(source, kPageType));
    page->setAsInteger(QStringLiteral("PageDetailType"), integer(source, QStringLiteral("PageDetailType")));
    page->setAsBool(QStringLiteral("IsActualPageType"), source->asBool(QStringLiteral("IsActualPageType")));
    page->setAsString(QStringLiteral("PageNo"), pageNumber);
    page->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (!insertInModelThread(pages, -1, page, false) || !isStored(page))
        return IVYNRecordPtr();
    if (m_pageLookupCacheOn)
        m_pageLookupCache2.insert(pageKey(integer(page, kETenderID), integer(page, kPageIndex), virtualPageIndex), page);
    return page;
}

IVYNRecordPtr VYNBillElementDelegate::realPageElement(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr page = element ? firstPageOfElement(element->id()) : IVYNRecordPtr();
    const IVYNRecordPtr real = realPage(page);
    return real ? real->masterRecord(kBillElementID) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::pageOfElement(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return IVYNRecordPtr();
    return firstPageOfElement(element->id());
}

IVYNRecordPtr VYNBillElementDelegate::createPageElement(int parentId, int kind, int position)
{
    if (parentId != -1)
        return insertBillElement(kind, billelement::bePage, parentId, position);
    const IVYNRecordPtr bill = insertBillElement(kind, billelement::beBill, -1, -1);
    if (!bill)
        return IVYNRecordPtr();
    const IVYNRecordPtr element = insertBillElement(kind, billelement::beElement, bill->id(), -1);
    if (!element)
        return IVYNRecordPtr();
    return insertBillElement(kind, billelement::bePage, element->id(), -1);
}

IVYNRecordPtr VYNBillElementDelegate::insertPageElement(int parentId, int position)
{
    return insertBillElement(billelement::bkPreliminaries, billelement::bePage, parentId, position);
}

IVYNRecordPtr VYNBillElementDelegate::insertElementAfter(const IVYNRecordPtr &reference, const QString &description)
{
    if (!reference)
        return IVYNRecordPtr();
    const IVYNRecordPtr element =
        insertBillElement(integer(reference, QStringLiteral("ItemKind")), integer(reference, kItemType),
                          reference->isNull(QStringLiteral("ItemPID")) ? -1 : integer(reference, QStringLiteral("ItemPID")),
                          reference->recno() + 1);
    if (element) {
        element->setAsString(QStringLiteral("Description"), description);
        element->setAsVariant(QStringLiteral("ItemFrom"), reference->asVariant(QStringLiteral("ItemFrom")));
    }
    return element;
}

int VYNBillElementDelegate::pageType(const IVYNRecordPtr &page)
{
    return integer(page, kPageType);
}

int VYNBillElementDelegate::pageTypeOfPage(int pageId)
{
    return pageType(eTenderPage(pageId));
}

int VYNBillElementDelegate::pageDetailType(const IVYNRecordPtr &page)
{
    return integer(page, QStringLiteral("PageDetailType"));
}

QString VYNBillElementDelegate::pageTypeName(int pageType)
{
    if (pageType == etenderpage::ptBill)
        return tr("清单页");
    if (pageType == etenderpage::ptSummary || pageType == etenderpage::ptColumnTownHouse)
        return tr("汇总页");
    return QString();
}

bool VYNBillElementDelegate::hasLinkedPages()
{
    IVYNTable *elements = table(kBillElement);
    IVYNTable *tenders = table(kETender);
    IVYNTable *pages = table(kETenderPage);
    if (!elements || !tenders || !pages)
        return false;
    const IVYNRecordList all = pages->createRecordList(VYNSqlCondition(), true);
    return std::any_of(all.begin(), all.end(), [&](const IVYNRecordPtr &page) {
        return tenders->findByID(integer(page, kETenderID)) && elements->findByID(integer(page, kBillElementID));
    });
}

bool VYNBillElementDelegate::hasAddendumChanges()
{
    IVYNTable *pages = table(kETenderPage);
    if (pages && pages->findByCondition(VYNSqlCondition(kPageState, 1)))
        return true;
    IVYNTable *tenders = table(kETender);
    return tenders && tenders->findByCondition(!VYNSqlCondition(QStringLiteral("AddendumNo"), 0));
}

bool VYNBillElementDelegate::hasPdfETender()
{
    IVYNTable *tenders = table(kETender);
    return tenders && tenders->findByCondition(VYNSqlCondition(kItemType, 0));
}

// ---------------------------------------------------------------- page schemas and entities

IVYNRecordPtr VYNBillElementDelegate::addPageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    IVYNTable *schemas = table(kSchema);
    if (!schemas)
        return IVYNRecordPtr();
    const IVYNRecordPtr schema = schemas->newRecord();
    schema->setAsInteger(kETenderID, tenderId);
    schema->setAsInteger(kPageIndex, pageIndex);
    schema->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (!insertInModelThread(schemas, -1, schema, false) || !isStored(schema))
        return IVYNRecordPtr();
    if (m_pageLookupCacheOn)
        m_pageLookupCache1.insert(pageKey(tenderId, pageIndex, virtualPageIndex), schema);
    return schema;
}

IVYNRecordPtr VYNBillElementDelegate::pageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    const auto query = [&] {
        IVYNTable *schemas = table(kSchema);
        return schemas ? schemas->findByCondition(pageKeys(tenderId, pageIndex, virtualPageIndex)) : IVYNRecordPtr();
    };
    if (!m_pageLookupCacheOn)
        return query();
    const QString key = pageKey(tenderId, pageIndex, virtualPageIndex);
    const auto it = m_pageLookupCache1.constFind(key);
    if (it != m_pageLookupCache1.constEnd())
        return it.value();
    const IVYNRecordPtr schema = query();
    m_pageLookupCache1.insert(key, schema);
    return schema;
}

IVYNRecordPtr VYNBillElementDelegate::obtainPageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    const IVYNRecordPtr schema = pageSchema(tenderId, pageIndex, virtualPageIndex);
    return schema ? schema : addPageSchema(tenderId, pageIndex, virtualPageIndex);
}

IVYNRecordPtr VYNBillElementDelegate::addVirtualPageSchema(int virtualPageIndex, const IVYNRecordPtr &sourceSchema)
{
    IVYNTable *schemas = table(kSchema);
    if (!schemas || !sourceSchema)
        return IVYNRecordPtr();
    const IVYNRecordPtr schema = schemas->newRecord();
    for (const char *field : {"ETenderID", "PageIndex", "RotationAngle", "UIRotationAngle", "Resolution", "Width", "Height"})
        schema->setAsInteger(QString::fromLatin1(field), integer(sourceSchema, QString::fromLatin1(field)));
    schema->setAsBool(QStringLiteral("Template"), false);
    schema->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    const int tenderId = integer(sourceSchema, kETenderID);
    const int pageIndex = integer(sourceSchema, kPageIndex);
    int position = -1;
    if (const IVYNRecordPtr real = schemas->findByCondition(pageKeys(tenderId, pageIndex, -1))) {
        const IVYNRecordList block = schemas->createRecordList(
            VYNSqlCondition(kETenderID, tenderId) & VYNSqlCondition(kPageIndex, pageIndex), true);
        if (!block.isEmpty())
            position = real->recno() + block.size();
    }
    if (!insertInModelThread(schemas, position, schema, false) || !isStored(schema))
        return IVYNRecordPtr();
    return schema;
}

IVYNRecordList VYNBillElementDelegate::realPageSchemas(int tenderId)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *schemas = table(kSchema);
    if (!tender || !schemas)
        return IVYNRecordList();
    return schemas->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kVirtualPageIndex, -1),
                                     true);
}

IVYNRecordList VYNBillElementDelegate::virtualPageSchemas(int tenderId, int pageIndex)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *schemas = table(kSchema);
    if (!tender || !schemas)
        return IVYNRecordList();
    return schemas->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kPageIndex, pageIndex)
                                         & !VYNSqlCondition(kVirtualPageIndex, -1),
                                     true);
}

IVYNRecordPtr VYNBillElementDelegate::addEntitySchema(int schemaId, int itemType, const QRectF &rect,
                                                      const QString &description, double rotationAngle)
{
    IVYNTable *entities = table(kEntity);
    if (!entities)
        return IVYNRecordPtr();
    const IVYNRecordPtr entity = entities->newRecord();
    entity->setAsInteger(QStringLiteral("ETenderPageSchemaID"), schemaId);
    entity->setAsInteger(kItemType, itemType);
    setRect(entity, rect);
    entity->setAsInteger(QStringLiteral("RotationAngle"), static_cast<int>(std::trunc(rotationAngle)));
    entity->setAsString(QStringLiteral("Description"), description);
    if (!insertInModelThread(entities, -1, entity, false) || !isStored(entity))
        return IVYNRecordPtr();
    return entity;
}

IVYNRecordList VYNBillElementDelegate::copyEntitySchemas(int sourceSchemaId, int targetSchemaId)
{
    IVYNTable *entities = table(kEntity);
    IVYNRecordList copies;
    if (!entities)
        return copies;
    const IVYNRecordList sources =
        entities->createRecordList(VYNSqlCondition(QStringLiteral("ETenderPageSchemaID"), sourceSchemaId), true);
    for (const IVYNRecordPtr &source : sources) {
        const IVYNRecordPtr copy = entities->newRecord();
        copy->setAsInteger(QStringLiteral("ETenderPageSchemaID"), targetSchemaId);
        copy->setAsInteger(kItemType, integer(source, kItemType));
        setRect(copy, rectOf(source));
        copy->setAsInteger(QStringLiteral("RotationAngle"), integer(source, QStringLiteral("RotationAngle")));
        if (insertInModelThread(entities, -1, copy, false) && isStored(copy))
            copies.append(copy);
    }
    return copies;
}

IVYNRecordPtr VYNBillElementDelegate::entitySchema(int id)
{
    IVYNTable *entities = table(kEntity);
    return entities ? entities->findByID(id) : IVYNRecordPtr();
}

int VYNBillElementDelegate::entityItemType(const IVYNRecordPtr &entity)
{
    return entity ? entity->asInteger(kItemType, true) : -1;
}

QRectF VYNBillElementDelegate::entityRect(const IVYNRecordPtr &entity)
{
    return rectOf(entity);
}

IVYNRecordList VYNBillElementDelegate::entitySchemas(const IVYNRecordPtr &schema)
{
    return schema ? schema->getDetailRecords(QStringLiteral("ETenderPageSchemaID"), kEntity, true, true)
                  : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::entitySchemasOfPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    return entitySchemas(pageSchema(tenderId, pageIndex, virtualPageIndex));
}

IVYNRecordList VYNBillElementDelegate::entitySchemasOfType(const IVYNRecordPtr &schema, int itemType)
{
    IVYNRecordList result = entitySchemas(schema);
    for (int i = result.size() - 1; i >= 0; --i) {
        if (entityItemType(result.at(i)) != itemType)
            result.removeAt(i);
    }
    return result;
}

IVYNRecordList VYNBillElementDelegate::entitySchemasOfPageAndType(int tenderId, int pageIndex, int virtualPageIndex,
                                                                  int itemType)
{
    return entitySchemasOfType(pageSchema(tenderId, pageIndex, virtualPageIndex), itemType);
}

IVYNRecordList VYNBillElementDelegate::nonBreakdownEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex)
{
    const IVYNRecordPtr schema = pageSchema(tenderId, pageIndex, virtualPageIndex);
    IVYNTable *entities = table(kEntity);
    if (!schema || !entities)
        return IVYNRecordList();
    VYNSqlCondition condition(QStringLiteral("ETenderPageSchemaID"), schema->id());
    const auto breakdown = etenderpageentifyschema::getBreakdownAllTypeList();
    for (const etenderpageentifyschema::VYNItemType type : breakdown)
        condition = condition & !VYNSqlCondition(kItemType, static_cast<int>(type));
    return entities->createRecordList(condition, true);
}

IVYNRecordList VYNBillElementDelegate::billItemHeaderEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex)
{
    IVYNRecordList result;
    const IVYNRecordList all = entitySchemasOfPage(tenderId, pageIndex, virtualPageIndex);
    for (const IVYNRecordPtr &entity : all) {
        const int type = entityItemType(entity);
        if ((type >= 0 && type <= 6) || type == 25 || type == 26)
            result.append(entity);
    }
    return result;
}

bool VYNBillElementDelegate::markEntityTypesOfPage(const IVYNRecordPtr &page, QMap<int, bool> &types)
{
    if (!page)
        return false;
    const IVYNRecordPtr schema =
        pageSchema(integer(page, kETenderID), integer(page, kPageIndex), integer(page, kVirtualPageIndex));
    if (!schema)
        return false;
    const IVYNRecordList entities = entitySchemas(schema);
    for (const IVYNRecordPtr &entity : entities) {
        const auto it = types.find(entityItemType(entity));
        if (it != types.end())
            it.value() = true;
    }
    return true;
}

bool VYNBillElementDelegate::hasEntityTypeOnPage(const IVYNRecordPtr &page, int type)
{
    const auto query = [&] {
        if (!page)
            return false;
        const IVYNRecordPtr schema =
            pageSchema(integer(page, kETenderID), integer(page, kPageIndex), integer(page, kVirtualPageIndex));
        const IVYNRecordList entities = entitySchemas(schema);
        return std::any_of(entities.begin(), entities.end(),
                           [&](const IVYNRecordPtr &entity) { return entityItemType(entity) == type; });
    };
    if (!m_pageLookupCacheOn || !page)
        return query();
    QHash<int, bool> &answers = m_pageLookupCache3[page->id()];
    const auto it = answers.constFind(type);
    if (it != answers.constEnd())
        return it.value();
    const bool answer = query();
    answers.insert(type, answer);
    return answer;
}

bool VYNBillElementDelegate::removeEntitySchema(int id)
{
    IVYNTable *entities = table(kEntity);
    return entities && entities->deleteRecord(id);
}

void VYNBillElementDelegate::removeEntitySchemasOfType(int tenderId, int pageIndex, int virtualPageIndex, int itemType)
{
    const IVYNRecordList entities = entitySchemasOfPageAndType(tenderId, pageIndex, virtualPageIndex, itemType);
    for (const IVYNRecordPtr &entity : entities)
        removeEntitySchema(entity->id());
}

void VYNBillElementDelegate::removeBreakdownEntitySchemas(int pageId)
{
    const IVYNRecordPtr page = eTenderPage(pageId);
    if (!page)
        return;
    const IVYNRecordPtr schema =
        pageSchema(integer(page, kETenderID), integer(page, kPageIndex), integer(page, kVirtualPageIndex));
    IVYNTable *entities = table(kEntity);
    if (!schema || !entities)
        return;
    const auto breakdown = etenderpageentifyschema::getBreakdownAllTypeList();
    for (const etenderpageentifyschema::VYNItemType type : breakdown)
        removeInModelThread(entities, entitySchemasOfType(schema, type));
}

// ---------------------------------------------------------------- page rows, cells and lines

IVYNRecordPtr VYNBillElementDelegate::addPageRow(int pageId, int itemId, int breakdownItemId)
{
    const int type = pageTypeOfPage(pageId);
    IVYNTable *rows = table(kRow);
    if (type == 0 || !rows)
        return IVYNRecordPtr();
    const IVYNRecordPtr row = rows->newRecord();
    row->setAsInteger(QStringLiteral("ETenderPageID"), pageId);
    if (type == etenderpage::ptBill) {
        row->setAsInteger(QStringLiteral("BillItemID"), itemId);
        if (breakdownItemId != -1)
            row->setAsInteger(QStringLiteral("BreakdownItemID"), breakdownItemId);
    } else {
        row->setAsInteger(QStringLiteral("BillItemSummaryID"), itemId);
    }
    if (!insertInModelThread(rows, -1, row, false) || !isStored(row))
        return IVYNRecordPtr();
    return row;
}

IVYNRecordList VYNBillElementDelegate::pageRows(const IVYNRecordPtr &page)
{
    return page ? page->getDetailRecords(QStringLiteral("ETenderPageID"), kRow, true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::addPageCell(int rowId, int itemType, const QRectF &rect, bool valueValid)
{
    IVYNTable *cells = table(kCell);
    if (!cells)
        return IVYNRecordPtr();
    const IVYNRecordPtr cell = cells->newRecord();
    cell->setAsInteger(QStringLiteral("ETenderPageRowID"), rowId);
    cell->setAsInteger(kItemType, itemType);
    setRect(cell, rect);
    cell->setAsBool(QStringLiteral("ValueValid"), valueValid);
    if (!insertInModelThread(cells, -1, cell, false) || !isStored(cell))
        return IVYNRecordPtr();
    return cell;
}

IVYNRecordList VYNBillElementDelegate::rowCells(const IVYNRecordPtr &row)
{
    return row ? row->getDetailRecords(QStringLiteral("ETenderPageRowID"), kCell, true, true) : IVYNRecordList();
}

int VYNBillElementDelegate::cellItemType(const IVYNRecordPtr &cell)
{
    return cell ? cell->asInteger(kItemType, true) : -1;
}

IVYNRecordList VYNBillElementDelegate::cellLinesOfId(int cellId)
{
    IVYNTable *cells = table(kCell);
    const IVYNRecordPtr cell = cells ? cells->findByID(cellId) : IVYNRecordPtr();
    return cell ? cellLines(cell) : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::cellLines(const IVYNRecordPtr &cell)
{
    return cell ? cell->getDetailRecords(QStringLiteral("ETenderPageCellID"), kLine, true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::addCellLine(int cellId, const QRectF &rect, const QString &value)
{
    IVYNTable *lines = table(kLine);
    if (!lines)
        return IVYNRecordPtr();
    const IVYNRecordPtr line = lines->newRecord();
    line->setAsInteger(QStringLiteral("ETenderPageCellID"), cellId);
    line->setAsString(QStringLiteral("Value"), value);
    setRect(line, rect);
    if (!insertInModelThread(lines, -1, line, false) || !isStored(line))
        return IVYNRecordPtr();
    return line;
}

QRectF VYNBillElementDelegate::lineRect(const IVYNRecordPtr &line)
{
    return rectOf(line);
}

IVYNRecordPtr VYNBillElementDelegate::addSummaryRow(int billElementId)
{
    IVYNTable *summaries = table(QStringLiteral("BillItemSummary"));
    if (!summaries)
        return IVYNRecordPtr();
    const IVYNRecordList heads = summaries->createRecordList(
        VYNSqlCondition(kBillElementID, billElementId) & VYNSqlCondition(kItemType, billitemsummary::bsPageHead), true);
    if (heads.isEmpty())
        return IVYNRecordPtr();
    const IVYNRecordPtr row = summaries->newRecord();
    row->setAsInteger(kBillElementID, billElementId);
    row->setAsInteger(QStringLiteral("ItemPID"), heads.first()->id());
    if (IVYNBillItemDelegate *items = billItems())
        items->refreshETenderPageCells(row, etenderpageentifyschema::etAmount);
    if (!insertInModelThread(summaries, -1, row, false) || !isStored(row))
        return IVYNRecordPtr();
    return row;
}

IVYNRecordPtr VYNBillElementDelegate::billItemSummary(int id)
{
    IVYNTable *summaries = table(QStringLiteral("BillItemSummary"));
    return summaries ? summaries->findByID(id) : IVYNRecordPtr();
}

// ---------------------------------------------------------------- page type changes

void VYNBillElementDelegate::removePageBillItems(const IVYNRecordPtr &page)
{
    if (IVYNBillItemDelegate *items = billItems())
        items->clearElementItems(integer(page, kBillElementID));
}

void VYNBillElementDelegate::removePageSummaryRows(const IVYNRecordPtr &page)
{
    IVYNTable *summaries = table(QStringLiteral("BillItemSummary"));
    if (!summaries || !page)
        return;
    const VYNSqlCondition condition = VYNSqlCondition(kBillElementID, integer(page, kBillElementID))
                                      & !VYNSqlCondition(kItemType, 105) & !VYNSqlCondition(kItemType, 106)
                                      & !VYNSqlCondition(kItemType, 107);
    if (const std::shared_ptr<IVYNTableView> view = summaries->createView(condition, nullptr, false))
        view->clear();
}

void VYNBillElementDelegate::setPageType(const IVYNRecordPtr &page, int pageType, bool actual)
{
    if (!page)
        return;
    const int old = integer(page, kPageType);
    if (actual && old != pageType) {
        switch (pageType) {
        case 0:
        case etenderpage::ptTownHouse:
            removePageBillItems(page);
            removePageSummaryRows(page);
            break;
        case etenderpage::ptBill:
            removePageSummaryRows(page);
            break;
        case etenderpage::ptSummary:
            removePageBillItems(page);
            break;
        default:
            break;
        }
        const auto type = static_cast<etenderpage::VYNPageType>(pageType);
        const auto oldType = static_cast<etenderpage::VYNPageType>(old);
        if (etenderpage::isSummaryPageType(type) || pageType == etenderpage::ptTownHouse)
            removeBreakdownEntitySchemas(page->id());
        const int tenderId = integer(page, kETenderID);
        const int pageIndex = integer(page, kPageIndex);
        const int virtualIndex = integer(page, kVirtualPageIndex);
        if (!etenderpage::isTownHousePageType(type) && etenderpage::isTownHousePageType(oldType)) {
            for (int entity : {19, 20, 5, 21, 22, 24})
                removeEntitySchemasOfType(tenderId, pageIndex, virtualIndex, entity);
        } else if (etenderpage::isTownHousePageType(type) && !etenderpage::isTownHousePageType(oldType)) {
            removeEntitySchemasOfType(tenderId, pageIndex, virtualIndex, 5);
        }
    }
    page->setAsInteger(kPageType, pageType);
    page->setAsBool(QStringLiteral("IsActualPageType"), actual);
    page->setAsInteger(QStringLiteral("PageDetailType"), pageType == etenderpage::ptBill ? 1 : 0);
}

void VYNBillElementDelegate::clearPageData(const IVYNRecordPtr &page)
{
    if (!page)
        return;
    removePageBillItems(page);
    removePageSummaryRows(page);
    IVYNTable *rows = table(kRow);
    if (!rows)
        return;
    if (const std::shared_ptr<IVYNTableView> view =
            rows->createView(VYNSqlCondition(QStringLiteral("ETenderPageID"), page->id()), nullptr, false))
        view->clear();
}

// ---------------------------------------------------------------- pages and page elements

IVYNRecordPtr VYNBillElementDelegate::billElementOfPage(const IVYNRecordPtr &page)
{
    if (!page || !page->table() || page->table()->getTableName() != kETenderPage || page->isNull(kBillElementID))
        return IVYNRecordPtr();
    return getBillElementById(page->asInteger(kBillElementID, true));
}

IVYNRecordPtr VYNBillElementDelegate::previousSibling(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type == -1 || type == billelement::beRoot || element->isNull(QStringLiteral("ItemPID")))
        return IVYNRecordPtr();
    const IVYNRecordPtr parent = getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true));
    const IVYNRecordList siblings = childrenOf(parent);
    const int index = siblings.indexOf(element);
    return index > 0 ? siblings.at(index - 1) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::elementBeforeInList(const IVYNRecordPtr &record, const IVYNRecordList &list)
{
    IVYNRecordPtr before;
    for (const IVYNRecordPtr &entry : list) {
        if (record && entry->id() == record->id())
            return before;
        before = entry;
    }
    return before;
}

IVYNRecordPtr VYNBillElementDelegate::lastPageElementOfBill(const IVYNRecordPtr &bill)
{
    const IVYNRecordList children = childrenOf(bill);
    if (children.isEmpty())
        return IVYNRecordPtr();
    if (getItemKind(bill) == billelement::bkPreliminaries)
        return children.last();
    IVYNRecordPtr last;
    for (const IVYNRecordPtr &child : children) {
        const IVYNRecordList grandChildren = childrenOf(child);
        if (!grandChildren.isEmpty())
            last = grandChildren.last();
    }
    return last;
}

IVYNRecordPtr VYNBillElementDelegate::getBillOfPage(int pageId)
{
    const IVYNRecordPtr page = eTenderPage(pageId);
    const IVYNRecordPtr element = page ? getBillElementById(integer(page, kBillElementID)) : IVYNRecordPtr();
    return getAncestorOfType(element, billelement::beBill);
}

IVYNRecordPtr VYNBillElementDelegate::getPageByElementDescription(const QString &text)
{
    IVYNTable *elements = table(kBillElement);
    if (!elements)
        return IVYNRecordPtr();
    const IVYNRecordList rows = elements->createRecordList(
        VYNSqlCondition(kItemType, billelement::bePage) & VYNSqlCondition(QStringLiteral("Description"), text), true);
    if (rows.isEmpty() || getItemType(rows.first()) != billelement::bePage)
        return IVYNRecordPtr();
    return firstPageOfElement(rows.first()->id());
}

int VYNBillElementDelegate::getAddendumNoOfElement(int billElementId)
{
    const IVYNRecordPtr page = firstPageOfElement(billElementId);
    if (!page)
        return -1;
    return integer(eTender(integer(page, kETenderID)), QStringLiteral("AddendumNo"));
}

IVYNRecordPtr VYNBillElementDelegate::getPreviousPage(const IVYNRecordPtr &page)
{
    const IVYNRecordPtr element = billElementOfPage(page);
    IVYNRecordPtr before;
    switch (getItemType(element)) {
    case billelement::beSubPage:
        before = previousSibling(getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true)));
        break;
    case billelement::bePage:
        before = previousSibling(element);
        break;
    default:
        return IVYNRecordPtr();
    }
    return pageOfElement(before);
}

IVYNRecordPtr VYNBillElementDelegate::obtainPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    const IVYNRecordPtr page = findPage(tenderId, pageIndex, virtualPageIndex);
    return page ? page : addPage(tenderId, pageIndex, 0, -1, virtualPageIndex);
}

void VYNBillElementDelegate::separatePageElement(const IVYNRecordPtr &page, bool markNew)
{
    if (!page)
        return;
    if (const IVYNRecordPtr element = billElementOfPage(page)) {
        promoteSubPages(element);
        if (getItemType(element) == billelement::beSubPage) {
            const IVYNRecordPtr parentPage = getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true));
            element->setAsInteger(QStringLiteral("ItemPID"), getElementIdOf(element));
            IVYNTable *elements = table(kBillElement);
            if (parentPage && elements) {
                const int from = element->recno();
                int to = parentPage->recno() + 1;
                // Taken out first, the row lands behind the parent also when it stood before it.
                if (from < to)
                    --to;
                elements->move(from, to);
            }
        }
    }
    int state = integer(page, kPageState);
    if (markNew) {
        if (state == 0 || state == 1)
            state = 2;
        else if (state == 3)
            state = 4;
    } else {
        state = convertPageState(state, false, true);
    }
    page->setAsInteger(kPageState, state);
}

QList<int> VYNBillElementDelegate::getBillElementIDsOfPage(const IVYNRecordPtr &page)
{
    const IVYNRecordPtr element = billElementOfPage(page);
    const IVYNRecordPtr bill = getAncestorOfType(element, billelement::beBill);
    if (!bill)
        return QList<int>();
    QList<int> ids{bill->id()};
    const IVYNRecordList descendants = getDescendantsById(bill->id());
    for (const IVYNRecordPtr &descendant : descendants) {
        if (getItemType(descendant) != billelement::beSubPage)
            ids.append(descendant->id());
    }
    return ids;
}

IVYNRecordPtr VYNBillElementDelegate::getPreviousPageElement(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr bill = m_billData->getBillRecord(element);
    if (!bill)
        return IVYNRecordPtr();
    IVYNRecordPtr result;
    if (getItemKind(bill) == billelement::bkPreliminaries) {
        result = elementBeforeInList(element, childrenOf(bill));
    } else if (const IVYNRecordPtr holder = getAncestorOfType(element, billelement::beElement)) {
        result = elementBeforeInList(element, childrenOf(holder));
        if (!result) {
            const IVYNRecordList siblings = childrenOf(bill);
            for (const IVYNRecordPtr &sibling : siblings) {
                if (sibling->id() == holder->id())
                    break;
                const IVYNRecordList pages = childrenOf(sibling);
                if (!pages.isEmpty())
                    result = pages.last();
            }
        }
    }
    if (!result) {
        const IVYNRecordPtr root = getAncestorOfType(element, billelement::beRoot);
        const IVYNRecordList bills = childrenOf(root);
        for (const IVYNRecordPtr &other : bills) {
            if (other->id() == bill->id())
                break;
            if (const IVYNRecordPtr last = lastPageElementOfBill(other))
                result = last;
        }
    }
    return result;
}

// ---------------------------------------------------------------- names, addenda, areas and caches

QString VYNBillElementDelegate::getUniqueETenderName(const QString &baseName)
{
    static const QRegularExpression suffix(QStringLiteral("^-([1-9]\\d*)*$"));
    int next = 0;
    const IVYNRecordList tenders = eTendersOfType(0);
    for (const IVYNRecordPtr &tender : tenders) {
        const QString description = tender->asString(QStringLiteral("Description"));
        if (!description.startsWith(baseName))
            continue;
        const QString tail = description.mid(baseName.size());
        if (next == 0 && tail.isEmpty())
            next = 1;
        const QRegularExpressionMatch match = suffix.match(tail);
        if (match.hasMatch()) {
            const int n = match.captured(1).toInt();
            if (n >= next)
                next = n + 1;
        }
    }
    return next == 0 ? baseName : baseName + QStringLiteral("-%1").arg(next);
}

int VYNBillElementDelegate::getMaxAddendumNo()
{
    int highest = 0;
    const IVYNRecordList tenders = eTendersOfType(0);
    for (const IVYNRecordPtr &tender : tenders)
        highest = std::max(highest, integer(tender, QStringLiteral("AddendumNo")));
    return highest;
}

int VYNBillElementDelegate::getExtraAreaCount(const IVYNRecordPtr &page, const int &areaType)
{
    if (!page)
        return 0;
    const int n = entitySchemasOfPageAndType(integer(page, kETenderID), integer(page, kPageIndex),
                                             integer(page, kVirtualPageIndex), areaType)
                      .size();
    if (areaType == etenderpageentifyschema::etCustom)
        return n;
    return n == 1 ? 0 : n;
}

bool VYNBillElementDelegate::isExpandColumnMismatch(const IVYNRecordPtr &page)
{
    if (!page)
        return false;
    const IVYNRecordPtr bill = getBillOfPage(page->id());
    if (!bill)
        return false;
    const int quantityColumns = getExpandColumnCount(bill->id(), 0);
    const int amountColumns = getExpandColumnCount(bill->id(), 1);
    const int customColumns = getExpandColumnCount(bill->id(), 3);
    const int quantityAreas = getExtraAreaCount(page, etenderpageentifyschema::etQuantity);
    const int amountAreas = getExtraAreaCount(page, etenderpageentifyschema::etAmount);
    const int customAreas = getExtraAreaCount(page, etenderpageentifyschema::etCustom);
    if (etenderpage::isSummaryPageType(static_cast<etenderpage::VYNPageType>(pageType(page))))
        return amountColumns != amountAreas;
    return !(amountColumns == amountAreas && quantityColumns == quantityAreas && customAreas == customColumns);
}

void VYNBillElementDelegate::beginLookupCache()
{
    m_pageLookupCacheOn = true;
    m_pageLookupCache1.clear();
    m_pageLookupCache2.clear();
    m_pageLookupCache3.clear();
}

void VYNBillElementDelegate::endLookupCache()
{
    m_pageLookupCacheOn = false;
    m_pageLookupCache1.clear();
    m_pageLookupCache2.clear();
    m_pageLookupCache3.clear();
}

bool VYNBillElementDelegate::isPageLookupCacheOn() const
{
    return m_pageLookupCacheOn;
}

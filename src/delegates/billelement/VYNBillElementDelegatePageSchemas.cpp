// Page schemas, the entities marked on them, and the extra areas of a page.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "vynbillelementutils.h"

#include <cmath>

using namespace vynbillelementutils;

namespace {

const QString kSchema = QStringLiteral("ETenderPageSchema");
const QString kEntity = QStringLiteral("ETenderPageEntifySchema");
const QString kETenderID = QStringLiteral("ETenderID");
const QString kPageIndex = QStringLiteral("PageIndex");
const QString kVirtualPageIndex = QStringLiteral("VirtualPageIndex");
const QString kItemType = QStringLiteral("ItemType");

} // namespace

IVYNRecordPtr VYNBillElementDelegate::addPageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    IVYNTable *schemas = findTable(kSchema);
    if (!schemas)
        return IVYNRecordPtr();
    const IVYNRecordPtr schema = schemas->newRecord();
    schema->setAsInteger(kETenderID, tenderId);
    schema->setAsInteger(kPageIndex, pageIndex);
    schema->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (!insertInModelThread(schemas, -1, schema, false) || !isStored(schema))
        return IVYNRecordPtr();
    d->pageLookup.schemaAdded(schema, tenderId, pageIndex, virtualPageIndex);
    return schema;
}

IVYNRecordPtr VYNBillElementDelegate::pageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    return d->pageLookup.pageSchema(tenderId, pageIndex, virtualPageIndex);
}

IVYNRecordPtr VYNBillElementDelegate::obtainPageSchema(int tenderId, int pageIndex, int virtualPageIndex)
{
    const IVYNRecordPtr schema = pageSchema(tenderId, pageIndex, virtualPageIndex);
    return schema ? schema : addPageSchema(tenderId, pageIndex, virtualPageIndex);
}

IVYNRecordPtr VYNBillElementDelegate::addVirtualPageSchema(int virtualPageIndex, const IVYNRecordPtr &sourceSchema)
{
    IVYNTable *schemas = findTable(kSchema);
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
    IVYNTable *schemas = findTable(kSchema);
    if (!tender || !schemas)
        return IVYNRecordList();
    return schemas->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kVirtualPageIndex, -1),
                                     true);
}

IVYNRecordList VYNBillElementDelegate::virtualPageSchemas(int tenderId, int pageIndex)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *schemas = findTable(kSchema);
    if (!tender || !schemas)
        return IVYNRecordList();
    return schemas->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kPageIndex, pageIndex)
                                         & !VYNSqlCondition(kVirtualPageIndex, -1),
                                     true);
}

IVYNRecordPtr VYNBillElementDelegate::addEntitySchema(int schemaId, int itemType, const QRectF &rect,
                                                      const QString &description, double rotationAngle)
{
    IVYNTable *entities = findTable(kEntity);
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
    IVYNTable *entities = findTable(kEntity);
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
    IVYNTable *entities = findTable(kEntity);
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
    IVYNTable *entities = findTable(kEntity);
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
        if ((type >= etenderpageentifyschema::etItemNo && type <= etenderpageentifyschema::etPageNo)
            || type == etenderpageentifyschema::etSubAmount || type == etenderpageentifyschema::etTotalAmount)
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
    return d->pageLookup.hasEntityTypeOnPage(page, type);
}

bool VYNBillElementDelegate::removeEntitySchema(int id)
{
    IVYNTable *entities = findTable(kEntity);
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
    IVYNTable *entities = findTable(kEntity);
    if (!schema || !entities)
        return;
    const auto breakdown = etenderpageentifyschema::getBreakdownAllTypeList();
    for (const etenderpageentifyschema::VYNItemType type : breakdown)
        removeInModelThread(entities, entitySchemasOfType(schema, type));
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
    const int quantityColumns = getExpandColumnCount(bill->id(), beexpandcolumn::ecQuantity);
    const int amountColumns = getExpandColumnCount(bill->id(), beexpandcolumn::ecTotal);
    const int customColumns = getExpandColumnCount(bill->id(), beexpandcolumn::ecCustom);
    const int quantityAreas = getExtraAreaCount(page, etenderpageentifyschema::etQuantity);
    const int amountAreas = getExtraAreaCount(page, etenderpageentifyschema::etAmount);
    const int customAreas = getExtraAreaCount(page, etenderpageentifyschema::etCustom);
    if (etenderpage::isSummaryPageType(static_cast<etenderpage::VYNPageType>(pageType(page))))
        return amountColumns != amountAreas;
    return !(amountColumns == amountAreas && quantityColumns == quantityAreas && customAreas == customColumns);
}

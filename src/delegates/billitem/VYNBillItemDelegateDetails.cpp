// Expand-column value rows, quantity sources, pricing links and default texts of bill items.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNExpandColDetailData.h"
#include "VYNJOVDelegate.h"
#include "VYNJovLinkKey.h"
#include "VYNLog.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "vynbillitemfields.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QRegularExpression>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

int VYNBillItemDelegate::expandColumnKindById(int expandColumnId)
{
    if (IVYNBillElementDelegate *elements = d->billElements())
        return elements->getExpandColumnType(expandColumnId);
    const IVYNRecordPtr column = findRecordById(QStringLiteral("BEExpandColumn"), expandColumnId);
    return column ? column->asInteger(QStringLiteral("ItemType"), true) : -1;
}

bool VYNBillItemDelegate::hasExpandColumns(const IVYNRecordPtr &item, int kind)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    return elements && element && elements->hasExpandColumns(element, kind);
}

bool VYNBillItemDelegate::billHasExpandColumnOfKind(const IVYNRecordPtr &item, int kind)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr bill = levelOneElementOfItem(item);
    return elements && bill && elements->getExpandColumnCount(bill->id(), kind) > 0;
}

QString VYNBillItemDelegate::expandValueFieldName(int kind)
{
    if (kind == beexpandcolumn::ecRate)
        return QStringLiteral("Rate");
    if (kind == beexpandcolumn::ecCustom)
        return QStringLiteral("Description");
    return QStringLiteral("Value");
}

IVYNRecordPtr VYNBillItemDelegate::createExpandDetailOfKind(int kind, int billItemId, int expandColumnId)
{
    const QString table = vynbillitemfields::detailTableOfKind(kind);
    if (table.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("No value table for expand columns of kind %1").arg(kind));
        return IVYNRecordPtr();
    }
    VYNRecordListItem values(table);
    values.setAsInteger(QStringLiteral("BillItemID"), billItemId);
    values.setAsInteger(QStringLiteral("ExpandColumnID"), expandColumnId);
    values.setAsInteger(QStringLiteral("RateType"), 0);
    const IVYNRecordPtr row = appendRecordItem(values);
    return row && !row->isAlone() ? row : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::expandColumnDetail(const IVYNRecordPtr &item, int expandColumnId)
{
    if (!item)
        return IVYNRecordPtr();
    if (d->expandColumnData)
        return d->expandColumnData->getExpandColDetail(item->id(), expandColumnId);
    const int kind = expandColumnKindById(expandColumnId);
    IVYNTable *table = findTable(vynbillitemfields::detailTableOfKind(kind < 0 ? 0 : kind));
    if (!table)
        return IVYNRecordPtr();
    return table->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), item->id())
                                  & VYNSqlCondition(QStringLiteral("ExpandColumnID"), expandColumnId));
}

IVYNRecordPtr VYNBillItemDelegate::expandColumnDetailOf(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn)
{
    if (!item || !expandColumn)
        return IVYNRecordPtr();
    return expandColumnDetail(item, expandColumn->id());
}

IVYNRecordPtr VYNBillItemDelegate::obtainExpandValueRow(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn)
{
    if (!item || !expandColumn)
        return IVYNRecordPtr();
    if (const IVYNRecordPtr existing = expandColumnDetailOf(item, expandColumn))
        return existing;
    return createExpandDetailOfKind(expandColumn->asInteger(QStringLiteral("ItemType"), true), item->id(),
                                    expandColumn->id());
}

IVYNRecordPtr VYNBillItemDelegate::obtainExpandColumnDetail(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn)
{
    return obtainExpandValueRow(item, expandColumn);
}

IVYNRecordList VYNBillItemDelegate::expandColumnDetails(const IVYNRecordPtr &item, int kind)
{
    IVYNRecordList details;
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    if (!elements || !element)
        return details;
    for (const IVYNRecordPtr &column : elements->getExpandColumns(element, kind)) {
        if (const IVYNRecordPtr detail = expandColumnDetailOf(item, column))
            details.append(detail);
    }
    return details;
}

IVYNRecordList VYNBillItemDelegate::billExpandColumnDetails(const IVYNRecordPtr &item, int kind, bool flag)
{
    Q_UNUSED(flag)
    IVYNRecordList details;
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr bill = levelOneElementOfItem(item);
    if (!elements || !bill)
        return details;
    for (const IVYNRecordPtr &column : elements->getExpandColumns(bill, kind)) {
        if (const IVYNRecordPtr detail = expandColumnDetailOf(item, column))
            details.append(detail);
    }
    return details;
}

bool VYNBillItemDelegate::isRateTypeExprDetail(const IVYNRecordPtr &detail)
{
    return detail && detail->asInteger(QStringLiteral("RateType"), true) == 1;
}

IVYNRecordPtr VYNBillItemDelegate::specialColumnOfKind6()
{
    return d->expandColumns.specialColumn(beexpandcolumn::ecNetRate);
}

IVYNRecordPtr VYNBillItemDelegate::specialColumnOfKind7()
{
    return d->expandColumns.specialColumn(beexpandcolumn::ecNetAmount);
}

IVYNRecordPtr VYNBillItemDelegate::rootKind6ValueRow(const IVYNRecordPtr &item)
{
    if (!item || d->newDatabaseLayout)
        return IVYNRecordPtr();
    return expandColumnDetailOf(item, specialColumnOfKind6());
}

IVYNRecordPtr VYNBillItemDelegate::rootKind7ValueRow(const IVYNRecordPtr &item)
{
    if (!item || d->newDatabaseLayout)
        return IVYNRecordPtr();
    return expandColumnDetailOf(item, specialColumnOfKind7());
}

bool VYNBillItemDelegate::hasExpandColumnInput(const IVYNRecordPtr &item, int kind)
{
    for (const IVYNRecordPtr &detail : expandColumnDetails(item, kind)) {
        if (!detail->isNull(expandValueFieldName(kind)))
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::elementHasPricedItems(const IVYNRecordPtr &element)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr head = element && elements ? elements->getHeadBillItem(element) : IVYNRecordPtr();
    if (!head)
        return false;
    // A bill's own row holds element rows: its priced items sit further down, at any depth.
    for (const IVYNRecordPtr &row : allDescendants(head)) {
        const int type = itemType(row, false);
        if ((type == billitem::biBillItem || type == billitem::biBillSubItem) && !row->isNull(QStringLiteral("Rate")))
            return true;
    }
    return false;
}

void VYNBillItemDelegate::recalcItemRate(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    if (hasExpandColumns(item, beexpandcolumn::ecRate)) {
        if (IVYNTable *rates = findTable(QStringLiteral("BERateExpandColumnDetail")))
            rates->resetCalculatorFieldData(QStringLiteral("Rate"));
    }
    if (IVYNTable *items = d->billItemTable())
        items->resetCalculatorFieldData(QStringLiteral("Rate"));
    if (IVYNTable *values = findTable(QStringLiteral("BEExpandColumnDetail")))
        values->resetCalculatorFieldData(QStringLiteral("Value"));
    d->cascade.afterRateChanged(item);
    d->expandRecalc.recalcExpandColumnValues(item->findField(QStringLiteral("Rate")));
}

bool VYNBillItemDelegate::isSubconReferenced(const IVYNRecordPtr &item)
{
    if (IVYNFieldSchema *status = d->itemField(item, VYNBillItemDelegatePrivate::ReferenceStatusField))
        return !item->isNull(status) && item->asInteger(status, true) == 1;
    return item && !item->isNull(QStringLiteral("ReferenceStatus"))
           && item->asInteger(QStringLiteral("ReferenceStatus"), true) == 1;
}

bool VYNBillItemDelegate::hasRateBuildUp(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing)
        return false;
    const IVYNRecordPtr pricingItem = pricingItemOf(item->id());
    return pricingItem && pricing->hasBuildUpChildren(pricingItem);
}

void VYNBillItemDelegate::removePricingItemRelations(const IVYNRecordPtr &item)
{
    IVYNTable *relations = findTable(QStringLiteral("BillItemPricingItemRelation"));
    if (!item || !relations)
        return;
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    for (const IVYNRecordPtr &relation :
         relations->createRecordList(VYNSqlCondition(QStringLiteral("BillItemID"), item->id()), true)) {
        if (pricing)
            pricing->deleteItemById(relation->asInteger(QStringLiteral("PricingItemID"), true));
        relations->removeRecord(relation);
    }
}

QVariant VYNBillItemDelegate::externalQtyOfKind(const IVYNRecordPtr &record, int kind)
{
    const QString table = tableNameOf(record);
    QString keyField;
    if (isSameName(table, QStringLiteral("BillItem")))
        keyField = QStringLiteral("BillItemID");
    else if (isSameName(table, QStringLiteral("BEExpandColumnDetail")))
        keyField = QStringLiteral("BEQtyExpandDetailID");
    IVYNTable *details = findTable(QStringLiteral("BillItemQtyDetail"));
    if (keyField.isEmpty() || !details)
        return QVariant(0.0);
    double total = 0;
    const VYNSqlCondition condition =
        VYNSqlCondition(QStringLiteral("ItemPID"), QVariant()) & VYNSqlCondition(keyField, record->id());
    for (const IVYNRecordPtr &row : details->createRecordList(condition, true)) {
        if (externalProjectItemType(row->asInteger(QStringLiteral("ProjectID"), true)) == kind)
            total += row->asDouble(QStringLiteral("Qty"));
    }
    return QVariant(total);
}

IVYNRecordList VYNBillItemDelegate::xlsCellsOfQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail)
{
    IVYNTable *links = findTable(QStringLiteral("BillItemQtyXlsDetail"));
    if (!links || !item)
        return IVYNRecordList();
    const VYNSqlCondition condition = VYNSqlCondition(QStringLiteral("BillItemID"), item->id())
                                      & VYNSqlCondition(QStringLiteral("BEExpandDetailID"),
                                                        expandDetail ? expandDetail->id() : -1);
    const IVYNRecordList rows = links->createRecordList(condition, true);
    if (rows.isEmpty())
        return IVYNRecordList();
    const IVYNRecordPtr cell =
        findRecordById(QStringLiteral("XLSTenderCellDetail"), rows.last()->asInteger(QStringLiteral("XlsCellItemID"), true));
    return cell ? IVYNRecordList{cell} : IVYNRecordList();
}

void VYNBillItemDelegate::moveTakeoffQtyDetails(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail,
                                                IVYNRecordPtr targetItem, IVYNRecordPtr targetDetail)
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    VYNJOVDelegate *jov = registry ? registry->jovDelegate() : nullptr;
    if (!sourceItem || !targetItem || !jov)
        return;
    jov->moveJovQuantities(sourceItem->id(), sourceDetail ? sourceDetail->id() : -1, targetItem->id(),
                           targetDetail ? targetDetail->id() : -1);
}

bool VYNBillItemDelegate::clearLinkedQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail, int kind)
{
    if (!item)
        return true;
    return clearLinkedQtyById(item->id(), expandDetail ? expandDetail->id() : -1, kind);
}

bool VYNBillItemDelegate::clearLinkedQtyById(int billItemId, int detailId, int kind)
{
    VYNJovLinkKey key;
    key.billItemId = billItemId;
    key.expandDetailId = detailId;
    key.kind = kind;
    releaseQuantityLink(key);
    return true;
}

void VYNBillItemDelegate::copyQtySources(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail, IVYNRecordPtr targetItem,
                                         IVYNRecordPtr targetDetail, bool clearTarget)
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    const int targetDetailId = targetDetail ? targetDetail->id() : -1;
    if (clearTarget && targetItem) {
        for (int kind = 1; kind <= 3; ++kind)
            clearLinkedQtyById(targetItem->id(), targetDetailId, kind);
        if (IVYNTable *links = findTable(QStringLiteral("BillItemQtyXlsDetail"))) {
            VYNSqlCondition condition(QStringLiteral("BillItemID"), targetItem->id());
            if (targetDetailId >= 0)
                condition = condition & VYNSqlCondition(QStringLiteral("BEExpandDetailID"), targetDetailId);
            const IVYNRecordList rows = links->createRecordList(condition, true);
            if (!rows.isEmpty())
                links->removeRecords(rows);
        }
    }
    if (!sourceItem || !targetItem)
        return;
    const int sourceDetailId = sourceDetail ? sourceDetail->id() : -1;
    if (VYNJOVDelegate *jov = registry ? registry->jovDelegate() : nullptr)
        jov->copyJovQuantities(sourceItem->id(), sourceDetailId, targetItem->id(), targetDetailId);
    if (IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr)
        manual->copySheet(sourceItem->id(), sourceDetail ? sourceDetail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0,
                          targetItem->id(), targetDetail ? targetDetail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0);
    if (IVYNTable *links = findTable(QStringLiteral("BillItemQtyXlsDetail"))) {
        const VYNSqlCondition condition = VYNSqlCondition(QStringLiteral("BillItemID"), sourceItem->id())
                                          & VYNSqlCondition(QStringLiteral("BEExpandDetailID"), sourceDetailId);
        for (const IVYNRecordPtr &row : links->createRecordList(condition, true)) {
            VYNRecordListItem copy(QStringLiteral("BillItemQtyXlsDetail"));
            copy.setAsInteger(QStringLiteral("BillItemID"), targetItem->id());
            copy.setAsInteger(QStringLiteral("BEExpandDetailID"), targetDetailId);
            copy.setAsInteger(QStringLiteral("XlsCellItemID"), row->asInteger(QStringLiteral("XlsCellItemID"), true));
            appendRecordItem(copy);
        }
    }
}

void VYNBillItemDelegate::releaseJovBillItem(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    // The link stays while any expression of the item still names the take-off quantity.
    static const QRegularExpression takeoff(QStringLiteral("\\bJOVQTY\\b"), QRegularExpression::CaseInsensitiveOption);
    if (takeoff.match(item->asString(QStringLiteral("QtyExpr"))).hasMatch())
        return;
    for (const IVYNRecordPtr &detail :
         item->getDetailRecords(QStringLiteral("BillItemID"), QStringLiteral("BEExpandColumnDetail"), true, false)) {
        if (takeoff.match(detail->asString(QStringLiteral("ValueExpr"))).hasMatch())
            return;
    }
    IVYNTable *jovItems = findTable(QStringLiteral("JOVBillItem"));
    const IVYNRecordPtr row =
        jovItems ? jovItems->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), item->id())) : IVYNRecordPtr();
    if (row)
        jovItems->deleteRecord(row->id());
}

IVYNRecordList VYNBillItemDelegate::qtySourceRecords(const IVYNRecordPtr &record, int kind)
{
    Q_UNUSED(kind)
    if (record)
        itemTypeById(record->id());
    return IVYNRecordList();
}

void VYNBillItemDelegate::fillDefaultDescriptionAndUnit(const IVYNRecordPtr &item, bool force)
{
    IVYNBillItemDelegate *self = this;
    self->fillTextsFromPricingCodes(item, item, force);
}

void VYNBillItemDelegate::fillDefaultTradeCode(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    VYNBillItemFieldData data;
    data.record = item;
    data.fieldName = QStringLiteral("TradeCodeID");
    data.field = item->findField(data.fieldName);
    IVYNBillItemDelegate *self = this;
    if (!self->canEditField(data))
        return;
    if (!item->hasField(QStringLiteral("TradeCodeCustom")) || !data.field || !item->isNull(QStringLiteral("TradeCodeCustom"))
        || !item->isNull(QStringLiteral("TradeCodeID")))
        return;
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    const QString text = pricing ? pricing->unitRateTradeCode(item) : QString();
    if (!text.isEmpty())
        self->setFieldValue(data.field, text);
}

QString VYNBillItemDelegate::subcontractProjectsText(const IVYNRecordPtr &item)
{
    if (!item || isElementRow(item))
        return QString();
    IVYNSubConDelegate *subcontracts = subConDelegateInterface();
    if (!subcontracts)
        return QString();
    const IVYNRecordPtr group = subcontracts->getActiveSCGroup();
    if (!group)
        return QString();
    const IVYNRecordList projects = subcontracts->getSCProjectsOfBillItem(item);
    QString text;
    for (int i = 0; i < projects.size(); ++i) {
        const IVYNRecordPtr parent = projects.at(i)->masterRecord(QStringLiteral("ItemPID"));
        if (parent && parent->id() == group->id()) {
            text += projects.at(i)->asString(QStringLiteral("Description"));
            if (i + 1 < projects.size())
                text += QLatin1Char('\n');
        }
    }
    return text;
}

void VYNBillItemDelegate::updateSubcontractRateColumn(const IVYNRecordPtr &item, const IVYNRecordPtr &topSCProject)
{
    IVYNSubConDelegate *subcons = d->subcontracts();
    IVYNTable *relations = findTable(QStringLiteral("SCProjectExpandColRelation"));
    if (!item || !topSCProject || !subcons || !relations)
        return;
    // Only the first subcontract rate column of the group is kept up to date.
    IVYNRecordPtr column;
    const IVYNRecordList relationRows =
        relations->createRecordList(QStringLiteral("SCProjectID"), topSCProject->id(), true);
    for (const IVYNRecordPtr &relation : relationRows) {
        const IVYNRecordPtr candidate = relation->masterRecord(QStringLiteral("ExpandColumnID"));
        if (candidate && candidate->asInteger(QStringLiteral("ItemType"), true) == beexpandcolumn::ecSubConRate) {
            column = candidate;
            break;
        }
    }
    const IVYNRecordPtr detail = column ? expandColumnDetail(item, column->id()) : IVYNRecordPtr();
    if (!detail)
        return;
    double sum = 0.0;
    const IVYNRecordList scItems =
        item->getDetailRecords(QStringLiteral("BillItemID"), QStringLiteral("SCItem"), true, true);
    for (const IVYNRecordPtr &scItem : scItems) {
        const IVYNRecordPtr scProject = subcons->getSCProjectOfSCItem(scItem);
        const IVYNRecordPtr top = scProject ? subcons->getSCGroupById(scProject->id()) : IVYNRecordPtr();
        if (top && top->id() == topSCProject->id())
            sum += scItem->asDouble(QStringLiteral("Value"));
    }
    detail->setAsDouble(QStringLiteral("Value"), sum);
}

void VYNBillItemDelegate::onSubcontractItemDeleted(const IVYNRecordPtr &scItem)
{
    const IVYNRecordPtr item = scItem ? scItem->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    if (!item)
        return;
    const int rate = rateType(item);
    if (rate == billitem::rtNotPriced)
        return;
    if (rate == billitem::rtAmountOnly) {
        // An amount-only item's subcontract totals are entered: they go with the assignment.
        for (const IVYNRecordPtr &detail :
             item->getDetailRecords(QStringLiteral("BillItemID"), QStringLiteral("BEExpandColumnDetail"), true, true)) {
            const int kind = expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
            if (kind == beexpandcolumn::ecSubConTotal)
                detail->setIsNull(QStringLiteral("Value"));
        }
        return;
    }
    IVYNSubConDelegate *subcons = d->subcontracts();
    const IVYNRecordPtr scProject = scItem->masterRecord(QStringLiteral("SCProjectID"));
    updateSubcontractRateColumn(item, subcons ? subcons->getSCGroup(scProject) : IVYNRecordPtr());
}

IVYNRecordPtr VYNBillItemDelegate::firstChildOf(int itemId)
{
    const IVYNRecordPtr item = findBillItemById(itemId);
    const IVYNRecordList children = childItems(item);
    return children.isEmpty() ? IVYNRecordPtr() : children.first();
}

void VYNBillItemDelegate::removeAmountExpandColumnCache(int expandColumnId, int billItemId)
{
    if (!d->amountExpandColumnData)
        return;
    if (expandColumnId == -1)
        d->amountExpandColumnData->clear();
    else
        d->amountExpandColumnData->removeAmountExpandColCache(expandColumnId, billItemId);
}

bool VYNBillItemDelegate::isQtyExpandDetail(const IVYNRecordPtr &)
{
    d->notBuiltYet("isQtyExpandDetail");
    return false;
}

IVYNRecordPtr VYNBillItemDelegate::findQtyDetail(int, int, int)
{
    d->notBuiltYet("findQtyDetail");
    return IVYNRecordPtr();
}

IVYNRecordList VYNBillItemDelegate::qtyDetailsOfSourceKind(const VYNJovLinkKey &)
{
    d->notBuiltYet("qtyDetailsOfSourceKind");
    return IVYNRecordList();
}

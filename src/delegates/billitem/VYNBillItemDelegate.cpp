#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemDelegatePrivate.h"
#include "vynbillitemfields.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"

#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>
#include <QStringList>

using vynbillitemfields::resetField;
using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

// Projects that carry no pricing items of their own.
const char *const kFixedProjectGuids[] = {"{fb614a65-ea1d-4fa3-800d-22569335a873}",
                                          "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}"};

} // namespace

VYNBillItemDelegate::VYNBillItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
    , d(new VYNBillItemDelegatePrivate(*this))
{
    d->loadProjectSettings();
    registerEventHandler();
    d->createCalcCaches();
}

VYNBillItemDelegate::~VYNBillItemDelegate()
{
    unRegisterEventHandler();
    d->destroyCalcCaches();
    d->amountCalculator.reset();
}

void VYNBillItemDelegate::createAmountCalculator()
{
    setAmountCalculator(new VYNBillItemAmountCalculator(this, projectDelegatesInterface()));
}

void VYNBillItemDelegate::setAmountCalculator(VYNBillItemAmountCalculator *calculator)
{
    if (calculator == d->amountCalculator.get())
        return;
    d->amountCalculator.reset(calculator);
    if (!calculator)
        return;
    // Formula values are worked out once per column and item until a change drops them.
    calculator->setExpandColCache(
        [this](VYNGetFieldValueType valueType, int expandColumnId, int billItemId, const std::function<double()> &compute) {
            return d->amountExpandColumnData
                       ? d->amountExpandColumnData->getValue(valueType, expandColumnId, billItemId, compute)
                       : compute();
        });
}

VYNBillItemAmountCalculator *VYNBillItemDelegate::amounts() const
{
    return d->amountCalculator.get();
}

int VYNBillItemDelegate::amountBatchDepth() const
{
    return d->rollUp.depth();
}

bool VYNBillItemDelegate::isNewDatabaseLayout() const
{
    return d->newDatabaseLayout;
}

bool VYNBillItemDelegate::isConsultantMode() const
{
    return d->consultantMode;
}

bool VYNBillItemDelegate::isIgnoringNotUsed() const
{
    return d->ignoreNotUsed;
}

VYNAmountExpandColDetailData *VYNBillItemDelegate::amountExpandColDetailData() const
{
    return d->amountExpandColumnData.get();
}

bool VYNBillItemDelegate::applicationFlag(const char *name)
{
    return vynappswitch::isOn(name);
}

void VYNBillItemDelegate::setApplicationFlag(const char *name, bool on)
{
    vynappswitch::setOn(name, on);
}

bool VYNBillItemDelegate::isReplaying()
{
    IVYNSQLiteModel *db = model();
    IVYNSQLiteModelCommandCenter *center = db ? db->commandCenter() : nullptr;
    return center && center->undoRedoState() != None;
}

void VYNBillItemDelegate::registerEventHandler()
{
    if (d->billItemEventHandler)
        return;
    d->billItemEventHandler.reset(VYNDBEventHandlerFactory::createEventHandler(
        model(), this, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::BillItemDelegate));
    const QString guid = projectGuid();
    for (const char *fixed : kFixedProjectGuids) {
        if (guid.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0)
            return;
    }
    d->pricingItemEventHandler.reset(VYNDBEventHandlerFactory::createEventHandler(
        model(), this, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::BillItemPricingItem));
}

void VYNBillItemDelegate::unRegisterEventHandler()
{
    d->billItemEventHandler.reset();
    d->pricingItemEventHandler.reset();
}

bool VYNBillItemDelegate::takeNegativeValueFlag()
{
    const double value = strToFloatDef(lastValueText, 0.0);
    lastValueText.clear();
    return value < 0;
}

VYNPDFPageData *VYNBillItemDelegate::pdfPageData()
{
    return d->pdfPageData.get();
}

VYNBillItemEmptyPriceData *VYNBillItemDelegate::emptyPriceData()
{
    return d->emptyPriceData.get();
}

VYNExpandColDetailData *VYNBillItemDelegate::expandColDetailData()
{
    return d->expandColumnData.get();
}

void VYNBillItemDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                  const QString &fieldName)
{
    if (d->projectKind == 5 || d->projectKind == 3 || !record)
        return;
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItemQtyDetail"))) {
        onQtyDetailChanged(record);
        return;
    }
    if (isSameName(table, QStringLiteral("ItemBreakdown"))) {
        if (isSameName(fieldName, QStringLiteral("RateExpr")) || isSameName(fieldName, QStringLiteral("PercentageExpr")))
            onItemBreakdownChanged(record);
        return;
    }
    onFieldUpdated(record->findField(fieldName));
    if ((isSameName(fieldName, QStringLiteral("BillElementID")) || isSameName(fieldName, QStringLiteral("ItemPID")))
        && record->hasField(QStringLiteral("RateType"))
        && record->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(record, true);
}

void VYNBillItemDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItem")))
        afterBillItemInserted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        onItemBreakdownInserted(record);
}

void VYNBillItemDelegate::onItemBreakdownInserted(const IVYNRecordPtr &line)
{
    onItemBreakdownChanged(line);
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    const IVYNRecordPtr owner = line ? line->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    // A new total line of a split item under a heading re-prices the siblings that use its unit.
    if (parent && itemType(parent, false) == billitem::biHeading && line->asInteger(QStringLiteral("ItemType"), true) == 2)
        recalcChildrenWithApplyUnit(parent);
}

void VYNBillItemDelegate::recalcChildrenWithApplyUnit(const IVYNRecordPtr &parent)
{
    for (const IVYNRecordPtr &child : childItems(parent)) {
        if (child->asString(QStringLiteral("Unit")) == applyUnit)
            recalcItemRate(child);
    }
}

void VYNBillItemDelegate::applySplitItemUnit(const IVYNRecordPtr &item)
{
    if (!item || item->asInteger(QStringLiteral("ItemType"), true) != 9)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent || itemType(parent, false) != billitem::biHeading)
        return;
    const IVYNRecordList splits = splitItemsIn(childItems(parent));
    if (splits.size() != 1)
        return;
    if (const IVYNRecordPtr total = itemBreakdownOfType2(splits.first()->id())) {
        applyUnit = total->asString(QStringLiteral("ApplyUnit"));
        recalcChildrenWithApplyUnit(parent);
    }
}

void VYNBillItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItem")))
        afterBillItemDeleted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        onItemBreakdownChanged(record);
    else if (isSameName(table, QStringLiteral("SCItem")))
        onSubcontractItemDeleted(record);
}

void VYNBillItemDelegate::doAfterMoveRecordEvent(const IVYNTable *table, int from, int to)
{
    Q_UNUSED(from)
    if (!table || !isSameName(table->getTableName(), QStringLiteral("BillItem")))
        return;
    const IVYNRecordPtr moved = const_cast<IVYNTable *>(table)->getRecord(to);
    if (!moved)
        return;
    const int type = moved->asInteger(QStringLiteral("RateType"), true);
    if (type == billitem::rtFixedAmount)
        clearDependentNetAmounts(moved, false);
    else if (type == billitem::rtProvisionalPrice)
        clearNetAmount(moved);
}

void VYNBillItemDelegate::doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                   const QString &fieldName, QVariant newValue, bool &accept)
{
    Q_UNUSED(newValue)
    Q_UNUSED(accept)
    if (!record || !isSameName(tableNameOf(record), QStringLiteral("BillItem")))
        return;
    const bool moves = isSameName(fieldName, QStringLiteral("BillElementID")) || isSameName(fieldName, QStringLiteral("ItemPID"));
    if (moves && record->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(record, false);
    // The siblings a split item priced are re-priced while it still sits under its old parent.
    if (isSameName(fieldName, QStringLiteral("ItemPID")))
        applySplitItemUnit(record);
}

void VYNBillItemDelegate::onQtyDetailChanged(const IVYNRecordPtr &detail)
{
    if (d->projectKind == 5 || d->projectKind == 3 || !detail || isReplaying())
        return;
    static const QStringList takeoffWords{QStringLiteral("JOVQTY"), QStringLiteral("MXDQTY"),
                                          QStringLiteral("KTLQTY")};
    const auto namesTakeoff = [](const QString &expr) {
        for (const QString &word : takeoffWords) {
            if (expr.contains(word, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const IVYNRecordPtr item = findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const IVYNRecordPtr expandDetail =
        findRecordById(QStringLiteral("BEExpandColumnDetail"), detail->asInteger(QStringLiteral("BEQtyExpandDetailID"), true));
    if (expandDetail) {
        const QString expr = expandDetail->asString(QStringLiteral("ValueExpr"));
        if (namesTakeoff(expr))
            setExpandValueFromText(expandDetail->findField(QStringLiteral("Value")), expr);
        return;
    }
    if (!item)
        return;
    const QString expr = item->asString(QStringLiteral("QtyExpr"));
    if (namesTakeoff(expr))
        setQtyFromText(item->findField(QStringLiteral("Qty")), expr);
}

void VYNBillItemDelegate::onItemBreakdownChanged(const IVYNRecordPtr &line)
{
    if (!line)
        return;
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    if (line->asInteger(QStringLiteral("ItemType"), true) == 2)
        applyUnit = line->asString(QStringLiteral("ApplyUnit"));
    const IVYNRecordPtr owner = line->masterRecord(QStringLiteral("BillItemID"));
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    const int type = parent ? itemType(parent, false) : -1;
    if (type != 1 && type != 4)
        return;
    setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), true);
    if (!isReplaying())
        removePricingItemRelations(parent);
}

void VYNBillItemDelegate::afterBillItemInserted(const IVYNRecordPtr &item)
{
    if (d->projectKind == 3 || d->projectKind == 5 || isReplaying() || !item)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    const int type = itemType(item, false);
    switch (type) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
        setAmountFromText(parent->findField(QStringLiteral("Amount")), QString());
        resetField(parent, QStringLiteral("AdjAmount"));
        setNetAmountFromText(parent->findField(QStringLiteral("NetAmount")), QString());
        if (type == 4)
            item->setAsVariant(QStringLiteral("ElementCodeID"), parent->asVariant(QStringLiteral("ElementCodeID")));
        break;
    case 2:
    case 9: {
        const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
        setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    }
    default:
        break;
    }
}

void VYNBillItemDelegate::afterBillItemDeleted(const IVYNRecordPtr &item)
{
    if (d->projectKind == 3 || d->projectKind == 5 || isReplaying() || !item)
        return;
    if (item->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(item, false);
    // Amount values cached for the row go with it, whether or not it had a parent.
    if (d->amountExpandColumnData)
        d->amountExpandColumnData->removeAmountExpandColCache(item);
    // The deleted row still names its parent.
    const IVYNRecordPtr parent = findBillItemById(item->asInteger(QStringLiteral("ItemPID"), true));
    if (!parent)
        return;
    const int type = item->asInteger(QStringLiteral("ItemType"), true) == 4 ? 1 : item->asInteger(QStringLiteral("ItemType"), true);
    const int parentType = itemType(parent, false);
    const int deletedType = (type == 1 && (parentType == 1 || parentType == 4)) ? 4 : type;
    switch (deletedType) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
        resetField(parent, QStringLiteral("Amount"));
        resetField(parent, QStringLiteral("AdjAmount"));
        resetField(parent, QStringLiteral("NetAmount"));
        if (const IVYNRecordPtr special = rootKind7ValueRow(parent))
            resetField(special, QStringLiteral("Value"));
        break;
    case 2:
        setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    case 9:
        if (parentType == 0)
            recalcItemRate(parent);
        else if (parentType == 1 || parentType == 4)
            setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    default:
        break;
    }
    if ((deletedType == 1 || deletedType == 4) && (parentType == 1 || parentType == 4) && childItemKind(parent) != 1)
        adjustFieldsToItemType(parent);
}

#include "VYNBillItemDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "billitem.h"
#include "projectinfo.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>
#include <QStringList>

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
    return d->textEntry.takeNegativeValueFlag();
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
    if (d->projectKind == projectinfo::pkBQLibrary || d->projectKind == projectinfo::pkResourceLibrary || !record)
        return;
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItemQtyDetail"))) {
        d->rowEvents.onQtyDetailChanged(record);
        return;
    }
    if (isSameName(table, QStringLiteral("ItemBreakdown"))) {
        if (isSameName(fieldName, QStringLiteral("RateExpr")) || isSameName(fieldName, QStringLiteral("PercentageExpr")))
            d->rowEvents.onItemBreakdownChanged(record);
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
        d->rowEvents.afterBillItemInserted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        d->rowEvents.onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        d->rowEvents.onItemBreakdownInserted(record);
}

void VYNBillItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItem")))
        d->rowEvents.afterBillItemDeleted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        d->rowEvents.onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        d->rowEvents.onItemBreakdownChanged(record);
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
        d->rowEvents.applySplitItemUnit(record);
}

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "projectinfo.h"
#include "vynnames.h"
#include "vynrecordtable.h"

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kRelation = QStringLiteral("BillItemPricingItemRelation");

// The two shared library databases run without change cascade.
const char *const kLibraryGuids[] = {"{fb614a65-ea1d-4fa3-800d-22569335a873}",
                                     "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}"};

bool isLibraryDatabaseGuid(const QString &guid)
{
    for (const char *libraryGuid : kLibraryGuids) {
        if (guid.compare(QLatin1String(libraryGuid), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

VYNPricingItemDelegate::VYNPricingItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
    , d(std::make_unique<VYNPricingItemDelegatePrivate>(*this))
{
    d->resourceColumns.loadPriceItems();
}

VYNPricingItemDelegate::~VYNPricingItemDelegate()
{
    unRegisterEventHandler();
    d->fieldCalculators.removeFieldCalculators();
}

void VYNPricingItemDelegate::initDelegate()
{
    d->fieldCalculators.installFieldCalculators();
    if (!isLibraryDatabaseGuid(projectGuid()))
        static_cast<IVYNTableObserver *>(this)->registerEventHandler();
    d->relations.loadRelationMap();
}

void VYNPricingItemDelegate::registerEventHandler()
{
    d->eventHandlers.registerHandlers();
}

void VYNPricingItemDelegate::unRegisterEventHandler()
{
    d->eventHandlers.unregisterHandlers();
}

void VYNPricingItemDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        d->relations.updateRelationCache(record, true);
    } else if (isSameName(name, kPricingItem)) {
        d->resourceColumns.updatePriceItemCache(record, true);
        if (d->projectKind != projectinfo::pkBQLibrary)
            d->cascade.onPricingItemInserted(record);
    }
}

void VYNPricingItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        d->relations.updateRelationCache(record, false);
    } else if (isSameName(name, kPricingItem)) {
        d->resourceColumns.updatePriceItemCache(record, false);
        if (d->projectKind != projectinfo::pkBQLibrary)
            d->cascade.onPricingItemDeleted(record);
    }
}

void VYNPricingItemDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                     const QString &fieldName)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        if (isSameName(fieldName, QStringLiteral("BillItemID"))
            || isSameName(fieldName, QStringLiteral("PricingItemID")))
            d->relations.updateRelationCache(record, true);
    } else if (isSameName(name, kPricingItem)) {
        if (d->projectKind != projectinfo::pkBQLibrary)
            d->cascade.onPricingItemFieldChanged(record, fieldName);
    }
}

bool VYNPricingItemDelegate::isPricingItemRecord(const IVYNRecordPtr &record)
{
    return record && isSameName(tableNameOf(record), kPricingItem);
}

void VYNPricingItemDelegate::propagateRateChange(const IVYNRecordPtr &item)
{
    d->propagation.propagateRateChange(item);
}

bool VYNPricingItemDelegate::isRefreshingReferences() const
{
    return d->propagation.isRefreshingReferences();
}

bool VYNPricingItemDelegate::hasChildItems(const IVYNRecordPtr &item)
{
    if (!item)
        return false;
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    IVYNTable *table = d->pricingTableOf(resolved);
    return resolved && table && !table->createRecordList(QStringLiteral("ItemPID"), resolved->id(), false).isEmpty();
}

void VYNPricingItemDelegate::beginBatchDelete()
{
    d->deleteBatch.begin();
}

bool VYNPricingItemDelegate::endBatchDelete()
{
    return d->deleteBatch.end();
}

bool VYNPricingItemDelegate::isCollectingDeletes()
{
    return d->deleteBatch.isActive();
}

void VYNPricingItemDelegate::beginRateRefreshBatch()
{
    d->updates.beginRateRefreshBatch();
}

void VYNPricingItemDelegate::endRateRefreshBatch()
{
    d->updates.endRateRefreshBatch();
}

int VYNPricingItemDelegate::beginSuspendUpdates()
{
    return d->updates.beginSuspendUpdates();
}

int VYNPricingItemDelegate::endSuspendUpdates()
{
    return d->updates.endSuspendUpdates();
}

bool VYNPricingItemDelegate::isUpdateSuspended()
{
    return d->updates.isUpdateSuspended();
}

bool VYNPricingItemDelegate::takeLastRateNegative()
{
    const double value = lastRateText.toDouble();
    lastRateText.clear();
    return value < 0;
}

QString VYNPricingItemDelegate::floatFormatingFieldName(floatformating::VYNItemType type)
{
    return d->values.valueFieldOfType(type);
}

VYNFloatFormating VYNPricingItemDelegate::floatFormatingOf(floatformating::VYNItemType type,
                                                           const IVYNRecordPtr &record)
{
    VYNFloatFormating formating = VYNProjectDelegate::floatFormatingOf(type, record);
    const QString field = d->values.valueFieldOfType(type);
    if (!record || field.isEmpty())
        return formating;
    const QString decimal = field + QStringLiteral("Decimal");
    const QString formulaMode = field + QStringLiteral("FormulaMode");
    if (record->isNull(decimal) || record->isNull(formulaMode))
        return formating;
    formating.setDecimal(record->asInteger(decimal, true));
    formating.setFormulaMode(record->asInteger(formulaMode, true));
    formating.setPrivateSetting(true);
    return formating;
}

bool VYNPricingItemDelegate::invalidateDependentValues(floatformating::VYNItemType type, const IVYNRecordPtr &item)
{
    if (!item)
        return false;
    switch (int(type)) {
    case 8:
    case 9:
        d->cascade.clearField(item, QStringLiteral("AdjustQty"));
        break;
    case 10:
    case 11:
    case 19:
        d->cascade.clearField(item, QStringLiteral("AdjustAmount"));
        break;
    case 12:
        d->cascade.onAdjustAmountChanged(item);
        break;
    case 14:
        d->cascade.onProfitChanged(item, QStringLiteral("PctProfit"));
        break;
    case 15:
        d->cascade.onProfitChanged(item, QStringLiteral("FixProfit"));
        break;
    case 16:
        propagateRateChange(item);
        break;
    default:
        break;
    }
    return false;
}

bool VYNPricingItemDelegate::resetCalculatedValues(const QList<floatformating::VYNItemType> &types)
{
    IVYNSQLiteModel *db = model();
    if (types.isEmpty() || !db)
        return false;
    // The pause ends on every way out, an exception included.
    struct PauseGuard
    {
        IVYNSQLiteModel *db;
        ~PauseGuard() { db->endPauseEvent(); }
    };
    try {
        IVYNTable *baseItems = findTable(QStringLiteral("BasePricingItem"));
        IVYNTable *billItems = findTable(QStringLiteral("BillItem"));
        db->beginPauseEvent();
        PauseGuard guard{db};
        for (IVYNTable *table : {d->pricingItemTable, baseItems, billItems}) {
            if (table)
                table->resetCalculatorFieldData(QString());
        }
        if (IVYNBillItemDelegate *bills = d->billItemDelegate())
            bills->removeAmountExpandColumnCache(-1, 0);
        return true;
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Calculated values could not be reset: %1").arg(error.getMessage()));
    } catch (...) {
        VYN_LOG_ERROR(QStringLiteral("Calculated values could not be reset"));
    }
    return false;
}

QVariant VYNPricingItemDelegate::calculateFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    return d->calculations.calculateFieldValue(record, fieldName);
}

double VYNPricingItemDelegate::calcAdjustQty(const IVYNRecordPtr &record)
{
    return d->calculations.calcAdjustQty(record);
}

double VYNPricingItemDelegate::calcRate(const IVYNRecordPtr &record)
{
    return d->calculations.calcRate(record);
}

double VYNPricingItemDelegate::calcAdjustAmount(const IVYNRecordPtr &record)
{
    return d->calculations.calcAdjustAmount(record);
}

double VYNPricingItemDelegate::calcPctProfit(const IVYNRecordPtr &record)
{
    return d->calculations.calcPctProfit(record);
}

double VYNPricingItemDelegate::calcFixProfit(const IVYNRecordPtr &record)
{
    return d->calculations.calcFixProfit(record);
}

double VYNPricingItemDelegate::calcMarkupAmount(const IVYNRecordPtr &record)
{
    return d->calculations.calcMarkupAmount(record);
}

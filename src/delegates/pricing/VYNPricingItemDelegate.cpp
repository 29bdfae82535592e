#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNParseArithmetic.h"
#include "VYNPricingItemFieldCalculator.h"
#include "VYNSqlCondition.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kRelation = QStringLiteral("BillItemPricingItemRelation");

// The two shared library databases run without change cascade.
const char *const kLibraryGuids[] = {"{fb614a65-ea1d-4fa3-800d-22569335a873}",
                                     "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}"};

bool deletingBillItems()
{
    return vynappswitch::isOn(vynappswitch::DeleteBillItemRecord);
}

} // namespace

VYNPricingItemDelegate::VYNPricingItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    pricingItemTable = findTable(kPricingItem);
    relationTable = findTable(kRelation);
    projectKind = VYNProjectDelegate::projectKind();

    const char *const resources[] = {"Material", "Labor", "Equipment", "Others"};
    const int types[] = {2, 4, 5, 6};
    const char *const quantities[] = {"UnitQty", "BasePrice", "Wastage", "Factor", "AdjustRate", "TotalQty"};
    for (int i = 0; i < 4; ++i) {
        for (const char *quantity : quantities)
            virtualFieldItemTypes.insert(QLatin1String(resources[i]) + QLatin1String(quantity), types[i]);
    }

    if (pricingItemTable) {
        const IVYNRecordList priceItems =
            pricingItemTable->createRecordList(VYNSqlCondition(QStringLiteral("ItemFrom"), QVariant(3)), false);
        for (const IVYNRecordPtr &item : priceItems)
            updatePriceItemCache(item, true);
    }
}

VYNPricingItemDelegate::~VYNPricingItemDelegate()
{
    unRegisterEventHandler();
    // The field schemas outlive the delegate: take back the calculators that point at it.
    if (!pricingItemTable)
        return;
    IVYNTableSchema *schema = pricingItemTable->getTableSchema();
    for (int i = 0; schema && i < schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        auto *calculator = dynamic_cast<VYNPricingItemFieldCalculator *>(field->getCalculator());
        if (!calculator || calculator->owner() != this)
            continue;
        if (field->getFieldType() == ftNullCalc)
            field->setNullCalculator(nullptr, field->getFieldAttrType());
        else
            field->setCalculator(nullptr, field->getFieldAttrType());
    }
}

int VYNPricingItemDelegate::intOf(const IVYNRecordPtr &record, const QString &field)
{
    return record ? record->asInteger(field, true) : 0;
}

QString VYNPricingItemDelegate::fieldNameOf(const IVYNRecordPtr &record, const QString &name)
{
    if (!record || record->hasField(name))
        return name;
    for (int i = 0; i < record->fieldCount(); ++i) {
        const IVYNFieldPtr field = record->getField(i);
        if (field && isSameName(field->getFieldName(), name))
            return field->getFieldName();
    }
    return name;
}

bool VYNPricingItemDelegate::isLibraryDatabaseGuid(const QString &guid)
{
    for (const char *libraryGuid : kLibraryGuids) {
        if (guid.compare(QLatin1String(libraryGuid), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool VYNPricingItemDelegate::evaluate(const QString &text, double &value)
{
    const QMap<QString, double> variables;
    return VYNParseArithmetic::calc(text, value, variables, QStringLiteral("["), QStringLiteral("]"), true);
}

bool VYNPricingItemDelegate::isPricingItemRecord(const IVYNRecordPtr &record)
{
    return record && isSameName(tableNameOf(record), kPricingItem);
}

IVYNBillItemDelegate *VYNPricingItemDelegate::billItemDelegate()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

IVYNBasePricingItemDelegate *VYNPricingItemDelegate::basePricingItemDelegate()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->basePricingItemDelegate() : nullptr;
}

IVYNPricingElementDelegate *VYNPricingItemDelegate::pricingElementDelegate()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->pricingElementDelegate() : nullptr;
}

IVYNTable *VYNPricingItemDelegate::pricingTableOf(const IVYNRecordPtr &record)
{
    IVYNTable *own = record ? record->table() : nullptr;
    IVYNSQLiteModel *db = own ? own->model() : nullptr;
    if (!db || db == model())
        return pricingItemTable;
    return db->findTable(kPricingItem);
}

void VYNPricingItemDelegate::notBuiltYet(const char *operation) const
{
    VYN_LOG_ERROR(QStringLiteral("VYNPricingItemDelegate::%1 is not built yet").arg(QLatin1String(operation)));
}

void VYNPricingItemDelegate::initDelegate()
{
    installFieldCalculators();
    if (!isLibraryDatabaseGuid(projectGuid()))
        static_cast<IVYNTableObserver *>(this)->registerEventHandler();
    loadRelationMap();
}

void VYNPricingItemDelegate::installFieldCalculators()
{
    IVYNTableSchema *schema = pricingItemTable ? pricingItemTable->getTableSchema() : nullptr;
    if (!schema) {
        VYN_LOG_ERROR(QStringLiteral("The project has no PricingItem table; no calculated fields were installed"));
        return;
    }
    for (int i = 0; i < schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        const QString name = field->getFieldName();
        if (name == QLatin1String("AdjustQty") || name == QLatin1String("AdjustAmount")
            || name == QLatin1String("MarkupAmount"))
            field->setCalculator(new VYNPricingItemFieldCalculator(this, name), faNormal);
        else if (name == QLatin1String("PctProfit") || name == QLatin1String("FixProfit")
                 || name == QLatin1String("Rate"))
            field->setNullCalculator(new VYNPricingItemFieldCalculator(this, name), faNormal);
    }
}

void VYNPricingItemDelegate::registerEventHandler()
{
    static const VYNDBEventHandlerFactory::VYNDBEventHandlerType types[3] = {
        VYNDBEventHandlerFactory::PricingItemRelation, VYNDBEventHandlerFactory::PricingItemUpdates,
        VYNDBEventHandlerFactory::PricingItemDelegate};
    for (int i = 0; i < 3; ++i) {
        if (!eventHandlers[i])
            eventHandlers[i] = VYNDBEventHandlerFactory::createEventHandler(model(), this,
                                                                            VYNDBEventHandlerFactory::Pricing, types[i]);
    }
}

void VYNPricingItemDelegate::unRegisterEventHandler()
{
    for (VYNDBEventHandler *&handler : eventHandlers) {
        delete handler;
        handler = nullptr;
    }
}

void VYNPricingItemDelegate::loadRelationMap()
{
    if (!relationTable)
        return;
    const IVYNRecordList rows = relationTable->createRecordList(VYNSqlCondition(), false);
    for (const IVYNRecordPtr &row : rows)
        updateRelationCache(row, true);
}

void VYNPricingItemDelegate::updateRelationCache(const IVYNRecordPtr &record, bool add)
{
    if (!record)
        return;
    if (!add) {
        relationCache.remove(record->asInteger(QStringLiteral("BillItemID"), true));
        return;
    }
    const int pricingItemId = record->asInteger(QStringLiteral("PricingItemID"), true);
    if (pricingItemId < 1)
        return;
    const int billItemId = record->asInteger(QStringLiteral("BillItemID"), true);
    if (billItemId > 0)
        relationCache.insert(billItemId, pricingItemId);
}

void VYNPricingItemDelegate::updatePriceItemCache(const IVYNRecordPtr &record, bool add)
{
    if (!record)
        return;
    if (!add && priceItemCache.contains(record->id())) {
        priceItemCache.remove(record->id());
        return;
    }
    if (!isPriceItemLine(record))
        return;
    const int parentId = record->asInteger(QStringLiteral("ItemPID"), true);
    const int type = record->asInteger(QStringLiteral("ItemType"), true);
    if (add) {
        priceItemCache[parentId].insert(type, record);
        return;
    }
    const auto entry = priceItemCache.find(parentId);
    if (entry != priceItemCache.end())
        entry->remove(type);
}

IVYNRecordPtr VYNPricingItemDelegate::cachedPricingItemOfBillItem(const IVYNRecordPtr &billItem)
{
    if (!billItem || !pricingItemTable)
        return IVYNRecordPtr();
    const int billItemId = billItem->id();
    int pricingItemId = relationCache.value(billItemId, 0);
    // An entry outlives a relation row that changed its bill item or lost its
    // pricing item; the relation table decides.
    if (relationTable) {
        bool confirmed = false;
        if (pricingItemId > 0) {
            const IVYNRecordList rows = relationTable->createRecordList(
                VYNSqlCondition(QStringLiteral("BillItemID"), QVariant(billItemId)), false);
            for (const IVYNRecordPtr &row : rows)
                confirmed = confirmed || intOf(row, QStringLiteral("PricingItemID")) == pricingItemId;
        }
        if (!confirmed) {
            const IVYNRecordPtr row =
                relationTable->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), QVariant(billItemId)));
            pricingItemId = intOf(row, QStringLiteral("PricingItemID"));
            if (pricingItemId > 0)
                relationCache.insert(billItemId, pricingItemId);
            else
                relationCache.remove(billItemId);
        }
    }
    return pricingItemId > 0 ? pricingItemTable->findByID(pricingItemId) : IVYNRecordPtr();
}

void VYNPricingItemDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        updateRelationCache(record, true);
    } else if (isSameName(name, kPricingItem)) {
        updatePriceItemCache(record, true);
        if (projectKind != 5)
            onPricingItemInserted(record);
    }
}

void VYNPricingItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        updateRelationCache(record, false);
    } else if (isSameName(name, kPricingItem)) {
        updatePriceItemCache(record, false);
        if (projectKind != 5)
            onPricingItemDeleted(record);
    }
}

void VYNPricingItemDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                     const QString &fieldName)
{
    const QString name = tableNameOf(record);
    if (isSameName(name, kRelation)) {
        if (isSameName(fieldName, QStringLiteral("BillItemID"))
            || isSameName(fieldName, QStringLiteral("PricingItemID")))
            updateRelationCache(record, true);
    } else if (isSameName(name, kPricingItem)) {
        if (projectKind != 5)
            onPricingItemFieldChanged(record, fieldName);
    }
}

void VYNPricingItemDelegate::clearField(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (record)
        record->setIsNull(fieldName);
}

bool VYNPricingItemDelegate::isUnlinkedItem(const IVYNRecordPtr &record)
{
    return record && record->isNull(QStringLiteral("RefPricingItemID")) && itemTypeOf(record) != 8;
}

bool VYNPricingItemDelegate::isFixProfitMode(const IVYNRecordPtr &record)
{
    return record && record->isNull(QStringLiteral("PctProfit"));
}

void VYNPricingItemDelegate::onPricingItemFieldChanged(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || isUpdateSuspended())
        return;
    if (fieldName == QLatin1String("Qty") || fieldName == QLatin1String("Wastage")) {
        clearField(record, QStringLiteral("AdjustQty"));
    } else if (fieldName == QLatin1String("Factor") || fieldName == QLatin1String("AdjustQty")
               || fieldName == QLatin1String("Rate")) {
        if (isUnlinkedItem(record) && pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(itemTypeOf(record)))
            && !isPriceItemLine(record)) {
            // The amount of an own resource line is rate x factor x quantity too:
            // its cached value must go before the mark-up is worked out again.
            if (IVYNTable *table = record->table())
                table->resetCalculatorFieldData(QStringList{QStringLiteral("AdjustAmount")}, IVYNRecordList{record});
            clearField(record, QStringLiteral("MarkupAmount"));
        } else {
            clearField(record, QStringLiteral("AdjustAmount"));
        }
    } else if (fieldName == QLatin1String("AdjustAmount")) {
        onAdjustAmountChanged(record);
    } else if (fieldName == QLatin1String("FixProfit") || fieldName == QLatin1String("PctProfit")) {
        onProfitChanged(record, fieldName);
    } else if (fieldName == QLatin1String("MarkupAmount")) {
        propagateRateChange(record);
    }
}

void VYNPricingItemDelegate::onAdjustAmountChanged(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (isFixProfitMode(record)) {
        clearField(record, QStringLiteral("PctProfit"));
        clearField(record, QStringLiteral("PctProfitExpr"));
    } else {
        clearField(record, QStringLiteral("FixProfit"));
        clearField(record, QStringLiteral("FixProfitExpr"));
    }
    clearField(record, QStringLiteral("MarkupAmount"));
}

void VYNPricingItemDelegate::onProfitChanged(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record)
        return;
    // A profit set to null leaves the other one alone, but the mark-up still changes.
    if (fieldName == QLatin1String("FixProfit")) {
        if (!record->isNull(QStringLiteral("FixProfit"))) {
            clearField(record, QStringLiteral("PctProfit"));
            clearField(record, QStringLiteral("PctProfitExpr"));
        }
    } else if (fieldName == QLatin1String("PctProfit")) {
        if (!record->isNull(QStringLiteral("PctProfit"))) {
            clearField(record, QStringLiteral("FixProfit"));
            clearField(record, QStringLiteral("FixProfitExpr"));
        }
    }
    clearField(record, QStringLiteral("MarkupAmount"));
}

void VYNPricingItemDelegate::onPricingItemInserted(const IVYNRecordPtr &record)
{
    if (record)
        propagateRateChange(record);
}

void VYNPricingItemDelegate::onPricingItemDeleted(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (linkKind(record) == 1) {
        const IVYNRecordPtr used = resolvedPricingItem(record);
        // A line without reference resolves to itself, which is gone already.
        if (used && used->id() != record->id() && itemFromOf(used) != 2 && referrersOfItemId(used->id()).isEmpty()) {
            if (batchDeleteActive && batchDeletedIds.contains(used->id()))
                return;
            deleteItem(used);
        }
    }
    if (!deletingBillItems())
        propagateRateChange(record);
}

void VYNPricingItemDelegate::beginReferenceRefresh()
{
    ++markupPropagationDepth;
}

void VYNPricingItemDelegate::endReferenceRefresh()
{
    --markupPropagationDepth;
}

bool VYNPricingItemDelegate::isRefreshingReferences() const
{
    return markupPropagationDepth > 0;
}

void VYNPricingItemDelegate::propagateRateChange(const IVYNRecordPtr &item)
{
    // A change that comes back to an item still passing it on went round a reference cycle.
    if (!item || propagating.contains(item->id()))
        return;
    propagating.insert(item->id());
    struct Done
    {
        QSet<int> &set;
        int id;
        ~Done() { set.remove(id); }
    } done{propagating, item->id()};
    const int kind = linkKind(item);
    if (kind == 1 || intOf(item, QStringLiteral("ItemFrom")) == 3) {
        if (const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID")))
            setFieldText(parent->findField(QStringLiteral("Rate")), QString());
        return;
    }
    if (kind == 2) {
        const IVYNRecordList users = itemsReferencing(item);
        if (users.isEmpty())
            return;
        beginReferenceRefresh();
        for (const IVYNRecordPtr &user : users) {
            if (user && intOf(user, QStringLiteral("ItemPID")) != item->id())
                setFieldText(user->findField(QStringLiteral("Rate")), QString());
        }
        endReferenceRefresh();
        return;
    }
    const IVYNRecordPtr billItem = billItemOf(item);
    if (!billItem)
        return;
    if (billItemUpdateDepth < 1) {
        IVYNBillItemDelegate *bills = billItemDelegate();
        if (!bills)
            return;
        IVYNSQLiteModelCommandCenter *commands = model() ? model()->commandCenter() : nullptr;
        bills->clearVirtualColumnRates(billItem, !(commands && commands->inUndoRedo()), true);
    } else if (!pendingBillItemIds.contains(billItem->id())) {
        pendingBillItemIds.insert(billItem->id());
        pendingBillItems.append(billItem);
    }
}

bool VYNPricingItemDelegate::hasChildItems(const IVYNRecordPtr &item)
{
    if (!item)
        return false;
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    IVYNTable *table = pricingTableOf(resolved);
    return resolved && table && !table->createRecordList(QStringLiteral("ItemPID"), resolved->id(), false).isEmpty();
}

IVYNRecordList VYNPricingItemDelegate::collectItemsToDelete(const IVYNRecordPtr &item)
{
    IVYNRecordList result;
    if (!item)
        return result;
    batchDeletedIds.insert(item->id());
    const int kind = linkKind(item);
    if (kind == 1) {
        const IVYNRecordPtr used = resolvedPricingItem(item);
        if (!used || used->id() == item->id() || itemFromOf(used) == 2)
            return result;
        bool unused = true;
        for (const IVYNRecordPtr &user : itemsReferencing(used))
            unused = unused && batchDeletedIds.contains(user->id());
        if (unused) {
            result.append(used);
            batchDeletedIds.insert(used->id());
        }
    } else if (kind == 0) {
        const IVYNRecordList children = item->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, false);
        result = children;
        for (const IVYNRecordPtr &child : children) {
            if (child && linkKind(child) != 0)
                result.append(collectItemsToDelete(child));
        }
    }
    return result;
}

void VYNPricingItemDelegate::beginBatchDelete()
{
    if (batchDeleteDepth == 0) {
        queuedDeletions.clear();
        batchDeletedIds.clear();
    }
    ++batchDeleteDepth;
    batchDeleteActive = true;
}

bool VYNPricingItemDelegate::endBatchDelete()
{
    if (batchDeleteDepth > 1) {
        --batchDeleteDepth;
        return true;
    }
    batchDeleteDepth = 0;
    beginRateRefreshBatch();
    QSet<int> removedIds;
    // Deletions requested while the rows go (by the hooks) are made in further rounds.
    while (!queuedDeletions.isEmpty() && pricingItemTable) {
        const IVYNRecordList requests = queuedDeletions;
        queuedDeletions.clear();
        IVYNRecordList doomed;
        QSet<int> taken;
        const auto take = [&](const IVYNRecordPtr &record) {
            if (!record || removedIds.contains(record->id()) || taken.contains(record->id())
                || !pricingItemTable->findByID(record->id()))
                return false;
            taken.insert(record->id());
            doomed.append(record);
            return true;
        };
        IVYNRecordList requested;
        for (const IVYNRecordPtr &request : requests) {
            if (take(request))
                requested.append(request);
        }
        for (const IVYNRecordPtr &request : qAsConst(requested)) {
            for (const IVYNRecordPtr &closure : collectItemsToDelete(request))
                take(closure);
        }
        if (doomed.isEmpty())
            continue;
        for (const IVYNRecordPtr &record : qAsConst(doomed))
            removedIds.insert(record->id());
        try {
            pricingItemTable->removeRecords(doomed);
        } catch (const VYNModelException &error) {
            VYN_LOG_ERROR(QStringLiteral("Pricing items could not be deleted: %1").arg(error.getMessage()));
        }
        if (!deletingBillItems()) {
            for (const IVYNRecordPtr &record : qAsConst(doomed))
                propagateRateChange(record);
        }
    }
    endRateRefreshBatch();
    batchDeleteActive = false;
    queuedDeletions.clear();
    batchDeletedIds.clear();
    return true;
}

bool VYNPricingItemDelegate::isCollectingDeletes()
{
    return batchDeleteActive;
}

void VYNPricingItemDelegate::beginRateRefreshBatch()
{
    if (billItemUpdateDepth == 0) {
        pendingBillItems.clear();
        pendingBillItemIds.clear();
    }
    ++billItemUpdateDepth;
}

void VYNPricingItemDelegate::endRateRefreshBatch()
{
    // An end without its begin is ignored, so later batches still refresh.
    if (billItemUpdateDepth <= 0)
        return;
    if (--billItemUpdateDepth != 0)
        return;
    IVYNBillItemDelegate *bills = billItemDelegate();
    if (!bills)
        return;
    bills->beginAmountBatch();
    for (const IVYNRecordPtr &billItem : qAsConst(pendingBillItems))
        bills->clearVirtualColumnRates(billItem, false, true);
    bills->endAmountBatch();
}

int VYNPricingItemDelegate::beginSuspendUpdates()
{
    return ++suspendUpdatesDepth;
}

int VYNPricingItemDelegate::endSuspendUpdates()
{
    return --suspendUpdatesDepth;
}

bool VYNPricingItemDelegate::isUpdateSuspended()
{
    return suspendUpdatesDepth > 0;
}

bool VYNPricingItemDelegate::takeLastRateNegative()
{
    const double value = lastRateText.toDouble();
    lastRateText.clear();
    return value < 0;
}

int VYNPricingItemDelegate::floatFormatingTypeOfField(const QString &field)
{
    static const QList<QPair<QString, int>> types{
        {QStringLiteral("Qty"), 8},        {QStringLiteral("Wastage"), 9},       {QStringLiteral("AdjustQty"), 10},
        {QStringLiteral("Factor"), 11},    {QStringLiteral("AdjustAmount"), 12}, {QStringLiteral("PctProfit"), 14},
        {QStringLiteral("FixProfit"), 15}, {QStringLiteral("MarkupAmount"), 16}, {QStringLiteral("Rate"), 19}};
    for (const auto &entry : types) {
        if (isSameName(entry.first, field))
            return entry.second;
    }
    return -1;
}

QString VYNPricingItemDelegate::valueFieldOfType(int type)
{
    switch (type) {
    case 8:
        return QStringLiteral("Qty");
    case 9:
        return QStringLiteral("Wastage");
    case 10:
        return QStringLiteral("AdjustQty");
    case 11:
        return QStringLiteral("Factor");
    case 12:
        return QStringLiteral("AdjustAmount");
    case 14:
        return QStringLiteral("PctProfit");
    case 15:
        return QStringLiteral("FixProfit");
    case 16:
        return QStringLiteral("MarkupAmount");
    case 19:
        return QStringLiteral("Rate");
    default:
        return QString();
    }
}

QString VYNPricingItemDelegate::floatFormatingFieldName(floatformating::VYNItemType type)
{
    return valueFieldOfType(type);
}

VYNFloatFormating VYNPricingItemDelegate::floatFormatingOf(floatformating::VYNItemType type,
                                                           const IVYNRecordPtr &record)
{
    VYNFloatFormating formating = VYNProjectDelegate::floatFormatingOf(type, record);
    const QString field = valueFieldOfType(type);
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
        clearField(item, QStringLiteral("AdjustQty"));
        break;
    case 10:
    case 11:
    case 19:
        clearField(item, QStringLiteral("AdjustAmount"));
        break;
    case 12:
        onAdjustAmountChanged(item);
        break;
    case 14:
        onProfitChanged(item, QStringLiteral("PctProfit"));
        break;
    case 15:
        onProfitChanged(item, QStringLiteral("FixProfit"));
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
        for (IVYNTable *table : {pricingItemTable, baseItems, billItems}) {
            if (table)
                table->resetCalculatorFieldData(QString());
        }
        if (IVYNBillItemDelegate *bills = billItemDelegate())
            bills->removeAmountExpandColumnCache(-1, 0);
        return true;
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Calculated values could not be reset: %1").arg(error.getMessage()));
    } catch (...) {
        VYN_LOG_ERROR(QStringLiteral("Calculated values could not be reset"));
    }
    return false;
}

double VYNPricingItemDelegate::unroundedValue(const IVYNRecordPtr &record, const QString &field)
{
    return strToFloatDef(variantToString(rawValue(record, field, QString())), 0);
}

double VYNPricingItemDelegate::roundedOperand(const IVYNRecordPtr &record, const QString &field, int type)
{
    return roundValue(floatformating::VYNItemType(type), record, unroundedValue(record, field));
}

double VYNPricingItemDelegate::roundedQty(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Qty"), 8);
}

double VYNPricingItemDelegate::roundedWastage(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Wastage"), 9);
}

double VYNPricingItemDelegate::roundedAdjustQty(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("AdjustQty"), 10);
}

double VYNPricingItemDelegate::roundedFactor(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Factor"), 11);
}

double VYNPricingItemDelegate::roundedAdjustAmount(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("AdjustAmount"), 12);
}

double VYNPricingItemDelegate::roundedRate(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Rate"), 19);
}

double VYNPricingItemDelegate::roundedPctProfit(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("PctProfit"), 14);
}

double VYNPricingItemDelegate::roundedFixProfit(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("FixProfit"), 15);
}

double VYNPricingItemDelegate::roundedMarkupAmount(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("MarkupAmount"), 16);
}

QVariant VYNPricingItemDelegate::calculateFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || !isFieldApplicable(record, fieldName))
        return QVariant();
    const QPair<int, QString> key(record->id(), fieldName);
    // A reference cycle would ask for the value being worked out: it counts as 0 there.
    if (calculating.contains(key))
        return QVariant(0.0);
    calculating.insert(key);
    struct Done
    {
        QSet<QPair<int, QString>> &running;
        QPair<int, QString> key;
        ~Done() { running.remove(key); }
    } done{calculating, key};
    if (fieldName == QLatin1String("AdjustQty"))
        return QVariant(calcAdjustQty(record));
    if (fieldName == QLatin1String("Rate"))
        return QVariant(calcRate(record));
    if (fieldName == QLatin1String("AdjustAmount"))
        return QVariant(calcAdjustAmount(record));
    if (fieldName == QLatin1String("PctProfit"))
        return QVariant(calcPctProfit(record));
    if (fieldName == QLatin1String("FixProfit"))
        return QVariant(calcFixProfit(record));
    if (fieldName == QLatin1String("MarkupAmount"))
        return QVariant(calcMarkupAmount(record));
    return QVariant();
}

double VYNPricingItemDelegate::calcAdjustQty(const IVYNRecordPtr &record)
{
    return roundedQty(record) * (1 + roundedWastage(record) / 100);
}

double VYNPricingItemDelegate::calcAdjustAmount(const IVYNRecordPtr &record)
{
    const int type = itemTypeOf(record);
    double rate = 0;
    double factor = 0;
    if (isUnlinkedItem(record)
        && (type == 1
            || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && compositeBuildUpState(record) == 2))) {
        rate = unroundedValue(record, QStringLiteral("Rate"));
        factor = unroundedValue(record, QStringLiteral("Factor"));
    } else {
        rate = roundedRate(record);
        factor = roundedFactor(record);
    }
    double amount = rate * factor;
    if (type != 1 && !sameValue(0, amount, 1e-12))
        amount *= roundedAdjustQty(record);
    return amount;
}

double VYNPricingItemDelegate::calcMarkupAmount(const IVYNRecordPtr &record)
{
    const int type = itemTypeOf(record);
    if (type == 0) {
        double sum = 0;
        const IVYNRecordList children = record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
        for (const IVYNRecordPtr &child : children)
            sum += roundedMarkupAmount(child);
        return sum;
    }
    double amount = roundedAdjustAmount(record);
    if (type == 1) {
        if (record->isNull(QStringLiteral("RefPricingItemID"))) {
            if (unitRateBuildUpState(record) == 2)
                amount = unroundedValue(record, QStringLiteral("AdjustAmount"));
        } else {
            const IVYNRecordPtr used = resolvedPricingItem(record);
            const int state = unitRateBuildUpState(used);
            if (used && (state == 0 || state == 1))
                return amount;
        }
    }
    if (isFixProfitMode(record))
        amount += roundedFixProfit(record);
    else
        amount *= 1 + roundedPctProfit(record) / 100;
    return amount;
}

double VYNPricingItemDelegate::calcPctProfit(const IVYNRecordPtr &record)
{
    // With neither profit stored each takes the other as 0.
    const bool bothNull = record->isNull(QStringLiteral("FixProfit")) && record->isNull(QStringLiteral("PctProfit"));
    const double fixed = bothNull ? 0 : roundedFixProfit(record);
    const double amount = roundedAdjustAmount(record);
    return sameValue(0, amount, 1e-12) ? 0 : fixed / amount * 100;
}

double VYNPricingItemDelegate::calcFixProfit(const IVYNRecordPtr &record)
{
    const bool bothNull = record->isNull(QStringLiteral("FixProfit")) && record->isNull(QStringLiteral("PctProfit"));
    if (bothNull)
        return 0;
    return roundedAdjustAmount(record) * roundedPctProfit(record) / 100;
}

double VYNPricingItemDelegate::calcRate(const IVYNRecordPtr &record)
{
    const int type = itemTypeOf(record);
    const bool composite = pricingitem::isComposite(pricingitem::VYNItemType(type));
    if (linkKind(record) == 1) {
        const IVYNRecordPtr used = record->masterRecord(QStringLiteral("RefPricingItemID"));
        if (!used)
            return 0;
        if (type == 1)
            return unroundedValue(used, QStringLiteral("MarkupAmount"));
        if (composite)
            return unroundedValue(used, QStringLiteral("AdjustAmount"));
        return used->asDouble(QStringLiteral("Rate"));
    }
    if (type == 0)
        return 0;
    if (type == 1) {
        const int state = unitRateBuildUpState(record);
        if (state != 0) {
            double sum = 0;
            const IVYNRecordList children =
                record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
            for (const IVYNRecordPtr &child : children)
                sum += state == 1 ? roundedAdjustAmount(child) : roundedMarkupAmount(child);
            return sum;
        }
    }
    if (composite && resolvedPricingItem(record) && compositeBuildUpState(record) == 2) {
        double sum = 0;
        const IVYNRecordList children = record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
        for (const IVYNRecordPtr &child : children)
            sum += roundedAdjustAmount(child);
        return sum;
    }
    if (const IVYNRecordPtr base = basePricingItemOf(record))
        return base->asDouble(QStringLiteral("MarkUpRate"));
    if (!record->isNull(QStringLiteral("LinkID"))) {
        IVYNProjectDelegates *registry = projectDelegatesInterface();
        IVYNETenderDelegate *tenders = registry ? registry->eTenderDelegate() : nullptr;
        const IVYNRecordPtr cell =
            tenders ? tenders->getXlsTenderCellDetail(intOf(record, QStringLiteral("LinkID"))) : IVYNRecordPtr();
        // Read in double precision: a rate keeps every digit of its cell.
        if (cell)
            return strToFloatDef(cell->asString(QStringLiteral("Value")).trimmed(), 0);
    }
    return record->isNull(QStringLiteral("Rate")) ? 0 : record->asDouble(QStringLiteral("Rate"));
}

#include "VYNAmountExpandColDetailData.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNSqlCondition.h"
#include "vynrecordtable.h"

using vynrecordtable::tableNameOf;

namespace {

// "BEExpandColumn" item types, numbered as the business delegates' beexpandcolumn::VYNItemType.
constexpr int kQuantityColumn = 0;
constexpr int kTotalColumn = 1;
constexpr int kRateColumn = 2;
constexpr int kCustomColumn = 3;
constexpr int kContractorQuantityColumn = 8;
constexpr int kContractorTotalColumn = 9;

// Summary-row details ("BSExpandColumnDetail") are delivered too, but they carry no bill item: the cache is
// keyed by bill items, so they drop nothing.
bool isDetailTable(const QString &table)
{
    return table == QLatin1String("BEExpandColumnDetail");
}

} // namespace

VYNAmountExpandColDetailData::VYNAmountExpandColDetailData(IVYNSQLiteModel *model, int valueType)
    : m_model(model)
    , m_valueType(valueType)
{
    registerEventHandler();
}

VYNAmountExpandColDetailData::~VYNAmountExpandColDetailData()
{
    unRegisterEventHandler();
    clear();
}

void VYNAmountExpandColDetailData::registerEventHandler()
{
    m_billItemHandler.reset(VYNDBEventHandlerFactory::createEventHandler(
        m_model, this, VYNDBEventHandlerFactory::Cache, VYNDBEventHandlerFactory::AmountExpandColValues));
    m_expandColumnHandler.reset(VYNDBEventHandlerFactory::createEventHandler(
        m_model, this, VYNDBEventHandlerFactory::Cache, VYNDBEventHandlerFactory::AmountExpandColDetailData));
}

void VYNAmountExpandColDetailData::unRegisterEventHandler()
{
    m_billItemHandler.reset();
    m_expandColumnHandler.reset();
}

void VYNAmountExpandColDetailData::clear()
{
    m_values.clear();
}

double VYNAmountExpandColDetailData::getValue(int valueType, int expandColumnId, int billItemId,
                                              std::function<double()> compute)
{
    // Values of two kinds never mix.
    if (valueType != m_valueType) {
        m_values.clear();
        m_valueType = valueType;
    }
    QHash<int, double> &column = m_values[expandColumnId];
    const auto cached = column.constFind(billItemId);
    if (cached != column.constEnd())
        return cached.value();
    const double value = compute ? compute() : 0.0;
    // compute may have dropped entries meanwhile; look the column up again.
    m_values[expandColumnId].insert(billItemId, value);
    return value;
}

bool VYNAmountExpandColDetailData::hasValue(int expandColumnId, int billItemId) const
{
    const auto column = m_values.constFind(expandColumnId);
    return column != m_values.constEnd() && column->contains(billItemId);
}

void VYNAmountExpandColDetailData::removeAmountExpandColCache(const std::shared_ptr<IVYNRecord> &billItem)
{
    if (!billItem)
        return;
    const int id = billItem->id();
    for (auto column = m_values.begin(); column != m_values.end(); ++column)
        column->remove(id);
}

void VYNAmountExpandColDetailData::removeAmountExpandColCache(int expandColumnId, int billItemId)
{
    const auto column = m_values.find(expandColumnId);
    if (column != m_values.end())
        column->remove(billItemId);
}

void VYNAmountExpandColDetailData::removeAmountExpandColCache(int expandColumnId)
{
    m_values.remove(expandColumnId);
}

void VYNAmountExpandColDetailData::removeAmountExpandColCacheByBill(const std::shared_ptr<IVYNRecord> &billElement)
{
    if (!billElement || !m_model)
        return;
    IVYNTable *columns = m_model->findTable(QStringLiteral("BEExpandColumn"));
    if (!columns)
        return;
    VYNSqlCondition types;
    bool first = true;
    for (int type : {kQuantityColumn, kRateColumn, kTotalColumn, kCustomColumn, kContractorQuantityColumn,
                     kContractorTotalColumn}) {
        const VYNSqlCondition one(QStringLiteral("ItemType"), type);
        types = first ? one : (types | one);
        first = false;
    }
    const VYNSqlCondition condition = VYNSqlCondition(QStringLiteral("BillElementID"), billElement->id()) & types;
    for (const std::shared_ptr<IVYNRecord> &column : columns->createRecordList(condition, true))
        removeAmountExpandColCache(column->id());
}

bool VYNAmountExpandColDetailData::inUndoRedo() const
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->undoRedoState() != None;
}

void VYNAmountExpandColDetailData::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!record || tableNameOf(record) != QLatin1String("BEExpandColumn"))
        return;
    const bool restoredRateColumn =
        inUndoRedo() && record->asInteger(QStringLiteral("ItemType"), true) == kRateColumn;
    if (restoredRateColumn || !record->asString(QStringLiteral("Formula")).isEmpty())
        removeAmountExpandColCacheByBill(record->masterRecord(QStringLiteral("BillElementID")));
}

void VYNAmountExpandColDetailData::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isDetailTable(table))
        removeAmountExpandColCache(record->asInteger(QStringLiteral("ExpandColumnID"), true),
                                   record->asInteger(QStringLiteral("BillItemID"), true));
    else if (table == QLatin1String("BEExpandColumn"))
        removeAmountExpandColCacheByBill(record->masterRecord(QStringLiteral("BillElementID")));
}

void VYNAmountExpandColDetailData::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                           const QString &fieldName)
{
    const QString table = tableNameOf(record);
    if (table == QLatin1String("BEExpandColumn")) {
        if (fieldName == QLatin1String("Formula"))
            removeAmountExpandColCacheByBill(record->masterRecord(QStringLiteral("BillElementID")));
    } else if (isDetailTable(table)) {
        removeAmountExpandColCache(record->asInteger(QStringLiteral("ExpandColumnID"), true),
                                   record->asInteger(QStringLiteral("BillItemID"), true));
    }
}

void VYNAmountExpandColDetailData::doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                                 const QStringList &fieldNames)
{
    Q_UNUSED(fieldNames)
    if (!record || !inUndoRedo())
        return;
    if (tableNameOf(record) == QLatin1String("ContractBillItem"))
        removeAmountExpandColCache(record->masterRecord(QStringLiteral("BillItemID")));
    else
        removeAmountExpandColCache(record);
}

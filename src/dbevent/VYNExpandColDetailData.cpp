#include "VYNExpandColDetailData.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNBillItemData.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNSqlCondition.h"
#include "vynappswitch.h"
#include "vynrecordtable.h"

#include <QCoreApplication>

using vynrecordtable::tableNameOf;

namespace {

const QString kValue = QStringLiteral("Value");
const QString kValueExpr = QStringLiteral("ValueExpr");
const QString kRate = QStringLiteral("Rate");
const QString kRateExpr = QStringLiteral("RateExpr");

// Expand column types, numbered as the business delegates' beexpandcolumn::VYNItemType.
constexpr int kQuantityColumn = 0;
constexpr int kTotalColumn = 1;

// "RateType" values, numbered as the business delegates' billitem::VYNRateType.
constexpr int kRateOnly = 1;
constexpr int kAmountOnly = 2;
constexpr int kProvisionalPrice = 6;

bool isKeyField(const QString &fieldName)
{
    return fieldName == QLatin1String("ExpandColumnID") || fieldName == QLatin1String("BillItemID")
           || fieldName == QLatin1String("BillSummaryItemID");
}

bool batchExpandColumn()
{
    return vynappswitch::isOn(vynappswitch::BatchExpandColumn);
}

} // namespace

VYNExpandColDetailData::VYNExpandColDetailData(IVYNSQLiteModel *model, VYNBillItemData *billItemData)
    : m_model(model)
    , m_billItemData(billItemData)
{
    init();
    registerEventHandler();
}

VYNExpandColDetailData::~VYNExpandColDetailData()
{
    unRegisterEventHandler();
    m_details.clear();
    // What an open interception noted is dropped, not applied.
    m_pending.clear();
}

void VYNExpandColDetailData::registerEventHandler()
{
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(m_model, this, VYNDBEventHandlerFactory::Cache,
                                                                 VYNDBEventHandlerFactory::ExpandColDetailData));
}

void VYNExpandColDetailData::unRegisterEventHandler()
{
    m_handler.reset();
}

void VYNExpandColDetailData::init()
{
    if (!m_model)
        return;
    for (const char *name : {"BEExpandColumnDetail", "BSExpandColumnDetail", "BERateExpandColumnDetail",
                             "BECustomExpandColumnDetail"}) {
        IVYNTable *table = m_model->findTable(QLatin1String(name));
        if (!table)
            continue;
        for (const std::shared_ptr<IVYNRecord> &detail : table->createRecordList(VYNSqlCondition(), false))
            updateExpandColDetailRecordCache(detail, true);
    }
}

void VYNExpandColDetailData::clear()
{
    m_details.clear();
}

void VYNExpandColDetailData::initGetExpandTypeFunction(ExpandTypeFunction function)
{
    m_expandTypeFunction = std::move(function);
}

void VYNExpandColDetailData::initCanInputValueFunction(CanInputValueFunction function)
{
    m_canInputValueFunction = std::move(function);
}

std::shared_ptr<IVYNRecord> VYNExpandColDetailData::getExpandColDetail(int billItemId, int expandColumnId) const
{
    const auto column = m_details.constFind(expandColumnId);
    if (column == m_details.constEnd())
        return nullptr;
    return column->value(billItemId);
}

void VYNExpandColDetailData::updateExpandColDetailRecordCache(const std::shared_ptr<IVYNRecord> &detail, bool add)
{
    if (!detail)
        return;
    const int columnId = detail->asInteger(QStringLiteral("ExpandColumnID"), true);
    const int itemId = tableNameOf(detail) == QLatin1String("BSExpandColumnDetail")
                           ? detail->asInteger(QStringLiteral("BillSummaryItemID"), true)
                           : detail->asInteger(QStringLiteral("BillItemID"), true);
    if (add) {
        m_details[columnId].insert(itemId, detail);
        return;
    }
    const auto column = m_details.find(columnId);
    // Only the entry of this very record goes: another detail may hold the key meanwhile.
    if (column != m_details.end() && column->value(itemId) == detail)
        column->remove(itemId);
}

bool VYNExpandColDetailData::inUndoRedo() const
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->undoRedoState() != None;
}

int VYNExpandColDetailData::expandType(int expandColumnId) const
{
    return m_expandTypeFunction ? m_expandTypeFunction(expandColumnId) : -1;
}

std::shared_ptr<IVYNRecord> VYNExpandColDetailData::expandColumn(int expandColumnId) const
{
    IVYNTable *columns = m_model ? m_model->findTable(QStringLiteral("BEExpandColumn")) : nullptr;
    return columns ? columns->findByID(expandColumnId) : nullptr;
}

bool VYNExpandColDetailData::needCalcBillItem(const std::shared_ptr<IVYNRecord> &billItem) const
{
    return !m_billItemData || m_billItemData->needCalcBillItem(billItem);
}

bool VYNExpandColDetailData::needCalcField(const std::shared_ptr<IVYNRecord> &billItem, const QString &fieldName) const
{
    return !m_billItemData || m_billItemData->needCalcField(billItem, fieldName);
}

void VYNExpandColDetailData::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    updateExpandColDetailRecordCache(record, true);
    if (!record || inUndoRedo())
        return;
    const QString table = tableNameOf(record);
    if (table == QLatin1String("BERateExpandColumnDetail")) {
        afterInsertRateDetail(record);
    } else if (table == QLatin1String("BEExpandColumnDetail")) {
        const int columnId = record->asInteger(QStringLiteral("ExpandColumnID"), true);
        if (expandColumn(columnId) && m_expandTypeFunction && expandType(columnId) == kQuantityColumn)
            afterInsertQtyDetail(record);
    }
}

void VYNExpandColDetailData::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    updateExpandColDetailRecordCache(record, false);
    if (!record || inUndoRedo())
        return;
    const bool batch = batchExpandColumn();
    const QString table = tableNameOf(record);
    if (table == QLatin1String("BERateExpandColumnDetail")) {
        if (!batch)
            afterDeleteRateDetail(record);
    } else if (table == QLatin1String("BEExpandColumnDetail")) {
        const int type = expandType(record->asInteger(QStringLiteral("ExpandColumnID"), true));
        if (type == kQuantityColumn)
            afterDeleteQtyDetail(record, batch);
        else if (type == kTotalColumn)
            afterDeleteAmountDetail(record);
    }
}

void VYNExpandColDetailData::doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                      const QString &fieldName, QVariant newValue, bool &accept)
{
    Q_UNUSED(newValue)
    Q_UNUSED(accept)
    if (isKeyField(fieldName))
        updateExpandColDetailRecordCache(record, false);
}

void VYNExpandColDetailData::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                     const QString &fieldName)
{
    if (!isKeyField(fieldName))
        return;
    updateExpandColDetailRecordCache(record, true);
    setDetailValueIsNullIfHasFormula(record);
}

void VYNExpandColDetailData::afterInsertRateDetail(std::shared_ptr<IVYNRecord> detail)
{
    const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem || !needCalcField(billItem, kRate)
        || billItem->asInteger(QStringLiteral("RateType"), true) == kProvisionalPrice)
        return;
    doNotifyBillItemChange(billItem, kRate);
    doNotifyBillItemChange(billItem, kRateExpr);
}

void VYNExpandColDetailData::afterInsertQtyDetail(std::shared_ptr<IVYNRecord> detail)
{
    const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem || !needCalcField(billItem, QStringLiteral("Qty")))
        return;
    doNotifyBillItemChange(billItem, QStringLiteral("QtyExpr"));
    doNotifyBillItemChange(billItem, QStringLiteral("Qty"));
    doNotifyBillItemChange(billItem, QStringLiteral("Amount"));
}

void VYNExpandColDetailData::afterDeleteRateDetail(std::shared_ptr<IVYNRecord> detail)
{
    const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem || !needCalcBillItem(billItem))
        return;
    doNotifyBillItemChange(billItem, kRate);
    doNotifyBillItemChange(billItem, kRateExpr);
}

void VYNExpandColDetailData::afterDeleteQtyDetail(std::shared_ptr<IVYNRecord> detail, bool batch)
{
    const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem || !needCalcBillItem(billItem))
        return;
    doNotifyBillItemChange(billItem, QStringLiteral("QtyExpr"));
    doNotifyBillItemChange(billItem, QStringLiteral("Qty"));
    if (!batch)
        doNotifyBillItemChange(billItem, QStringLiteral("Amount"));
}

void VYNExpandColDetailData::afterDeleteAmountDetail(std::shared_ptr<IVYNRecord> detail)
{
    const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem || !needCalcBillItem(billItem)
        || detail->asInteger(QStringLiteral("RateType"), true) != kAmountOnly)
        return;
    doNotifyBillItemChange(billItem, QStringLiteral("Amount"));
}

void VYNExpandColDetailData::doNotifyBillItemChange(const std::shared_ptr<IVYNRecord> &billItem,
                                                    const QString &fieldName)
{
    if (!billItem)
        return;
    if (isInterceptState()) {
        const QPair<std::shared_ptr<IVYNRecord>, QString> entry(billItem, fieldName);
        // A field noted twice is reset once, in the place of its last note.
        m_pending.removeAll(entry);
        m_pending.append(entry);
        return;
    }
    billItem->setIsNull(fieldName);
}

void VYNExpandColDetailData::doDelayCalc()
{
    // Taken out first: the resets raise events that may note again, and those run at once.
    const QList<QPair<std::shared_ptr<IVYNRecord>, QString>> pending = m_pending;
    m_pending.clear();
    for (const auto &entry : pending)
        entry.first->setIsNull(entry.second);
}

void VYNExpandColDetailData::setDetailValueIsNullIfHasFormula(const std::shared_ptr<IVYNRecord> &detail)
{
    if (!detail)
        return;
    const std::shared_ptr<IVYNRecord> column = detail->masterRecord(QStringLiteral("ExpandColumnID"));
    if (!column || column->asString(QStringLiteral("Formula")).isEmpty())
        return;
    const QString table = tableNameOf(detail);
    if (table == QLatin1String("BEExpandColumnDetail")) {
        const IVYNFieldPtr value = detail->findField(kValue);
        if (!value || value->dataIsNull())
            return;
        const std::shared_ptr<IVYNRecord> billItem = detail->masterRecord(QStringLiteral("BillItemID"));
        if (billItem && billItem->asInteger(QStringLiteral("RateType"), true) != kAmountOnly
            && detail->asInteger(QStringLiteral("RateType"), true) != kRateOnly) {
            detail->setIsNull(kValue);
            detail->setIsNull(kValueExpr);
        }
    } else if (table == QLatin1String("BERateExpandColumnDetail")) {
        const IVYNFieldPtr rate = detail->findField(kRate);
        if (rate && !rate->dataIsNull()) {
            detail->setIsNull(kRate);
            detail->setIsNull(kRateExpr);
        }
    }
}

QList<QPair<int, std::shared_ptr<IVYNRecord>>> VYNExpandColDetailData::detailsOfItem(int itemId) const
{
    // Collected first: the resets that callers make raise events that may change the index.
    QList<QPair<int, std::shared_ptr<IVYNRecord>>> details;
    for (auto column = m_details.constBegin(); column != m_details.constEnd(); ++column) {
        if (const std::shared_ptr<IVYNRecord> detail = column->value(itemId))
            details.append(qMakePair(column.key(), detail));
    }
    return details;
}

void VYNExpandColDetailData::reCalcDetailValue(const std::shared_ptr<IVYNRecord> &billItem)
{
    if (!billItem)
        return;
    for (const auto &entry : detailsOfItem(billItem->id())) {
        const std::shared_ptr<IVYNRecord> column = expandColumn(entry.first);
        if (!column || column->asString(QStringLiteral("Formula")).isEmpty())
            continue;
        const std::shared_ptr<IVYNRecord> &detail = entry.second;
        if (m_expandTypeFunction && expandType(entry.first) == kTotalColumn) {
            if (m_canInputValueFunction && !m_canInputValueFunction(billItem, column, detail)) {
                detail->setIsNull(kValue);
                detail->setIsNull(kValueExpr);
            }
            continue;
        }
        const QString table = tableNameOf(detail);
        if (table == QLatin1String("BEExpandColumnDetail")) {
            detail->setIsNull(kValue);
            detail->setIsNull(kValueExpr);
        } else if (table == QLatin1String("BERateExpandColumnDetail")) {
            detail->setIsNull(kRate);
            detail->setIsNull(kRateExpr);
        }
    }
}

void VYNExpandColDetailData::removeAmountExpandDetailCache(const std::shared_ptr<IVYNRecord> &billItem)
{
    if (!billItem || !m_expandTypeFunction)
        return;
    for (const auto &entry : detailsOfItem(billItem->id())) {
        if (expandType(entry.first) != kTotalColumn)
            continue;
        const std::shared_ptr<IVYNRecord> column = expandColumn(entry.first);
        if (m_canInputValueFunction && !m_canInputValueFunction(billItem, column, entry.second)) {
            entry.second->setIsNull(kValue);
            entry.second->setIsNull(kValueExpr);
        }
    }
}

void VYNExpandColDetailData::removeRateExpandDetailCache(const std::shared_ptr<IVYNRecord> &expandColumn)
{
    if (!expandColumn)
        return;
    const QList<std::shared_ptr<IVYNRecord>> details = m_details.value(expandColumn->id()).values();
    for (const std::shared_ptr<IVYNRecord> &detail : details) {
        if (!detail)
            continue;
        detail->setIsNull(kRate);
        detail->setIsNull(kRateExpr);
    }
}

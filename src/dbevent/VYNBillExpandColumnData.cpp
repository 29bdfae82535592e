#include "VYNBillExpandColumnData.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNBillData.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNSqlCondition.h"

namespace {

// The item type of the project's root "BillElement" (billelement::beRoot of the business delegates).
constexpr int kRootElement = 0;

} // namespace

VYNBillExpandColumnData::VYNBillExpandColumnData(IVYNSQLiteModel *model, VYNBillData *billData)
    : m_model(model)
    , m_billData(billData)
{
    registerEventHandler();
}

VYNBillExpandColumnData::~VYNBillExpandColumnData()
{
    m_columns.clear();
    unRegisterEventHandler();
}

void VYNBillExpandColumnData::registerEventHandler()
{
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(m_model, this, VYNDBEventHandlerFactory::Cache,
                                                                 VYNDBEventHandlerFactory::BillExpandColumnData));
}

void VYNBillExpandColumnData::unRegisterEventHandler()
{
    m_handler.reset();
}

QList<std::shared_ptr<IVYNRecord>> VYNBillExpandColumnData::getExpandColomnList(int billId, int itemType)
{
    auto bill = m_columns.find(billId);
    if (bill != m_columns.end()) {
        const auto cached = bill->constFind(itemType);
        if (cached != bill->constEnd())
            return cached.value();
    }
    IVYNTable *table = m_model ? m_model->findTable(QStringLiteral("BEExpandColumn")) : nullptr;
    if (!table)
        return {};
    const QList<std::shared_ptr<IVYNRecord>> columns = table->createRecordList(
        VYNSqlCondition(QStringLiteral("BillElementID"), billId) & VYNSqlCondition(QStringLiteral("ItemType"), itemType),
        true);
    m_columns[billId].insert(itemType, columns);
    return columns;
}

void VYNBillExpandColumnData::forgetColumn(const std::shared_ptr<IVYNRecord> &column)
{
    if (column)
        removeBillWithExpandColumnCache(column->masterRecord(QStringLiteral("BillElementID")));
}

void VYNBillExpandColumnData::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    forgetColumn(record);
}

void VYNBillExpandColumnData::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    forgetColumn(record);
}

void VYNBillExpandColumnData::removeBillWithExpandColumnCache(const std::shared_ptr<IVYNRecord> &element)
{
    if (!element)
        return;
    const std::shared_ptr<IVYNRecord> bill = m_billData ? m_billData->getBillRecord(element) : nullptr;
    if (bill)
        m_columns.remove(bill->id());
    // Columns kept on the project's root have no bill; their lists follow the root itself.
    else if (element->asInteger(QStringLiteral("ItemType"), true) == kRootElement)
        m_columns.remove(element->id());
}

#include "VYNBillItemPricingItemEventHandler.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "vynappswitch.h"
#include "vynschemanames.h"

#include <QCoreApplication>

namespace {

// The top item of a bill item's build-up (pricingitem::piPricingList of the business delegates).
constexpr int kPricingList = 0;

} // namespace

VYNBillItemPricingItemEventHandler::VYNBillItemPricingItemEventHandler(IVYNSQLiteModel *model,
                                                                       IVYNTableObserver *observer,
                                                                       VYNEventTypeFlags events,
                                                                       VYNEventHandlerType kind, QSet<QString> tables)
    : VYNDBEventHandler(model, observer, events, kind, std::move(tables))
    , m_db(model)
{
}

void VYNBillItemPricingItemEventHandler::doSetSorCodeNull(const std::shared_ptr<IVYNRecord> &pricingItem)
{
    if (!pricingItem)
        return;
    const std::shared_ptr<IVYNRecord> billItem = pricingItem->masterRecord(QStringLiteral("BillItemID"));
    if (!billItem)
        return;
    if (const IVYNFieldPtr field = billItem->findField(QStringLiteral("SORCode")))
        field->setIsNull();
}

void VYNBillItemPricingItemEventHandler::setSorCodeNull(const std::shared_ptr<IVYNRecord> &pricingItem)
{
    if (!pricingItem)
        return;
    if (pricingItem->asInteger(QStringLiteral("ItemType"), true) == kPricingList) {
        doSetSorCodeNull(pricingItem);
        return;
    }
    if (!pricingItem->asString(QStringLiteral("RefPricingItemID")).isEmpty()) {
        const std::shared_ptr<IVYNRecord> parent = pricingItem->masterRecord(QStringLiteral("ItemPID"));
        if (parent && parent->asInteger(QStringLiteral("ItemType"), true) == kPricingList)
            doSetSorCodeNull(parent);
    }
}

void VYNBillItemPricingItemEventHandler::AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    setSorCodeNull(record);
}

void VYNBillItemPricingItemEventHandler::AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    setSorCodeNull(record);
}

void VYNBillItemPricingItemEventHandler::AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                               const QString &fieldName)
{
    namespace field = vynfield::PricingItem;
    if (!record || fieldName != field::Code())
        return;
    if (vynappswitch::isOn(vynappswitch::BatchImportFromRL))
        return;
    IVYNTable *table = m_db ? m_db->findTable(vyntable::PricingItem()) : nullptr;
    if (!table)
        return;
    const QList<std::shared_ptr<IVYNRecord>> referring =
        table->findRecordsByCondition(VYNSqlCondition(field::RefPricingItemID(), record->id()));
    for (const std::shared_ptr<IVYNRecord> &item : referring) {
        const std::shared_ptr<IVYNRecord> parent = item ? item->masterRecord(field::ItemPID()) : nullptr;
        if (parent && parent->asInteger(field::ItemType(), true) == kPricingList)
            doSetSorCodeNull(parent);
    }
}

#include "VYNBillData.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"

#include <QSet>

namespace {

// Deeper than any real tree; stored data with a loop of parents ends here.
constexpr int kMaxDepth = 10000;

// "BillElement" item types, numbered as the business delegates' billelement::VYNItemType.
constexpr int kBill = 1;
constexpr int kPage = 3;
constexpr int kSubPage = 4;

} // namespace

VYNBillData::VYNBillData(IVYNSQLiteModel *model)
    : m_model(model)
{
    init();
    registerEventHandler();
}

VYNBillData::~VYNBillData()
{
    unRegisterEventHandler();
    m_bills.clear();
}

void VYNBillData::registerEventHandler()
{
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(m_model, this, VYNDBEventHandlerFactory::BillElement,
                                                                 VYNDBEventHandlerFactory::BillData));
}

void VYNBillData::unRegisterEventHandler()
{
    m_handler.reset();
}

void VYNBillData::init()
{
    IVYNTable *table = m_model ? m_model->findTable(QStringLiteral("BillElement")) : nullptr;
    if (!table)
        return;
    const int count = table->recordsCount();
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<IVYNRecord> record = table->getRecord(i);
        if (!record)
            continue;
        if (const std::shared_ptr<IVYNRecord> bill = getBillElementRecord(record, kBill))
            m_bills.insert(record->id(), bill);
    }
}

int VYNBillData::itemType(const std::shared_ptr<IVYNRecord> &record)
{
    if (!record)
        return -1;
    // Only the parent's stored type decides; a page under a sub-page reads 3 again.
    int type = record->asInteger(QStringLiteral("ItemType"), true);
    if (type != kPage)
        return type;
    QSet<int> seen{record->id()};
    std::shared_ptr<IVYNRecord> current = record;
    int depth = 0;
    // Walk up while the ancestors are pages; parity gives the answer.
    while (true) {
        const std::shared_ptr<IVYNRecord> parent = current->masterRecord(QStringLiteral("ItemPID"));
        if (!parent || parent->asInteger(QStringLiteral("ItemType"), true) != kPage || seen.contains(parent->id()))
            break;
        seen.insert(parent->id());
        current = parent;
        ++depth;
    }
    return depth % 2 == 1 ? kSubPage : kPage;
}

std::shared_ptr<IVYNRecord> VYNBillData::getBillElementRecord(const std::shared_ptr<IVYNRecord> &record, int type)
{
    std::shared_ptr<IVYNRecord> current = record;
    QSet<int> seen;
    for (int depth = 0; current && depth < kMaxDepth; ++depth) {
        const int t = itemType(current);
        if (t == type)
            return current;
        if (t < type || seen.contains(current->id()))
            return nullptr;
        seen.insert(current->id());
        IVYNTable *table = current->table();
        current = table ? table->findByID(current->asInteger(QStringLiteral("ItemPID"), true)) : nullptr;
    }
    return nullptr;
}

std::shared_ptr<IVYNRecord> VYNBillData::getBillRecord(const std::shared_ptr<IVYNRecord> &record)
{
    if (!record)
        return nullptr;
    const auto it = m_bills.constFind(record->id());
    if (it != m_bills.constEnd())
        return it.value();
    std::shared_ptr<IVYNRecord> bill = getBillElementRecord(record, kBill);
    if (bill)
        m_bills.insert(record->id(), bill);
    return bill;
}

void VYNBillData::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (!record || fieldName != QLatin1String("ItemPID"))
        return;
    const auto it = m_bills.constFind(record->id());
    if (it == m_bills.constEnd())
        return;
    const std::shared_ptr<IVYNRecord> oldBill = it.value();
    for (auto entry = m_bills.begin(); entry != m_bills.end();) {
        if (entry.value() == oldBill)
            entry = m_bills.erase(entry);
        else
            ++entry;
    }
}

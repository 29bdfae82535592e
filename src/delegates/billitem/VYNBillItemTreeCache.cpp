#include "VYNBillItemTreeCache.h"

#include "VYNDBEventHandler.h"
#include "vynnames.h"

using vynnames::isOneOf;

namespace {

// The fields the tree of bill items hangs on.
bool isTreeField(const QString &name)
{
    return isOneOf(name, {"ItemType", "ItemPID", "ItemID"});
}

} // namespace

VYNBillItemTreeCache::VYNBillItemTreeCache() = default;

VYNBillItemTreeCache::~VYNBillItemTreeCache() = default;

bool VYNBillItemTreeCache::listen(IVYNSQLiteModel *model)
{
    if (m_handler && m_model == model)
        return true;
    stop();
    if (!model)
        return false;
    // Heard also while the command centre undoes and redoes, when the delegate's own handler is not.
    IVYNTableObserver *observer = this;
    m_handler = std::make_unique<VYNDBEventHandler>(model, observer, AfterInsert | AfterDelete | AfterUpdate,
                                                    AlwaysHandler, QSet<QString>{QStringLiteral("BillItem")});
    m_model = model;
    return true;
}

void VYNBillItemTreeCache::stop()
{
    m_handler.reset();
    m_model = nullptr;
    clear();
}

bool VYNBillItemTreeCache::childKind(int id, int &kind) const
{
    const auto it = m_childKinds.constFind(id);
    if (it == m_childKinds.constEnd())
        return false;
    kind = it.value();
    return true;
}

void VYNBillItemTreeCache::keepChildKind(int id, int kind)
{
    if (m_handler)
        m_childKinds.insert(id, kind);
}

bool VYNBillItemTreeCache::billItemBelow(int id, bool &below) const
{
    const auto it = m_billItemBelow.constFind(id);
    if (it == m_billItemBelow.constEnd())
        return false;
    below = it.value();
    return true;
}

void VYNBillItemTreeCache::keepBillItemBelow(int id, bool below)
{
    if (m_handler)
        m_billItemBelow.insert(id, below);
}

void VYNBillItemTreeCache::clear()
{
    m_childKinds.clear();
    m_billItemBelow.clear();
}

void VYNBillItemTreeCache::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(record)
    clear();
}

void VYNBillItemTreeCache::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(record)
    clear();
}

void VYNBillItemTreeCache::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                   const QString &fieldName)
{
    Q_UNUSED(record)
    if (isTreeField(fieldName))
        clear();
}

void VYNBillItemTreeCache::doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                         const QStringList &fieldNames)
{
    Q_UNUSED(record)
    for (const QString &name : fieldNames) {
        if (isTreeField(name)) {
            clear();
            return;
        }
    }
}

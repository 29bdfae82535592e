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
    const auto it = m_answers.constFind(id);
    if (it == m_answers.constEnd() || it->childKind < 0)
        return false;
    kind = it->childKind;
    return true;
}

void VYNBillItemTreeCache::keepChildKind(int id, int kind)
{
    if (m_handler)
        m_answers[id].childKind = static_cast<qint8>(kind);
}

bool VYNBillItemTreeCache::billItemBelow(int id, bool &below) const
{
    const auto it = m_answers.constFind(id);
    if (it == m_answers.constEnd() || it->billItemBelow < 0)
        return false;
    below = it->billItemBelow != 0;
    return true;
}

void VYNBillItemTreeCache::keepBillItemBelow(int id, bool below)
{
    if (m_handler)
        m_answers[id].billItemBelow = below ? 1 : 0;
}

bool VYNBillItemTreeCache::childKindAndBelow(int id, int &kind, bool &below) const
{
    const auto it = m_answers.constFind(id);
    if (it == m_answers.constEnd() || it->childKind < 0 || it->billItemBelow < 0)
        return false;
    kind = it->childKind;
    below = it->billItemBelow != 0;
    return true;
}

void VYNBillItemTreeCache::clear()
{
    m_answers.clear();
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

#include "VYNFloatFormatingCache.h"

#include "VYNDBEventHandler.h"

VYNFloatFormatingCache::VYNFloatFormatingCache() = default;

VYNFloatFormatingCache::~VYNFloatFormatingCache() = default;

bool VYNFloatFormatingCache::listen(IVYNSQLiteModel *model)
{
    if (m_handler && m_model == model)
        return true;
    m_handler.reset();
    m_model = nullptr;
    clear();
    if (!model)
        return false;
    // Heard also while the command centre undoes and redoes.
    IVYNTableObserver *observer = this;
    m_handler = std::make_unique<VYNDBEventHandler>(model, observer, AfterInsert | AfterDelete | AfterUpdate,
                                                    AlwaysHandler, QSet<QString>{QStringLiteral("FloatFormating")});
    m_model = model;
    return true;
}

const VYNFloatFormating *VYNFloatFormatingCache::find(int type) const
{
    if (type < 0 || type >= TypeCount || !m_known[type])
        return nullptr;
    return &m_formatings[type];
}

void VYNFloatFormatingCache::keep(int type, const VYNFloatFormating &formating)
{
    if (!m_handler || type < 0 || type >= TypeCount)
        return;
    m_formatings[type] = formating;
    m_known[type] = true;
}

void VYNFloatFormatingCache::clear()
{
    m_known.fill(false);
}

void VYNFloatFormatingCache::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(record)
    clear();
}

void VYNFloatFormatingCache::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(record)
    clear();
}

void VYNFloatFormatingCache::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                     const QString &fieldName)
{
    Q_UNUSED(record)
    Q_UNUSED(fieldName)
    clear();
}

void VYNFloatFormatingCache::doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                           const QStringList &fieldNames)
{
    Q_UNUSED(record)
    Q_UNUSED(fieldNames)
    clear();
}

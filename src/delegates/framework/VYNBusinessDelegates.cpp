#include "VYNBusinessDelegates.h"

#include "VYNBusinessDelegate.h"

#include "VYNLog.h"

#include <memory>

VYNBusinessDelegates::VYNBusinessDelegates(IVYNSQLiteModel *model)
    : m_model(model)
{
}

VYNBusinessDelegates::~VYNBusinessDelegates()
{
    // QMap iterates in ascending key order.
    const QMap<int, VYNBusinessDelegate *> delegates = m_delegates;
    m_delegates.clear();
    for (VYNBusinessDelegate *delegate : delegates)
        delete delegate;
}

VYNBusinessDelegate *VYNBusinessDelegates::delegate(int id)
{
    const auto it = m_delegates.constFind(id);
    if (it != m_delegates.constEnd())
        return it.value();
    if (m_creating.contains(id)) {
        VYN_LOG_ERROR(QStringLiteral("Delegate %1 was requested while it is being made").arg(id));
        return nullptr;
    }
    m_creating.insert(id);
    struct Done {
        QSet<int> &creating;
        int id;
        ~Done() { creating.remove(id); }
    } done{m_creating, id};

    std::unique_ptr<VYNBusinessDelegate> created(createDelegate(id));
    if (!created)
        return nullptr;
    created->initDelegate();
    VYNBusinessDelegate *result = created.release();
    m_delegates.insert(id, result);
    return result;
}

IVYNSQLiteModel *VYNBusinessDelegates::model() const
{
    return m_model;
}

VYNBusinessDelegate *VYNBusinessDelegates::createDelegate(int id)
{
    Q_UNUSED(id)
    return new VYNBusinessDelegate(m_model, this);
}

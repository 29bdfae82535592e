#include "VYNSavepoint.h"

#include "VYNSQLiteModel.h"

#include <QSqlQuery>

VYNSavepoint::VYNSavepoint(VYNSQLiteModel *model)
    : m_model(model)
    , m_name(model->nextSavepointName())
{
    m_active = run(QStringLiteral("SAVEPOINT ") + m_name);
}

VYNSavepoint::~VYNSavepoint()
{
    if (m_active)
        rollback();
}

bool VYNSavepoint::release()
{
    if (!m_active)
        return false;
    m_active = false;
    return run(QStringLiteral("RELEASE ") + m_name);
}

void VYNSavepoint::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    run(QStringLiteral("ROLLBACK TO ") + m_name);
    run(QStringLiteral("RELEASE ") + m_name);
}

bool VYNSavepoint::run(const QString &sql)
{
    QSqlQuery query(m_model->getDatabase());
    return m_model->execQuery(query, sql);
}

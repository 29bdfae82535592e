#pragma once

#include "vynsqlite_global.h"

#include <QString>

class VYNSQLiteModel;

// One step of the record store as a unit in SQLite: a savepoint that is rolled
// back unless the step releases it. Works inside and outside a transaction.
class VYNSQLITE_EXPORT VYNSavepoint
{
public:
    explicit VYNSavepoint(VYNSQLiteModel *model);
    VYNSavepoint(const VYNSavepoint &) = delete;
    VYNSavepoint &operator=(const VYNSavepoint &) = delete;
    ~VYNSavepoint();

    bool isActive() const { return m_active; }
    // Keeps what the step wrote.
    bool release();
    // Takes back what the step wrote.
    void rollback();

private:
    bool run(const QString &sql);

    VYNSQLiteModel *m_model;
    QString m_name;
    bool m_active = false;
};

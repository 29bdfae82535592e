#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModel.h"

// A transaction that a call opens only when none is open, and then commits or
// rolls back itself; inside a caller's transaction it does nothing.
class VYNSQLITE_EXPORT VYNOwnTransaction
{
public:
    explicit VYNOwnTransaction(IVYNSQLiteModel *model)
        : m_model(model)
        , m_own(model && model->beginTransaction())
    {
    }
    VYNOwnTransaction(const VYNOwnTransaction &) = delete;
    VYNOwnTransaction &operator=(const VYNOwnTransaction &) = delete;
    ~VYNOwnTransaction() { rollback(); }

    bool isOwn() const { return m_own; }

    // A failed commit is rolled back.
    bool commit()
    {
        if (!m_own)
            return true;
        m_own = false;
        if (m_model->commit())
            return true;
        m_model->rollback();
        return false;
    }

    void rollback()
    {
        if (!m_own)
            return;
        m_own = false;
        m_model->rollback();
    }

private:
    IVYNSQLiteModel *m_model;
    bool m_own;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNFieldCalculator.h"

#include <QString>

#include <memory>

class IVYNProjectDelegates;

// Computes a calculated bill item, contract or expand-column field through the
// project's bill item delegate, looked up at every call so that a contract
// project's delegate serves it.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemFieldCalCulator : public IVYNFieldCalculator
{
public:
    VYNBillItemFieldCalCulator(IVYNProjectDelegates *projectDelegates, const QString &fieldName);
    VYNBillItemFieldCalCulator(const VYNBillItemFieldCalCulator &) = default;
    VYNBillItemFieldCalCulator &operator=(const VYNBillItemFieldCalCulator &) = default;
    ~VYNBillItemFieldCalCulator() override;

    // Invalid for a null row, a missing field or no bill item delegate.
    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;

    // The registry that installed it.
    IVYNProjectDelegates *projectDelegates() const { return m_projectDelegates; }

private:
    QString m_fieldName;
    IVYNProjectDelegates *m_projectDelegates;
};

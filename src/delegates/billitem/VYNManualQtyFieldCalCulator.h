#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNFieldCalculator.h"

#include <QString>

#include <memory>

class IVYNProjectDelegates;

// Computes "ManualQtyDetail"."Value" through the project's manual quantity
// delegate, looked up at every call.
class VYNBUSINESSDELEGATES_EXPORT VYNManualQtyFieldCalCulator : public IVYNFieldCalculator
{
public:
    VYNManualQtyFieldCalCulator(IVYNProjectDelegates *projectDelegates, const QString &fieldName);
    VYNManualQtyFieldCalCulator(const VYNManualQtyFieldCalCulator &) = default;
    VYNManualQtyFieldCalCulator &operator=(const VYNManualQtyFieldCalCulator &) = default;
    ~VYNManualQtyFieldCalCulator() override;

    // Invalid for a null row, a missing field or no manual quantity delegate.
    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;

    // The registry that installed it.
    IVYNProjectDelegates *projectDelegates() const { return m_projectDelegates; }

private:
    QString m_fieldName;
    IVYNProjectDelegates *m_projectDelegates;
};

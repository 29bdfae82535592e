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

private:
    QString m_fieldName;
    IVYNProjectDelegates *m_projectDelegates;
    // Set when the registry can tell when it is gone.
    std::weak_ptr<void> m_registryAlive;
    bool m_watchesRegistry = false;
};

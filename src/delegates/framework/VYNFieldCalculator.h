#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNFieldCalculator.h"

#include <QString>

class VYNBusinessDelegate;

// Base of the delegates' field calculators: the delegate that made it (not
// owned) and the calculated field it serves.
class VYNBUSINESSDELEGATES_EXPORT VYNFieldCalculator : public IVYNFieldCalculator
{
public:
    VYNFieldCalculator(VYNBusinessDelegate *owner, const QString &fieldName);
    ~VYNFieldCalculator() override;

    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override = 0;

    VYNBusinessDelegate *owner() const { return m_owner; }
    QString fieldName() const { return m_fieldName; }

protected:
    VYNBusinessDelegate *m_owner;
    QString m_fieldName;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNFieldCalculator.h"

#include <QString>

class IVYNSubConDelegate;

// Works out a calculated field of "SCItem" rows ("Amount") through the
// subcontract delegate, which it does not own.
class VYNBUSINESSDELEGATES_EXPORT VYNSCBillItemFieldCalCulator : public IVYNFieldCalculator
{
public:
    VYNSCBillItemFieldCalCulator(IVYNSubConDelegate *subConDelegate, const QString &fieldName);
    ~VYNSCBillItemFieldCalCulator() override;

    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;

    IVYNSubConDelegate *subConDelegate() const { return m_subConDelegate; }
    QString fieldName() const { return m_fieldName; }

private:
    IVYNSubConDelegate *m_subConDelegate;
    QString m_fieldName;
};

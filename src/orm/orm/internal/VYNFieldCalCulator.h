#pragma once

#include "vynorm_global.h"

#include "IVYNFieldCalculator.h"

#include <QString>

// Base of field calculators of this layer: a text and a pointer-sized value
// whose meaning the subclass gives; the subclass calculates.
class VYNORM_EXPORT VYNFieldCalCulator : public IVYNFieldCalculator
{
public:
    explicit VYNFieldCalCulator(const QString &text = QString(), void *data = nullptr);
    VYNFieldCalCulator(const VYNFieldCalCulator &other) = default;
    VYNFieldCalCulator &operator=(const VYNFieldCalCulator &other) = default;
    ~VYNFieldCalCulator() override;

    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override = 0;

protected:
    QString m_text;
    void *m_data;
};

#pragma once

#include "vyndbeventservice_global.h"

#include <QString>
#include <QStringList>

// What the owner of a quantity-reference graph answers for it.
class VYNDBEVENTSERVICE_EXPORT VYNRefBillItemGraphCalcCallback
{
public:
    VYNRefBillItemGraphCalcCallback() = default;

    // Works out again the quantity that the code names.
    virtual void recalcQtyCode(const QString &code) = 0;
    // Appends the codes the quantity depends on without naming them.
    virtual void appendRefQtyCodes(const QString &code, QStringList &references) = 0;

protected:
    ~VYNRefBillItemGraphCalcCallback() = default;
};

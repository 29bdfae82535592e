#pragma once

#include "vynprojectorm_global.h"

#include <QVariant>

// The value that an expand-column value row holds.
class VYNPROJECTORM_EXPORT IVYNBillItemExpandColDetail_Value
{
public:
    IVYNBillItemExpandColDetail_Value() = default;
    IVYNBillItemExpandColDetail_Value(const IVYNBillItemExpandColDetail_Value &) = default;
    IVYNBillItemExpandColDetail_Value &operator=(const IVYNBillItemExpandColDetail_Value &) = default;

    virtual QVariant value() const = 0;

protected:
    ~IVYNBillItemExpandColDetail_Value() = default;
};

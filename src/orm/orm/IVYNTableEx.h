#pragma once

#include "vynorm_global.h"

#include <QString>

// A table that tells its name; typed table interfaces share it.
class VYNORM_EXPORT IVYNTableEx
{
public:
    IVYNTableEx() = default;
    IVYNTableEx(const IVYNTableEx &) = default;
    IVYNTableEx(IVYNTableEx &&) = default;
    IVYNTableEx &operator=(const IVYNTableEx &) = default;
    IVYNTableEx &operator=(IVYNTableEx &&) = default;

    virtual QString name() = 0;

protected:
    // Tables belong to their model and are never deleted through this interface.
    ~IVYNTableEx() = default;
};

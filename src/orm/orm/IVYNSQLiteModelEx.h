#pragma once

#include "vynorm_global.h"

// Marks a record model whose tables may be typed tables of this layer.
class VYNORM_EXPORT IVYNSQLiteModelEx
{
public:
    IVYNSQLiteModelEx() = default;
    IVYNSQLiteModelEx(const IVYNSQLiteModelEx &) = default;
    IVYNSQLiteModelEx(IVYNSQLiteModelEx &&) = default;
    IVYNSQLiteModelEx &operator=(const IVYNSQLiteModelEx &) = default;
    IVYNSQLiteModelEx &operator=(IVYNSQLiteModelEx &&) = default;
    virtual ~IVYNSQLiteModelEx() = default;
};

#pragma once

#include "vynorm_global.h"

// Marks a field of this layer; it adds nothing to the record model's field.
class VYNORM_EXPORT IVYNFieldEx
{
public:
    IVYNFieldEx() = default;
    IVYNFieldEx(const IVYNFieldEx &) = default;
    IVYNFieldEx(IVYNFieldEx &&) = default;
    IVYNFieldEx &operator=(const IVYNFieldEx &) = default;
    IVYNFieldEx &operator=(IVYNFieldEx &&) = default;
};

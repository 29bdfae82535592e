#pragma once

#include "vynorm_global.h"

// Record number and id of a record; typed record interfaces derive from it
// virtually so that a record holds one of it.
class VYNORM_EXPORT IVYNRecordEx
{
public:
    IVYNRecordEx() = default;
    IVYNRecordEx(const IVYNRecordEx &) = default;
    IVYNRecordEx(IVYNRecordEx &&) = default;
    IVYNRecordEx &operator=(const IVYNRecordEx &) = default;
    IVYNRecordEx &operator=(IVYNRecordEx &&) = default;

    virtual int recNo() const = 0;
    virtual int itemId() const = 0;

protected:
    // Records are owned by shared pointers to IVYNRecord.
    ~IVYNRecordEx() = default;
};

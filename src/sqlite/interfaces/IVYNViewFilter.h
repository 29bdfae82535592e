#pragma once

#include "vynsqlite_global.h"

#include <memory>

class IVYNRecord;

// A record filter of a table view; true keeps the record in the view.
class VYNSQLITE_EXPORT IVYNViewFilter
{
public:
    IVYNViewFilter() = default;
    IVYNViewFilter(const IVYNViewFilter &) = default;
    IVYNViewFilter &operator=(const IVYNViewFilter &) = default;
    virtual ~IVYNViewFilter() = default;

    virtual bool acceptRecord(std::shared_ptr<IVYNRecord> record) = 0;
};

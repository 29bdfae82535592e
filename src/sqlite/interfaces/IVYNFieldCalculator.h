#pragma once

#include "vynsqlite_global.h"

#include <QVariant>

#include <memory>

class IVYNTable;
class IVYNRecord;

// Gives a calculated field its value; implemented by the business libraries.
class VYNSQLITE_EXPORT IVYNFieldCalculator
{
public:
    IVYNFieldCalculator() = default;
    IVYNFieldCalculator(const IVYNFieldCalculator &) = default;
    IVYNFieldCalculator &operator=(const IVYNFieldCalculator &) = default;
    virtual ~IVYNFieldCalculator() = default;

    // A null QVariant means "no value". The record may be empty for a record
    // that is not yet in its table.
    virtual QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) = 0;
};

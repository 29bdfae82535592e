#pragma once

#include "IVYNRecord.h"

#include <QString>

// Reading the fields of pricing item rows and the arithmetic typed into them.
namespace vynpricingfields {

// The field's value as a whole number; 0 for no record.
int intOf(const IVYNRecordPtr &record, const QString &field);
// The record's own spelling of a field named in any letter case; the name itself when it has none.
QString fieldNameOf(const IVYNRecordPtr &record, const QString &name);
// An arithmetic text as typed into a pricing item (brackets "[" and "]"); false when it does not evaluate.
bool evaluate(const QString &text, double &value);

} // namespace vynpricingfields

#pragma once

#include "vynsqlite_global.h"

#include <QString>

#include <memory>

class IVYNRecord;

// The table a record belongs to, asked of records that may be null or detached.
namespace vynrecordtable {

// The name of the record's table; empty for a null record or one without a table.
VYNSQLITE_EXPORT QString tableNameOf(const std::shared_ptr<IVYNRecord> &record);
// Whether the record belongs to the table of that exact name.
VYNSQLITE_EXPORT bool isOfTable(const std::shared_ptr<IVYNRecord> &record, const QString &tableName);

} // namespace vynrecordtable

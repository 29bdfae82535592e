#pragma once

#include "vynsqlite_global.h"

#include <QSqlRecord>
#include <QVariant>

class QDataStream;
class IVYNSQLiteModelCommand;
class VYNRowCopy;

// Reads one command of the built-in kinds: the kind number, then the rest
// through the kind's prototype. Null for a kind that is not built in.
VYNSQLITE_EXPORT IVYNSQLiteModelCommand *readCommand(QDataStream &stream);

// The stream forms of field values and rows used by the commands.
namespace vyncommandstream {

// A type number (0 for a null value), then the payload of the types the
// commands carry (byte arrays under a number of their own, with their bytes);
// other types are written as their number alone.
VYNSQLITE_EXPORT void writeValue(QDataStream &stream, const QVariant &value);
VYNSQLITE_EXPORT QVariant readValue(QDataStream &stream);
// The field count, then each field's name and value.
VYNSQLITE_EXPORT void writeRow(QDataStream &stream, const QSqlRecord &row);
VYNSQLITE_EXPORT void writeRow(QDataStream &stream, const VYNRowCopy &row);
VYNSQLITE_EXPORT QSqlRecord readRow(QDataStream &stream);

} // namespace vyncommandstream

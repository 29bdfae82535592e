#pragma once

#include "vynsqlite_global.h"

#include <QString>
#include <QVariant>

class QSqlDriver;

// SQL text built from names and values.
namespace vynsqltext {

// A table or column name as a quoted identifier. Names read from a database
// go through the driver; names the driver would split at a dot or leave
// unquoted are quoted here.
VYNSQLITE_EXPORT QString identifier(const QSqlDriver *driver, const QString &name);

// A value as an SQL string literal: between single quotes, inner quotes doubled.
VYNSQLITE_EXPORT QString stringLiteral(const QString &text);

// The text of a double that reads back to the same value.
VYNSQLITE_EXPORT QString doubleText(double value);

} // namespace vynsqltext

#pragma once

#include <QString>

#include <ostream>

// Readable texts in test failures: GoogleTest finds this printer for QString values.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

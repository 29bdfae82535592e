#pragma once

#include <QString>

// Names that arrive as text (fields, columns) are compared without regard to case.
inline bool isSameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

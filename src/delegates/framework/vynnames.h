#pragma once

#include <QString>

#include <initializer_list>

// Names that arrive as text (fields, columns, tables) are compared without regard to case.
namespace vynnames {

inline bool isSameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool isSameName(const QString &name, const char *literal)
{
    // Case folding keeps the length of a Latin-1 name: most names differ in length already.
    const QLatin1String other(literal);
    return name.size() == other.size() && name.compare(other, Qt::CaseInsensitive) == 0;
}

inline bool isOneOf(const QString &name, std::initializer_list<const char *> literals)
{
    for (const char *literal : literals) {
        if (isSameName(name, literal))
            return true;
    }
    return false;
}

} // namespace vynnames

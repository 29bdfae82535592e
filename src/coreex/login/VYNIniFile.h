#pragma once

#include "vyncoreex_global.h"

#include <QString>

// Reads and writes single values of an INI file as raw "key=value" lines, the way
// the login configuration file is kept: no escaping, a missing key reads as an empty
// text, and every other group and line of the file is kept as it was. Group and key
// names match without regard to letter case. A write replaces the file atomically
// and leaves it readable by its owner only (0600). One lock per file path serialises
// the readers and writers of the process.
class VYNCOREEX_EXPORT VYNIniFile
{
public:
    explicit VYNIniFile(const QString &path);

    QString path() const { return m_path; }

    // At most 259 characters, as the profile functions read them.
    QString value(const QString &group, const QString &key) const;
    // Replaces the value or adds the key (and the group); false when the file
    // cannot be written, which leaves it untouched.
    bool setValue(const QString &group, const QString &key, const QString &value);

    static constexpr int MaxValueLength = 259;

private:
    QString m_path;
};

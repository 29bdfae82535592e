#pragma once

#include <QString>

// Single raw "key=value" entries of the login configuration file: a missing key
// reads as "", other groups and lines are kept, the file stays private to its owner.
namespace loginconfigvalue {

QString read(const QString &path, const QString &group, const QString &key);
bool write(const QString &path, const QString &group, const QString &key, const QString &value);

} // namespace loginconfigvalue

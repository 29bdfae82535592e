#pragma once

#include "winapi_global.h"

#include <QString>
#include <QVariant>

// What the suite asks of Windows itself, on Linux.
namespace winapi {

// Registry values under "HKEY_CURRENT_USER\Software\Veltrane\VYN" (and its sub-keys)
// live in the user's QSettings of organisation "Veltrane", application "VYN";
// "HKEY_LOCAL_MACHINE\..." in the system-wide ones. Other keys hold nothing:
// reading gives the default and writing fails.
WINAPI_EXPORT QVariant readRegistryValue(const QString &key, const QString &valueName,
                                         const QVariant &defaultValue = QVariant());
WINAPI_EXPORT bool writeRegistryValue(const QString &key, const QString &valueName, const QVariant &value);

// The four parts of the version marker compiled into a program or library, most
// significant first, in place of a version resource; false when the file has none.
WINAPI_EXPORT bool fileVersion(const QString &path, quint16 (&version)[4]);

} // namespace winapi

#pragma once

#include "vyncommon_global.h"

#include <QString>

// Where the entries of an archive may be written.
namespace VYNZipUtils {

// The file an entry of that name is written to under the folder: the folder, "/"
// and the name ("\" read as "/"), cleaned; empty when it would not lie inside
// the folder.
VYNCOMMON_EXPORT QString entryTargetPath(const QString &folder, const QString &entryName);
// Whether an existing path lies inside the existing folder once symbolic links
// are followed.
VYNCOMMON_EXPORT bool liesInside(const QString &folder, const QString &path);

} // namespace VYNZipUtils

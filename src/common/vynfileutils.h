#pragma once

#include "vyncommon_global.h"

#include <QString>

// Folders and files of working folders, exports and attachments. Paths are
// absolute, "/" separated; nothing here works relative to the current folder.
// None of the functions logs or throws.

// The path with one trailing "/"; the empty text stays empty.
VYNCOMMON_EXPORT QString slash(const QString &path);
// Creates the folder with its missing parents; the path, or the empty text when
// that fails or the path is relative.
VYNCOMMON_EXPORT QString checkDirectory(const QString &path);
// A new folder named by a fresh GUID under the base folder (the system temporary
// folder when empty, then readable by the user only); no trailing "/".
VYNCOMMON_EXPORT QString createTempDirectory(const QString &base);
// The next numbered subfolder after the most recently changed one ("1" when that
// one has no number), going on to the first number not taken yet; created by this
// call, with a trailing "/". Empty when it cannot be made.
VYNCOMMON_EXPORT QString createIncreaseDirectory(const QString &base);
// The subfolder whose name holds the key (ignoring case), else base + the
// shortened name + the key; not created. Empty when the key and name would not
// make one folder name.
VYNCOMMON_EXPORT QString GetProjectSaveDirectory(const QString &base, const QString &name, const QString &key);
// The name, cut and ended with "[Omit]" when folder + name + suffix would exceed
// the name or path length limit; empty when no room is left.
VYNCOMMON_EXPORT QString generateIncompleteName(QString name, const QString &suffix, const QString &folder,
                                                int reserve);
// Deletes the folder tree (a symbolic link itself, never what it points to);
// true when no folder is left at the path.
VYNCOMMON_EXPORT bool ForceDelDirectory(const QString &path);
// False when something exists at the path already.
VYNCOMMON_EXPORT bool createFile(const QString &path);
// 32 lower-case hexadecimal digits; empty when the file cannot be read.
VYNCOMMON_EXPORT QString getFileMD5(const QString &path);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", lower case.
VYNCOMMON_EXPORT QString createGuid();
// The version marker of a program or library as "a.b.c.d"; empty when it has none.
VYNCOMMON_EXPORT QString GetFileVertion(QString path);
VYNCOMMON_EXPORT QString GetFileSuffix(const QString &path);
// Whether a name taken from data (a project, a server, a user, an archive) is one
// file-name component: not empty, no "/", "\", NUL or drive prefix, not "." or "..".
VYNCOMMON_EXPORT bool isPlainFileName(const QString &name);

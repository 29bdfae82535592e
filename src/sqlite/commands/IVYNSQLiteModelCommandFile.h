#pragma once

#include "vynsqlite_global.h"

#include <QString>

// A loaded command log file.
class VYNSQLITE_EXPORT IVYNSQLiteModelCommandFile
{
public:
    IVYNSQLiteModelCommandFile() = default;
    IVYNSQLiteModelCommandFile(const IVYNSQLiteModelCommandFile &) = default;
    IVYNSQLiteModelCommandFile &operator=(const IVYNSQLiteModelCommandFile &) = default;
    virtual ~IVYNSQLiteModelCommandFile() = default;

    virtual bool loadFromFile(const QString &path) = 0;
};

// A new, empty reader; the caller deletes it after any replay.
extern "C" VYNSQLITE_EXPORT IVYNSQLiteModelCommandFile *CreateSQLiteModelCommandFile();

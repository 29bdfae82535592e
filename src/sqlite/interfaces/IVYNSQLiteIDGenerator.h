#pragma once

#include "vynsqlite_global.h"

#include <QString>

// Accepted and ignored by the model; nothing in the suite implements it.
class VYNSQLITE_EXPORT IVYNSQLiteIDGenerator
{
public:
    IVYNSQLiteIDGenerator() = default;
    IVYNSQLiteIDGenerator(const IVYNSQLiteIDGenerator &) = default;
    IVYNSQLiteIDGenerator &operator=(const IVYNSQLiteIDGenerator &) = default;
    virtual ~IVYNSQLiteIDGenerator() = default;

    virtual int nextID(const QString &tableName) = 0;
    virtual void resetID(const QString &tableName, int id) = 0;
};

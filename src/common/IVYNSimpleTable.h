#pragma once

#include "vyncommon_global.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

class IVYNSimpleRecord;
class IVYNSimpleTableSchema;

// A small named in-memory table that marks its changes and can roll back the
// changes of a transaction. The collaboration servers exchange it as JSON.
class VYNCOMMON_EXPORT IVYNSimpleTable
{
public:
    // The change form: "tableName" and the chosen records with their "@recNo".
    virtual QJsonObject toJson(bool onlyDirty) = 0;
    virtual IVYNSimpleRecord *newRecord() = 0;
    virtual void append(IVYNSimpleRecord *record) = 0;
    virtual void insert(IVYNSimpleRecord *record, int index) = 0;
    virtual void remove(IVYNSimpleRecord **record) = 0;
    virtual void move(int from, int to) = 0;
    virtual void clear() = 0;
    virtual void copyRecords(IVYNSimpleTable *other) = 0;
    virtual void sort(const QString &field, bool ascending) = 0;
    virtual IVYNSimpleTableSchema *schema() const = 0;
    virtual QString name() const = 0;
    virtual IVYNSimpleRecord *find(const QString &field, const QVariant &value, bool exact) const = 0;
    virtual IVYNSimpleRecord *records(int index) const = 0;
    virtual int count() const = 0;
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
    virtual void beginTransaction() = 0;
    virtual void endTransaction() = 0;
    virtual void rollback() = 0;
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual bool isUpdating() const = 0;

    virtual ~IVYNSimpleTable();

    // A new empty table owned by the caller.
    static IVYNSimpleTable *create(const QString &name);
    // Reads the download form {"tablename", "tabledata": {"schema", "records"}};
    // the records come out clean. The caller owns the table.
    static IVYNSimpleTable *fromJson(const QJsonObject &object);
    // Writes the upload form {"tablename", "tabledata": [records]}.
    static QJsonObject toJson(IVYNSimpleTable *table);
};

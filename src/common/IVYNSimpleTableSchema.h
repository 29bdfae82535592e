#pragma once

#include "vyncommon_global.h"

#include <QString>

// The ordered field names of a simple table.
class VYNCOMMON_EXPORT IVYNSimpleTableSchema
{
public:
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual void addField(const QString &name) = 0;
    virtual void removeField(const QString &name) = 0;
    virtual void renameField(const QString &oldName, const QString &newName) = 0;
    virtual bool hasField(const QString &name) const = 0;
    virtual int fieldCount() const = 0;
    virtual QString fields(int index) const = 0;

    virtual ~IVYNSimpleTableSchema();
};

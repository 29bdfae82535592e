#pragma once

#include "vyncommon_global.h"

#include <QList>
#include <QPair>
#include <QString>

// A bag of named values kept as text; the typed reads and writes convert on the
// way. Every typed operation goes through getValue/setValue, so a subclass that
// overrides those two changes all of them.
class VYNCOMMON_EXPORT VYNCustomItem
{
public:
    using Pair = QPair<QString, QString>;

    virtual ~VYNCustomItem();

    virtual QString asString(const QString &name);
    virtual void setAsString(const QString &name, const QString &value);
    virtual int asInterger(const QString &name);
    virtual void setAsInteger(const QString &name, const int &value);
    virtual double asFloat(const QString &name);
    virtual void setAsFloat(const QString &name, const double &value);
    virtual bool asBool(const QString &name);
    virtual void setAsBool(const QString &name, const bool &value);
    virtual bool isNull(const QString &name);
    virtual void setAsNull(const QString &name);

    virtual bool contains(const QString &name) const = 0;
    virtual bool isEmpty() const = 0;
    virtual void clear() = 0;
    virtual void append(const QString &name, const QString &value) = 0;
    virtual void remove(const QString &name) = 0;
    // Takes over the other item's values when it is the same kind of store.
    virtual void assign(const VYNCustomItem *other) = 0;
    virtual QString take(const QString &name, const QString &defaultValue) = 0;
    virtual QList<Pair> toList() const = 0;

protected:
    virtual QString getValue(const QString &name) const = 0;
    virtual void setValue(const QString &name, const QString &value) = 0;
};

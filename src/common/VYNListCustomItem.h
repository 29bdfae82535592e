#pragma once

#include "vyncommon_global.h"

#include "VYNCustomItem.h"

// Name/value pairs in insertion order; a name may repeat and every lookup by
// name uses its first pair.
class VYNCOMMON_EXPORT VYNListCustomItem : public VYNCustomItem
{
public:
    VYNListCustomItem() = default;
    VYNListCustomItem(const VYNListCustomItem &other) = default;
    VYNListCustomItem &operator=(const VYNListCustomItem &other) = default;
    ~VYNListCustomItem() override;

    bool contains(const QString &name) const override;
    bool isEmpty() const override;
    void clear() override;
    void append(const QString &name, const QString &value) override;
    void remove(const QString &name) override;
    void assign(const VYNCustomItem *other) override;
    QString take(const QString &name, const QString &defaultValue) override;
    QList<Pair> toList() const override;

    int count() const;
    int indexOf(const QString &name) const;
    QString values(const int &index) const;
    QString names(const int &index) const;

protected:
    QString getValue(const QString &name) const override;
    void setValue(const QString &name, const QString &value) override;

private:
    QList<Pair> m_pairs;
};

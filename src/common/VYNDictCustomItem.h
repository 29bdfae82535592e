#pragma once

#include "vyncommon_global.h"

#include "VYNCustomItem.h"

#include <QMap>

// One value per name, names in ascending order.
class VYNCOMMON_EXPORT VYNDictCustomItem : public VYNCustomItem
{
public:
    VYNDictCustomItem() = default;
    VYNDictCustomItem(const VYNDictCustomItem &other) = default;
    VYNDictCustomItem &operator=(const VYNDictCustomItem &other) = default;
    ~VYNDictCustomItem() override;

    bool contains(const QString &name) const override;
    bool isEmpty() const override;
    void clear() override;
    void append(const QString &name, const QString &value) override;
    void remove(const QString &name) override;
    void assign(const VYNCustomItem *other) override;
    QString take(const QString &name, const QString &defaultValue) override;
    QList<Pair> toList() const override;

protected:
    QString getValue(const QString &name) const override;
    void setValue(const QString &name, const QString &value) override;

private:
    QMap<QString, QString> m_values;
};

#pragma once

#include "vyncommon_global.h"

#include "IVYNSimpleRecord.h"

#include <QHash>

class IVYNSimpleTableSchema;

class VYNCOMMON_EXPORT IVYNSimpleRecordImpl : public IVYNSimpleRecord
{
public:
    static const QString recNoName;

    IVYNSimpleRecordImpl() = default;
    IVYNSimpleRecordImpl(const IVYNSimpleRecordImpl &) = delete;
    IVYNSimpleRecordImpl &operator=(const IVYNSimpleRecordImpl &) = delete;
    ~IVYNSimpleRecordImpl() override;

    QVariant *value(const QString &name) override;
    // Dropped for a name outside the schema; recorded when the table records.
    void setValue(const QString &name, const QVariant &value) override;
    QJsonObject toJson() const override;
    bool isDirty() const override;
    void setDirty(bool dirty) override;
    IVYNSimpleTable *table() const override;
    // Fields for which the other record has no value keep their own.
    void copy(IVYNSimpleRecord *other) override;

    void setSchema(IVYNSimpleTableSchema *schema);
    void setTable(IVYNSimpleTable *table);

private:
    IVYNSimpleTableSchema *m_schema = nullptr;
    QHash<QString, QVariant *> m_values;
    bool m_dirty = false;
    IVYNSimpleTable *m_table = nullptr;
};

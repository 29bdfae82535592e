#pragma once

#include "vyncommon_global.h"

#include "IVYNSimpleTable.h"

#include <QList>

#include <memory>

class VYNSimpleTableCommandCenter;

class VYNCOMMON_EXPORT IVYNSimpleTableImpl : public IVYNSimpleTable
{
public:
    explicit IVYNSimpleTableImpl(const QString &name);
    IVYNSimpleTableImpl(const IVYNSimpleTableImpl &) = delete;
    IVYNSimpleTableImpl &operator=(const IVYNSimpleTableImpl &) = delete;
    ~IVYNSimpleTableImpl() override;

    using IVYNSimpleTable::toJson;
    QJsonObject toJson(bool onlyDirty) override;
    IVYNSimpleRecord *newRecord() override;
    void append(IVYNSimpleRecord *record) override;
    // Puts the record after the one at index; outside the table it appends.
    void insert(IVYNSimpleRecord *record, int index) override;
    // Destroys the record, or hands it to the transaction; a record that
    // another table holds is left alone.
    void remove(IVYNSimpleRecord **record) override;
    void move(int from, int to) override;
    void clear() override;
    void copyRecords(IVYNSimpleTable *other) override;
    void sort(const QString &field, bool ascending) override;
    IVYNSimpleTableSchema *schema() const override;
    QString name() const override;
    IVYNSimpleRecord *find(const QString &field, const QVariant &value, bool exact) const override;
    IVYNSimpleRecord *records(int index) const override;
    int count() const override;
    bool isDirty() const override;
    void setDirty(bool dirty) override;
    void beginTransaction() override;
    void endTransaction() override;
    void rollback() override;
    void beginUpdate() override;
    void endUpdate() override;
    bool isUpdating() const override;

    VYNSimpleTableCommandCenter *cmdCenter() const;
    bool isInTransaction() const;
    // Changes are recorded inside a transaction unless the centre is undoing.
    bool isRecording() const;

private:
    QList<IVYNSimpleRecord *> m_records;
    std::unique_ptr<IVYNSimpleTableSchema> m_schema;
    int m_updateDepth = 0;
    bool m_dirty = false;
    int m_transactionDepth = 0;
    std::unique_ptr<VYNSimpleTableCommandCenter> m_cmdCenter;
};

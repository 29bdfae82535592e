#pragma once

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNSQLiteModel.h"
#include "VYNSqlCondition.h"
#include "vyntestfiles.h"
#include "vyntestprint.h"
#include "vyntestsqlite.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace vyntest {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(VYN_SQLITE_TEST_DATA) + QLatin1Char('/') + name;
}

// A value as SQLite stores it, as text.
inline QString storedText(const QSqlRecord &row, int i)
{
    if (row.isNull(i))
        return QStringLiteral("NULL");
    const QVariant value = row.value(i);
    return value.type() == QVariant::Bool ? QString::number(value.toInt()) : value.toString();
}

inline QByteArray readFixture(const QString &name)
{
    return readFile(fixturePath(name));
}

// A database file made from a fixture in a private temporary folder, and models on it.
class TestDatabase
{
public:
    explicit TestDatabase(const QString &fixture = QStringLiteral("bills.sql"), const QByteArray &extra = QByteArray())
    {
        m_path = m_dir.path() + QStringLiteral("/project.db");
        EXPECT_TRUE(runScript(m_path, readFixture(fixture) + extra));
    }

    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

    std::unique_ptr<IVYNSQLiteModel> open(bool withLog = false) const
    {
        return std::unique_ptr<IVYNSQLiteModel>(CreateSQLiteModel(m_path, withLog, QString(), QString()));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

inline VYNSQLiteModel *sqlite(const std::unique_ptr<IVYNSQLiteModel> &model)
{
    return static_cast<VYNSQLiteModel *>(model.get());
}

// Every row of a table as text, by id, read from the database.
inline QStringList databaseRows(IVYNSQLiteModel *model, const QString &table)
{
    QStringList rows;
    QSqlQuery query(static_cast<VYNSQLiteModel *>(model)->getDatabase());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table)));
    while (query.next()) {
        QStringList values;
        const QSqlRecord row = query.record();
        for (int i = 0; i < row.count(); ++i)
            values.append(row.fieldName(i) + QLatin1Char('=') + storedText(row, i));
        rows.append(values.join(QLatin1Char(',')));
    }
    return rows;
}

// Every record a table holds as text, by id, read from memory.
inline QStringList memoryRows(IVYNTable *table)
{
    QList<IVYNRecordPtr> records;
    const QString key = table->getTableSchema()->getKeyFieldName();
    for (const auto &record : table->createRecordList(VYNSqlCondition(), false))
        records.append(record);
    std::sort(records.begin(), records.end(),
              [](const IVYNRecordPtr &a, const IVYNRecordPtr &b) { return a->id() < b->id(); });
    QStringList rows;
    for (const auto &record : qAsConst(records)) {
        QStringList values;
        const QSqlRecord &row = record->record();
        for (int i = 0; i < row.count(); ++i)
            values.append(row.fieldName(i) + QLatin1Char('=') + storedText(row, i));
        rows.append(values.join(QLatin1Char(',')));
    }
    return rows;
}

// Memory and database agree, and the positions are 0..n-1.
inline void expectConsistent(IVYNSQLiteModel *model, const QString &tableName)
{
    IVYNTable *table = model->findTable(tableName);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(memoryRows(table), databaseRows(model, tableName)) << tableName.toStdString();
    if (table->getTableSchema()->hasRecnoField()) {
        QList<int> positions;
        for (const auto &record : table->createRecordList(VYNSqlCondition(), false))
            positions.append(record->recno());
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < positions.size(); ++i)
            EXPECT_EQ(positions.at(i), i) << tableName.toStdString();
    }
}

// The values of one field of a table's records in position order.
inline QStringList column(IVYNTable *table, const QString &field)
{
    QStringList values;
    for (const auto &record : table->createRecordList(VYNSqlCondition(), true))
        values.append(record->asString(field));
    return values;
}

inline IVYNRecordPtr addRecord(IVYNTable *table, const QVariantMap &values, int position = -1)
{
    IVYNRecordPtr record = table->newRecord();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        record->setAsVariant(it.key(), it.value());
    EXPECT_TRUE(table->insertRecord(position, record, false));
    return record;
}

} // namespace vyntest

#include "sqlitetesthelpers.h"

#include "VYNLog.h"
#include "VYNTestProject.h"
#include "vynschemanames.h"

#include <QPair>
#include <QRegularExpression>

using namespace vyntest;

namespace {

using Constants = QList<QPair<QString, QString>>;

// The constants of one namespace of the generated header, in order, as (C++ name, text).
Constants constantsOf(const QString &header, const QString &name)
{
    const int from = header.indexOf(QStringLiteral("namespace %1 {\n").arg(name));
    const int to = header.indexOf(QStringLiteral("} // namespace %1\n").arg(name), from);
    EXPECT_GE(from, 0) << name.toStdString();
    EXPECT_GT(to, from) << name.toStdString();
    static const QRegularExpression constant(
        QString::fromLatin1(R"re(inline QString (\w+)\(\) \{ return QStringLiteral\("([^"]*)"\); \})re"));
    Constants found;
    auto it = constant.globalMatch(header.mid(from, to - from));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.append({match.captured(1), match.captured(2)});
    }
    return found;
}

// Asks SQLite itself, one text column per row.
QStringList column(const QString &database, const char *sql)
{
    sqlite3 *db = nullptr;
    QStringList values;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

QStringList texts(const Constants &constants)
{
    QStringList result;
    for (const auto &constant : constants) {
        EXPECT_EQ(constant.first, constant.second) << "a constant is named as its text";
        result.append(constant.second);
    }
    return result;
}

} // namespace

TEST(SchemaNames, TheFieldsOfATableAreItsColumnsInOrder)
{
    const QString header = QString::fromUtf8(readFile(QStringLiteral(VYN_SCHEMA_NAMES_HEADER)));
    ASSERT_FALSE(header.isEmpty());
    const QStringList columns = column(templateDatabasePath(), "SELECT name FROM pragma_table_info('BillItem')");
    ASSERT_TRUE(columns.contains(QStringLiteral("Qty")));
    EXPECT_EQ(texts(constantsOf(header, QStringLiteral("BillItem"))), columns);

    // The header names the tables of every template database, each once.
    QStringList expected;
    for (const QString &database : {QStringLiteral("project.db"), QStringLiteral("userinfo.db")}) {
        const QStringList tables = column(templateDatabasePath(database),
                                          "SELECT name FROM sqlite_master WHERE type = 'table'"
                                          " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
        ASSERT_FALSE(tables.isEmpty()) << database.toStdString();
        expected += tables;
    }
    expected.removeDuplicates();
    QStringList named = texts(constantsOf(header, QStringLiteral("vyntable")));
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);

    // The header reaches every user of the record model.
    EXPECT_EQ(vyntable::BillItem(), QStringLiteral("BillItem"));
    EXPECT_EQ(vynfield::BillItem::Qty(), QStringLiteral("Qty"));
}

// Each test runs in a process of its own, so setting the log up here touches no other test.
TEST(SchemaNames, UnknownFieldsAndTablesAreLoggedAndReadAsNull)
{
    VYNTestProject project;
    ASSERT_TRUE(project.isValid());
    const QString logFile = project.dir() + QStringLiteral("/test.log");
    ASSERT_TRUE(VYNLog::initLog(logFile.toUtf8().constData(), 0, 0));
    const std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(project.path(), false, QString(), QString()));
    ASSERT_TRUE(model);
    IVYNTable *items = model->findTable(vyntable::BillItem());
    ASSERT_NE(items, nullptr);
    const IVYNRecordPtr item = items->newRecord();
    item->setAsString(vynfield::BillItem::Code(), QStringLiteral("A"));
    ASSERT_TRUE(items->appendRecord(item));

    const QString unknown = QStringLiteral("Quantity");
    EXPECT_TRUE(item->asString(unknown).isNull());
    EXPECT_FALSE(item->asVariant(unknown).isValid());
    EXPECT_EQ(item->asInteger(unknown, false), -1);
    EXPECT_FALSE(item->findField(unknown));
    item->setAsString(unknown, QStringLiteral("x"));
    EXPECT_EQ(item->asString(vynfield::BillItem::Code()), QStringLiteral("A"));
    EXPECT_EQ(model->findTable(QStringLiteral("BillItems")), nullptr);

    // Asking whether a name exists is no error.
    EXPECT_FALSE(item->hasField(QStringLiteral("Probed")));
    EXPECT_FALSE(model->hasTable(QStringLiteral("ProbedTable")));
    EXPECT_TRUE(model->hasTable(vyntable::BillItem()));

    const QString log = QString::fromUtf8(readFile(logFile));
    EXPECT_EQ(log.count(QStringLiteral("Table [BillItem] has no field [Quantity].")), 5) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("has no table [BillItems].")));
    EXPECT_FALSE(log.contains(QStringLiteral("Probed")));
    EXPECT_FALSE(log.contains(QStringLiteral("[Code]")));
}

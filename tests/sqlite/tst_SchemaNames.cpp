#include "sqlitetesthelpers.h"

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

    const QStringList tables = column(templateDatabasePath(),
                                      "SELECT name FROM sqlite_master WHERE type = 'table'"
                                      " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    QStringList named = texts(constantsOf(header, QStringLiteral("vyntable")));
    std::sort(named.begin(), named.end());
    QStringList expected = tables;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);

    // The header reaches every user of the record model.
    EXPECT_EQ(vyntable::BillItem(), QStringLiteral("BillItem"));
    EXPECT_EQ(vynfield::BillItem::Qty(), QStringLiteral("Qty"));
}

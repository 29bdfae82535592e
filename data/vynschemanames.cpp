// Writes the header of table and field name constants from the template databases,
// reading each database's own tables and columns. Used by the build only.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

struct Table
{
    QString name;
    QStringList fields;
};

bool fail(const QString &message)
{
    std::fprintf(stderr, "vynschemanames: %s\n", qPrintable(message));
    return false;
}

// The columns of every table of one database in column order; SQLite's own tables are left out.
bool readDatabase(const QString &path, QList<Table> &tables)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return fail(QStringLiteral("cannot open %1").arg(path));
    }
    const char *sql = "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p"
                      " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                      " ORDER BY m.name, p.cid";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return fail(QStringLiteral("cannot read %1: %2").arg(path, error));
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        const QString field = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
        auto it = std::find_if(tables.begin(), tables.end(), [&](const Table &t) { return t.name == table; });
        if (it == tables.end())
            it = tables.insert(tables.end(), Table{table, {}});
        // A table of the same name in another database adds the columns this one lacks.
        if (!it->fields.contains(field))
            it->fields.append(field);
    }
    const bool ok = rc == SQLITE_DONE;
    const QString error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok || fail(QStringLiteral("cannot read %1: %2").arg(path, error));
}

// Names become C++ names unchanged, so each must be one already.
bool checkName(const QString &name, const QString &where)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QSet<QString> reserved = {
        QStringLiteral("alignas"), QStringLiteral("alignof"), QStringLiteral("and"), QStringLiteral("and_eq"),
        QStringLiteral("asm"), QStringLiteral("auto"), QStringLiteral("bitand"), QStringLiteral("bitor"),
        QStringLiteral("bool"), QStringLiteral("break"), QStringLiteral("case"), QStringLiteral("catch"),
        QStringLiteral("char"), QStringLiteral("char16_t"), QStringLiteral("char32_t"), QStringLiteral("class"),
        QStringLiteral("compl"), QStringLiteral("const"), QStringLiteral("constexpr"), QStringLiteral("const_cast"),
        QStringLiteral("continue"), QStringLiteral("decltype"), QStringLiteral("default"), QStringLiteral("delete"),
        QStringLiteral("do"), QStringLiteral("double"), QStringLiteral("dynamic_cast"), QStringLiteral("else"),
        QStringLiteral("enum"), QStringLiteral("explicit"), QStringLiteral("export"), QStringLiteral("extern"),
        QStringLiteral("false"), QStringLiteral("float"), QStringLiteral("for"), QStringLiteral("friend"),
        QStringLiteral("goto"), QStringLiteral("if"), QStringLiteral("inline"), QStringLiteral("int"),
        QStringLiteral("long"), QStringLiteral("mutable"), QStringLiteral("namespace"), QStringLiteral("new"),
        QStringLiteral("noexcept"), QStringLiteral("not"), QStringLiteral("not_eq"), QStringLiteral("nullptr"),
        QStringLiteral("operator"), QStringLiteral("or"), QStringLiteral("or_eq"), QStringLiteral("private"),
        QStringLiteral("protected"), QStringLiteral("public"), QStringLiteral("register"),
        QStringLiteral("reinterpret_cast"), QStringLiteral("return"), QStringLiteral("short"),
        QStringLiteral("signed"), QStringLiteral("sizeof"), QStringLiteral("static"), QStringLiteral("static_assert"),
        QStringLiteral("static_cast"), QStringLiteral("struct"), QStringLiteral("switch"), QStringLiteral("template"),
        QStringLiteral("this"), QStringLiteral("thread_local"), QStringLiteral("throw"), QStringLiteral("true"),
        QStringLiteral("try"), QStringLiteral("typedef"), QStringLiteral("typeid"), QStringLiteral("typename"),
        QStringLiteral("union"), QStringLiteral("unsigned"), QStringLiteral("using"), QStringLiteral("virtual"),
        QStringLiteral("void"), QStringLiteral("volatile"), QStringLiteral("wchar_t"), QStringLiteral("while"),
        QStringLiteral("xor"), QStringLiteral("xor_eq"),
        // Qt's keyword macros.
        QStringLiteral("signals"), QStringLiteral("slots"), QStringLiteral("emit"), QStringLiteral("foreach"),
        QStringLiteral("forever")};
    if (!identifier.match(name).hasMatch() || reserved.contains(name) || name.startsWith(QLatin1String("__"))
        || (name.size() > 1 && name.at(0) == QLatin1Char('_') && name.at(1).isUpper()))
        return fail(QStringLiteral("%1 \"%2\" is no usable C++ name").arg(where, name));
    return true;
}

QString constant(const QString &indent, const QString &name)
{
    return indent + QStringLiteral("inline QString %1() { return QStringLiteral(\"%1\"); }\n").arg(name);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vynschemanames <header> <database.db>...\n");
        return 2;
    }
    QList<Table> tables;
    QStringList sources;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!readDatabase(path, tables))
            return 1;
        sources.append(path.section(QLatin1Char('/'), -1));
    }
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.name < b.name; });
    for (const Table &table : qAsConst(tables)) {
        if (!checkName(table.name, QStringLiteral("table")))
            return 1;
        for (const QString &field : table.fields) {
            if (!checkName(field, QStringLiteral("field of %1").arg(table.name)))
                return 1;
        }
    }

    QString text;
    text += QStringLiteral("// Made by the build from %1; edit data/schema/*.sql instead.\n").arg(sources.join(QLatin1String(", ")));
    text += QStringLiteral("#pragma once\n\n#include <QString>\n\n");
    text += QStringLiteral("// The tables of the template databases.\nnamespace vyntable {\n");
    for (const Table &table : qAsConst(tables))
        text += constant(QString(), table.name);
    text += QStringLiteral("} // namespace vyntable\n\n");
    text += QStringLiteral("// The fields of each table, in column order.\nnamespace vynfield {\n");
    for (const Table &table : qAsConst(tables)) {
        text += QStringLiteral("namespace %1 {\n").arg(table.name);
        for (const QString &field : table.fields)
            text += constant(QString(), field);
        text += QStringLiteral("} // namespace %1\n").arg(table.name);
    }
    text += QStringLiteral("} // namespace vynfield\n");

    // An unchanged header keeps its time, so nothing that includes it is rebuilt.
    const QString header = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytes = text.toUtf8();
    QFile existing(header);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return 0;
    existing.close();
    QSaveFile file(header);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "vynschemanames: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

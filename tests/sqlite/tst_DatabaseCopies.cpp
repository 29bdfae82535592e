#include "sqlitetesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <unistd.h>

using namespace vyntest;

namespace {

using ModelPtr = std::unique_ptr<IVYNSQLiteModel>;

ModelPtr memoryModel(const QString &connectionName = QString(), const QString &logFile = QString())
{
    return ModelPtr(CreateSQLiteMemoryModel(connectionName, logFile));
}

ModelPtr fileModel(const QString &path)
{
    return ModelPtr(CreateSQLiteModel(path, false, QString(), QString()));
}

sqlite3 *handleOf(IVYNSQLiteModel *model)
{
    const QVariant handle = static_cast<VYNSQLiteModel *>(model)->getDatabase().driver()->handle();
    return *static_cast<sqlite3 *const *>(handle.data());
}

bool runOn(IVYNSQLiteModel *model, const QByteArray &script)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(handleOf(model), script.constData(), nullptr, nullptr, &error);
    if (error) {
        ADD_FAILURE() << error;
        sqlite3_free(error);
    }
    return rc == SQLITE_OK;
}

// Every entry of sqlite_master, by kind and name.
QStringList schemaOf(IVYNSQLiteModel *model)
{
    QStringList entries;
    QSqlQuery query(static_cast<VYNSQLiteModel *>(model)->getDatabase());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")));
    while (query.next())
        entries.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                       + query.value(2).toString());
    return entries;
}

const QStringList AllTables = {"Bill", "Element", "Note", "Plain"};

// Every table's rows and the schema, as the database holds them.
QStringList contentOf(IVYNSQLiteModel *model)
{
    QStringList content = schemaOf(model);
    for (const QString &table : model->getTableNames())
        content += databaseRows(model, table);
    return content;
}

// Rows in every table of the bill schema: a tree, a Chinese text, a double
// that needs all its digits, nulls, and an id gap left by a removal.
void fill(IVYNSQLiteModel *model)
{
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    IVYNRecordPtr a = addRecord(bill, {{"Name", "a"}, {"Rate", 0.1 + 0.2}, {"Qty", 3}});
    addRecord(bill, {{"Name", QStringLiteral("单价")}, {"PID", a->id()}, {"Done", true}});
    IVYNRecordPtr gone = addRecord(bill, {{"Name", "gone"}});
    addRecord(model->findTable(QStringLiteral("Element")), {{"BillID", a->id()}, {"Code", "e"}});
    addRecord(model->findTable(QStringLiteral("Note")), {{"BillID", a->id()}, {"Text", QVariant()}});
    addRecord(model->findTable(QStringLiteral("Plain")), {{"Name", "p"}});
    ASSERT_TRUE(bill->removeRecord(gone));
}

// A database file of the bill schema with rows, closed again.
void makeFilledFile(const QString &path)
{
    ASSERT_TRUE(runScript(path, readFixture(QStringLiteral("bills.sql"))));
    ModelPtr model = fileModel(path);
    ASSERT_TRUE(model);
    fill(model.get());
}

QStringList fileContent(const QString &path)
{
    ModelPtr model = fileModel(path);
    return model ? contentOf(model.get()) : QStringList();
}

// A memory model holding the bill schema, filled.
ModelPtr filledMemoryModel(const QString &logFile = QString())
{
    ModelPtr model = memoryModel(QString(), logFile);
    EXPECT_TRUE(model);
    if (model && runOn(model.get(), readFixture(QStringLiteral("bills.sql"))))
        fill(model.get());
    return model;
}

} // namespace

TEST(DatabaseCopies, MemoryModelsHaveConnectionsOfTheirOwn)
{
    ModelPtr first = memoryModel(QStringLiteral("project"));
    ModelPtr second = memoryModel(QStringLiteral("project"));
    ModelPtr unnamed = memoryModel();
    ModelPtr unnamedToo = memoryModel();
    for (const ModelPtr *model : {&first, &second, &unnamed, &unnamedToo}) {
        ASSERT_TRUE(*model);
        EXPECT_TRUE((*model)->isMemoryDB());
        EXPECT_EQ((*model)->getDBFileName(), QStringLiteral(":memory:"));
    }
    EXPECT_EQ(sqlite(first)->getDatabase().connectionName(), QStringLiteral("project"));
    EXPECT_NE(sqlite(second)->getDatabase().connectionName(), QStringLiteral("project"));
    EXPECT_NE(sqlite(unnamed)->getDatabase().connectionName(), sqlite(unnamedToo)->getDatabase().connectionName());

    // A second model of the same name did not take the first one's database.
    ASSERT_TRUE(runOn(first.get(), "CREATE TABLE A (ID INTEGER PRIMARY KEY, Name TEXT);"));
    EXPECT_EQ(first->getTableNames(), QStringList({"A"}));
    EXPECT_TRUE(second->getTableNames().isEmpty());
    const QString secondName = sqlite(second)->getDatabase().connectionName();
    second.reset();
    EXPECT_FALSE(QSqlDatabase::contains(secondName));
    EXPECT_EQ(first->getTableNames(), QStringList({"A"}));

    // Memory models keep commands only with a command log.
    EXPECT_FALSE(first->commandCenter()->logCommandEnabled());
    QTemporaryDir dir;
    ModelPtr logged = memoryModel(QStringLiteral("logged"), dir.path() + QStringLiteral("/p.db.log"));
    EXPECT_TRUE(logged->commandCenter()->logCommandEnabled());

    // A file named like a memory database is a file.
    TestDatabase db;
    ModelPtr onFile = fileModel(db.dir() + QStringLiteral("/memory.db"));
    EXPECT_FALSE(onFile->isMemoryDB());
}

TEST(DatabaseCopies, SavedMemoryModelReopensIdentical)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/project.db");
    ModelPtr model = filledMemoryModel();
    ASSERT_TRUE(model->saveToFile(target));
    EXPECT_EQ(fileContent(target), contentOf(model.get()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"project.db"}));

    // Saving again replaces the file, and the ids go on where they were.
    IVYNRecordPtr added = addRecord(model->findTable(QStringLiteral("Bill")), {{"Name", "later"}});
    EXPECT_EQ(added->id(), 4);
    ASSERT_TRUE(model->saveToFile(target));
    EXPECT_EQ(fileContent(target), contentOf(model.get()));
    ModelPtr reopened = fileModel(target);
    EXPECT_EQ(addRecord(reopened->findTable(QStringLiteral("Bill")), {{"Name", "next"}})->id(), 5);

    // Only memory models save; a file model writes nothing.
    const QString other = dir.path() + QStringLiteral("/other.db");
    EXPECT_FALSE(reopened->saveToFile(other));
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST(DatabaseCopies, FailedSaveLeavesTheOldFileWhole)
{
    struct Case
    {
        const char *target;
        const char *temporary;
    };
    // The temporary file sits beside the target: base name up to the first
    // dot, "Temp." and the suffix. A folder in its place makes the write fail.
    const Case cases[] = {
        {"project.db", "projectTemp.db"},
        {"a.b.db", "aTemp.db"},
        {"noext", "noextTemp."},
    };
    ModelPtr model = filledMemoryModel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        QTemporaryDir dir;
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(c.target);
        ASSERT_TRUE(writeFile(target, "old content"));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(c.temporary)));
        EXPECT_FALSE(model->saveToFile(target));
        EXPECT_EQ(readFile(target), QByteArray("old content"));

        // With the way clear the same name is written and renamed over the target.
        ASSERT_TRUE(QDir(dir.path()).rmdir(QLatin1String(c.temporary)));
        ASSERT_TRUE(model->saveToFile(target));
        EXPECT_EQ(fileContent(target), contentOf(model.get()));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QLatin1String(c.target)}));
    }

    QTemporaryDir dir;
    // A folder that does not exist.
    EXPECT_FALSE(model->saveToFile(dir.path() + QStringLiteral("/missing/project.db")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));

    // The rename fails over a folder: the written file does not stay behind.
    const QString folder = dir.path() + QStringLiteral("/taken.db");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.db/inside")));
    EXPECT_FALSE(model->saveToFile(folder));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A folder the user may not write to (root writes anywhere, so only then).
    if (::geteuid() != 0) {
        const QString locked = dir.path() + QStringLiteral("/locked");
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        ASSERT_TRUE(writeFile(locked + QStringLiteral("/project.db"), "old content"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(model->saveToFile(locked + QStringLiteral("/project.db")));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readFile(locked + QStringLiteral("/project.db")), QByteArray("old content"));
        EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList({"project.db"}));
    }
}

TEST(DatabaseCopies, LoadedFileReplacesTheModelsTables)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/project.db");
    makeFilledFile(source);
    const QByteArray sourceBytes = readFile(source);

    // The model held other tables, loaded, and an undoable edit.
    ModelPtr model = memoryModel(QStringLiteral("load"), dir.path() + QStringLiteral("/load.log"));
    ASSERT_TRUE(runOn(model.get(), "CREATE TABLE Old (ID INTEGER PRIMARY KEY, recno INTEGER, Name TEXT);"));
    addRecord(model->findTable(QStringLiteral("Old")), {{"Name", "old"}});
    model->commandCenter()->logCommand(QStringLiteral("old"));
    ASSERT_EQ(model->commandCenter()->undoCount(), 1);

    ASSERT_TRUE(model->copyFromFile(source, QString()));
    EXPECT_EQ(model->getTableNames(), AllTables);
    EXPECT_EQ(model->findTable(QStringLiteral("Old")), nullptr);
    EXPECT_EQ(contentOf(model.get()), fileContent(source));
    for (const QString &table : AllTables)
        expectConsistent(model.get(), table);
    EXPECT_EQ(column(model->findTable(QStringLiteral("Bill")), QStringLiteral("Name")),
              QStringList({"a", QStringLiteral("单价")}));
    // The edit belonged to the database that is gone; it cannot be undone into the loaded one.
    EXPECT_EQ(model->commandCenter()->undoCount(), 0);
    EXPECT_EQ(readFile(source), sourceBytes);

    // Edits after the load go into memory only, and undo as usual.
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    addRecord(bill, {{"Name", "new"}});
    model->commandCenter()->logCommand(QStringLiteral("new"));
    model->commandCenter()->undo(1, false);
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"a", QStringLiteral("单价")}));
    EXPECT_EQ(readFile(source), sourceBytes);
}

TEST(DatabaseCopies, LoadKeepsACommandLogLeftByACrash)
{
    TestDatabase db;
    const QString logPath = db.path() + QStringLiteral(".log");
    QByteArray crashLog;
    {
        auto model = db.open(true);
        addRecord(model->findTable(QStringLiteral("Bill")), {{"Name", "a"}});
        model->commandCenter()->logCommand(QStringLiteral("add"));
        model->commandCenter()->flushLogFile();
        crashLog = readFile(logPath);
    }
    ASSERT_TRUE(writeFile(logPath, crashLog));

    // As a project opens: a memory model logging beside the file, then the load.
    ModelPtr model = memoryModel(QStringLiteral("open"), logPath);
    ASSERT_TRUE(model->copyFromFile(db.path(), QString()));
    model->commandCenter()->flushLogFile();
    EXPECT_EQ(readFile(logPath).toHex(), crashLog.toHex());
    EXPECT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(logPath));
}

TEST(DatabaseCopies, FailedLoadLeavesTheModelAsItWas)
{
    QTemporaryDir dir;
    const QString good = dir.path() + QStringLiteral("/good.db");
    makeFilledFile(good);
    const QString text = dir.path() + QStringLiteral("/text.db");
    ASSERT_TRUE(writeFile(text, QByteArray("this is not a database, but long enough to look like one").repeated(200)));
    const QString zero = dir.path() + QStringLiteral("/zero.db");
    ASSERT_TRUE(writeFile(zero, QByteArray()));
    const QString noTables = dir.path() + QStringLiteral("/empty.db");
    ASSERT_TRUE(runScript(noTables, "PRAGMA user_version = 7;"));
    const QString folder = dir.path() + QStringLiteral("/folder.db");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.db")));
    const QString missing = dir.path() + QStringLiteral("/missing.db");

    ModelPtr model = memoryModel();
    ASSERT_TRUE(model->copyFromFile(good, QString()));
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    addRecord(bill, {{"Name", "in memory only"}});
    const QStringList before = contentOf(model.get());

    for (const QString &source : {missing, text, zero, noTables, folder}) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_FALSE(model->copyFromFile(source, QString()));
        EXPECT_EQ(contentOf(model.get()), before);
        // The table objects stay and still agree with the database.
        EXPECT_EQ(model->findTable(QStringLiteral("Bill")), bill);
        expectConsistent(model.get(), QStringLiteral("Bill"));
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(readFile(zero), QByteArray());

    // A model inside a transaction cannot take a whole database in.
    ASSERT_TRUE(model->beginTransaction());
    EXPECT_FALSE(model->copyFromFile(good, QString()));
    EXPECT_TRUE(model->commit());
    EXPECT_EQ(contentOf(model.get()), before);
}

TEST(DatabaseCopies, CopyFromModelBringsSchemaRowsAndCounters)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/source.db");
    makeFilledFile(source);
    // An index, an empty table, and a trigger that must not fire while rows are copied.
    ASSERT_TRUE(runScript(source, "CREATE INDEX BillName ON Bill (Name);"
                                  "CREATE TABLE Empty (ID INTEGER PRIMARY KEY, Name TEXT);"
                                  "CREATE TABLE Audit (ID INTEGER PRIMARY KEY, Note TEXT);"
                                  "CREATE TRIGGER NoteAudit AFTER INSERT ON Note BEGIN"
                                  "  INSERT INTO Audit (Note) VALUES (new.Text); END;"
                                  "INSERT INTO Note (Text) VALUES ('audited');"));
    ModelPtr from = fileModel(source);
    ASSERT_EQ(databaseRows(from.get(), QStringLiteral("Audit")).size(), 1);

    ModelPtr into = memoryModel();
    IVYNTable *before = nullptr;
    ASSERT_TRUE(runOn(into.get(), "CREATE TABLE Mine (ID INTEGER PRIMARY KEY, Name TEXT);"));
    before = into->findTable(QStringLiteral("Mine"));
    ASSERT_TRUE(before);
    ASSERT_TRUE(into->copyFromModel(from.get()));
    QStringList names = into->getTableNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"Audit", "Bill", "Element", "Empty", "Mine", "Note", "Plain"}));

    QStringList expected = contentOf(from.get());
    expected += QStringLiteral("table Mine CREATE TABLE Mine (ID INTEGER PRIMARY KEY, Name TEXT)");
    expected.sort();
    QStringList copied = contentOf(into.get());
    copied.sort();
    EXPECT_EQ(copied, expected);
    for (const QString &table : AllTables)
        expectConsistent(into.get(), table);
    EXPECT_EQ(into->findTable(QStringLiteral("Empty"))->recordsCount(), 0);

    // The trigger is there and works; ids go on after the removed one, as in the source.
    addRecord(into->findTable(QStringLiteral("Note")), {{"Text", "later"}});
    EXPECT_EQ(databaseRows(into.get(), QStringLiteral("Audit")).size(), 2);
    EXPECT_EQ(addRecord(into->findTable(QStringLiteral("Bill")), {{"Name", "next"}})->id(), 4);

    // Saving a memory model through a file model, as a project does when its save fails.
    const QString target = dir.path() + QStringLiteral("/target.db");
    ModelPtr file = fileModel(target);
    ASSERT_TRUE(file->copyFromModel(into.get()));
    file.reset();
    EXPECT_EQ(fileContent(target), contentOf(into.get()));

    EXPECT_FALSE(into->copyFromModel(nullptr));
}

TEST(DatabaseCopies, CopyFailingMidwayRollsBack)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/source.db");
    makeFilledFile(source);
    ASSERT_TRUE(runScript(source, "CREATE INDEX BillName ON Bill (Name);"
                                  "CREATE TRIGGER PlainTouch AFTER UPDATE ON Plain BEGIN SELECT 1; END;"));
    ModelPtr from = fileModel(source);

    struct Case
    {
        const char *name;
        const char *destination;
    };
    // Each destination refuses one statement: a table (after Bill was
    // created), an index (after every table), a trigger (after every row).
    const Case cases[] = {
        {"table", "CREATE TABLE Element (ID INTEGER PRIMARY KEY, Other TEXT); INSERT INTO Element (Other) VALUES ('kept');"},
        {"index", "CREATE TABLE Element2 (ID INTEGER PRIMARY KEY, Other TEXT); CREATE INDEX BillName ON Element2 (Other);"
                  "INSERT INTO Element2 (Other) VALUES ('kept');"},
        {"trigger", "CREATE TABLE Element2 (ID INTEGER PRIMARY KEY, Other TEXT);"
                    "CREATE TRIGGER PlainTouch AFTER UPDATE ON Element2 BEGIN SELECT 1; END;"
                    "INSERT INTO Element2 (Other) VALUES ('kept');"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool callerTransaction : {false, true}) {
            SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "own transaction");
            ModelPtr into = memoryModel();
            ASSERT_TRUE(runOn(into.get(), c.destination));
            const QStringList before = contentOf(into.get());
            if (callerTransaction) {
                ASSERT_TRUE(into->beginTransaction());
            }
            EXPECT_FALSE(into->copyFromModel(from.get()));
            // The caller's transaction is still the caller's to end.
            EXPECT_EQ(sqlite(into)->inTransaction(), callerTransaction);
            if (callerTransaction) {
                EXPECT_TRUE(into->commit());
            }
            EXPECT_EQ(contentOf(into.get()), before);
            EXPECT_FALSE(into->getTableNames().contains(QStringLiteral("Bill")));
        }
    }
}

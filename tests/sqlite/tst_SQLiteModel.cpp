#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNSQLiteModelCommandCenter.h"

#include "VYNLog.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QThread>

using namespace vyntest;

namespace {

QStringList debugLines;

void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines.append(message);
}

} // namespace

TEST(SQLiteModel, ConnectionsPerModel)
{
    TestDatabase db;
    auto first = db.open(true);
    auto second = db.open(false);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->commandCenter()->logFileName(), db.path() + QStringLiteral(".log"));
    EXPECT_NE(sqlite(first)->getDatabase().connectionName(), sqlite(second)->getDatabase().connectionName());
    addRecord(first->findTable(QStringLiteral("Bill")), {{"Name", "a"}});
    first.reset();
    // The other model's connection is untouched by the first one closing.
    EXPECT_EQ(second->findTable(QStringLiteral("Bill"))->recordsCount(), 1);
    EXPECT_EQ(second->getDBFileName(), db.path());

    const QString unreachable = db.dir() + QStringLiteral("/missing/folder/x.db");
    EXPECT_EQ(CreateSQLiteModel(unreachable, false, QString(), QString()), nullptr);
    EXPECT_FALSE(QSqlDatabase::contains(unreachable));

    // A model told not to close leaves its connection for its other users.
    const QString name = sqlite(second)->getDatabase().connectionName();
    second->setAllowCloseDatabase(false);
    second.reset();
    EXPECT_TRUE(QSqlDatabase::contains(name));
    QSqlDatabase::removeDatabase(name);
}

TEST(SQLiteModel, TablesByExactName)
{
    TestDatabase db;
    auto model = db.open();
    EXPECT_EQ(model->getTableNames(), QStringList({"Bill", "Element", "Note", "Plain"}));
    EXPECT_EQ(model->findTable(QStringLiteral("bill")), nullptr);
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    EXPECT_EQ(model->findTable(QStringLiteral("Bill")), bill);
    EXPECT_EQ(model->findTable(QStringLiteral("sqlite_sequence")), nullptr);

    // Reloading a master leaves no detail pointing at the old table object.
    IVYNRecordPtr b = addRecord(bill, {{"Name", "b"}});
    addRecord(model->findTable(QStringLiteral("Element")), {{"BillID", b->id()}});
    model->reloadTable(QStringLiteral("Bill"));
    IVYNTable *reloaded = model->findTable(QStringLiteral("Bill"));
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    EXPECT_EQ(element->getTableSchema()->findFieldSchema(QStringLiteral("BillID"))->getForeignTable(), reloaded);
    EXPECT_EQ(element->getRecord(0)->masterRecord(QStringLiteral("BillID")), reloaded->getRecord(0));
    ASSERT_TRUE(reloaded->removeRecord(reloaded->getRecord(0)));
    EXPECT_EQ(element->recordsCount(), 0);

    model->reloadTables();
    EXPECT_EQ(model->findTable(QStringLiteral("Element"))->recordsCount(), 0);
}

TEST(SQLiteModel, StatementsAndHandlers)
{
    TestDatabase db;
    auto model = db.open();
    QSqlQuery query(sqlite(model)->getDatabase());
    EXPECT_FALSE(sqlite(model)->execQuery(query, QString(), true, QSqlRecord(), QSqlRecord()));
    EXPECT_FALSE(sqlite(model)->execQuery(query, QStringLiteral("SELECT nope FROM nowhere")));
    EXPECT_TRUE(sqlite(model)->execQuery(query, QStringLiteral("SELECT 1")));

    EXPECT_TRUE(sqlite(model)->canInsertRecord(IVYNRecordPtr()));
    QStringList log;
    RecordingHandler handler(QStringLiteral("h"), &log);
    model->attachBeforeInsertRecordEventHandler(&handler);
    model->attachBeforeInsertRecordEventHandler(&handler);
    EXPECT_EQ(model->beforeInsertRecordEvents().size(), 2);
    addRecord(model->findTable(QStringLiteral("Plain")), {});
    EXPECT_EQ(log.size(), 2);
    model->detachBeforeInsertRecordEventHandler(&handler);
    addRecord(model->findTable(QStringLiteral("Plain")), {});
    EXPECT_EQ(log.size(), 3);
    model->detachBeforeInsertRecordEventHandler(&handler);
}

TEST(SQLiteModel, PrintsHandlersOfTablesThatHaveThem)
{
    TestDatabase db;
    auto model = db.open();
    QStringList log;
    RecordingHandler handler(QStringLiteral("h"), &log);
    model->findTable(QStringLiteral("Element"))->attachAfterInsertRecordEvent(&handler);
    model->findTable(QStringLiteral("Plain"))->attachAfterInsertRecordEvent(&handler);
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    model->printEventHandler();
    qInstallMessageHandler(previous);
    EXPECT_EQ(debugLines, QStringList({"(1)\"Element\"", "\"RecordingHandler\":\"AfterInsert\"", "(2)\"Plain\"",
                                       "\"RecordingHandler\":\"AfterInsert\""}));
    model->findTable(QStringLiteral("Element"))->detachAfterInsertRecordEvent(&handler);
    model->findTable(QStringLiteral("Plain"))->detachAfterInsertRecordEvent(&handler);
}

TEST(SQLiteModel, LoadingIntoMemoryWritesNothingOnTheDebugStream)
{
    TestDatabase db;
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    std::unique_ptr<IVYNSQLiteModel> memory(CreateSQLiteMemoryModel(QString(), QString()));
    const bool loaded = memory && memory->copyFromFile(db.path(), QString());
    qInstallMessageHandler(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(debugLines, QStringList());
    EXPECT_NE(memory->findTable(QStringLiteral("Bill")), nullptr);
}

// Each test runs in a process of its own, so setting the log up here touches no other test.
TEST(SQLiteModel, FailuresReachTheLog)
{
    TestDatabase db;
    const QString logFile = db.dir() + QStringLiteral("/test.log");
    ASSERT_TRUE(VYNLog::initLog(logFile.toUtf8().constData(), 0, 0));
    auto model = db.open();
    QSqlQuery query(sqlite(model)->getDatabase());
    EXPECT_FALSE(sqlite(model)->execQuery(query, QStringLiteral("SELECT nope FROM nowhere")));
    const QString missing = db.dir() + QStringLiteral("/missing.db");
    EXPECT_FALSE(model->copyFromFile(missing, QString()));

    // A queued insert that is refused when it runs.
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    QStringList events;
    RecordingHandler guard(QStringLiteral("g"), &events);
    guard.veto = [](const QString &, const IVYNRecordPtr &) { return true; };
    bill->attachBeforeInsertRecordEvent(&guard);
    IVYNRecordPtr record = bill->newRecord();
    std::unique_ptr<QThread> worker(QThread::create([&] { bill->insertRecord(0, record, false); }));
    worker->start();
    worker->wait();
    QCoreApplication::sendPostedEvents();
    bill->detachBeforeInsertRecordEvent(&guard);

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("SqlError: no such table: nowhere"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("copyDatabase [%1] error code is : %2").arg(missing).arg(SQLITE_CANTOPEN)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Queued insert into [Bill] failed.")));
}

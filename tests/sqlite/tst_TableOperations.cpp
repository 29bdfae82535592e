#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNSqlCondition.h"
#include "VYNTable.h"

#include <QCoreApplication>
#include <QThread>

using namespace vyntest;

namespace {

class TableOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        bill = model->findTable(QStringLiteral("Bill"));
        for (const char *name : {"a", "b", "c"})
            addRecord(bill, {{"Name", name}});
    }

    void expectBill() { expectConsistent(model.get(), QStringLiteral("Bill")); }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    QStringList log;
};

} // namespace

TEST_F(TableOperations, InsertsKeepPositionsConsecutive)
{
    addRecord(bill, {{"Name", "first"}}, 0);
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"first", "a", "b", "c"}));
    addRecord(bill, {{"Name", "mid"}}, 2);
    addRecord(bill, {{"Name", "end"}}, 99);
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"first", "a", "mid", "b", "c", "end"}));
    EXPECT_EQ(bill->getRecord(2)->asString(QStringLiteral("Name")), QStringLiteral("mid"));
    EXPECT_FALSE(bill->getRecord(6));
    expectBill();

    // An exact insert takes its position as given and moves nobody; no before-handler is asked.
    RecordingHandler handler(QStringLiteral("h"), &log);
    bill->attachBeforeInsertRecordEvent(&handler);
    IVYNRecordPtr exact = bill->newRecord();
    exact->setAsString(QStringLiteral("Name"), QStringLiteral("exact"));
    ASSERT_TRUE(bill->insertRecordEx(10, exact));
    EXPECT_EQ(exact->recno(), 10);
    EXPECT_TRUE(log.isEmpty());
    bill->detachBeforeInsertRecordEvent(&handler);
}

TEST_F(TableOperations, IdsAreTheOnesSQLiteAssigns)
{
    IVYNTable *plain = model->findTable(QStringLiteral("Plain"));
    IVYNRecordPtr one = addRecord(plain, {{"Name", "one"}});
    IVYNRecordPtr two = addRecord(plain, {{"Name", "two"}});
    EXPECT_EQ(one->id(), 1);
    EXPECT_EQ(two->id(), 2);
    EXPECT_TRUE(plain->removeRecord(two));
    // Without AUTOINCREMENT SQLite hands the id out again.
    IVYNRecordPtr again = addRecord(plain, {{"Name", "again"}});
    EXPECT_EQ(again->id(), 2);

    QList<IVYNRecordPtr> batch;
    for (int i = 0; i < 3; ++i) {
        batch.append(plain->newRecord());
        batch.last()->setAsString(QStringLiteral("Name"), QStringLiteral("batch%1").arg(i));
    }
    ASSERT_TRUE(plain->batchAppendRecords(batch));
    EXPECT_EQ(batch.at(0)->id(), 3);
    EXPECT_EQ(batch.at(2)->id(), 5);
    EXPECT_EQ(batch.at(2)->recno(), 4);
    EXPECT_FALSE(batch.at(0)->isAlone());
    expectConsistent(model.get(), QStringLiteral("Plain"));

    // A batch into a table whose sequence ran ahead of its rows.
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = 40 WHERE name = 'Bill'")));
    QList<IVYNRecordPtr> bills{bill->newRecord(), bill->newRecord()};
    ASSERT_TRUE(bill->batchAppendRecords(bills));
    EXPECT_EQ(bills.at(0)->id(), 41);
    EXPECT_EQ(bills.at(1)->id(), 42);
    EXPECT_EQ(bill->getMaxID(), 42);
    EXPECT_EQ(bill->getRangeMaxID(3, 41), 41);
    EXPECT_EQ(bill->getRangeMaxID(100, 200), 0);
    expectBill();
}

TEST_F(TableOperations, BeforeHandlersVetoInAttachOrder)
{
    RecordingHandler modelWide(QStringLiteral("model"), &log);
    RecordingHandler first(QStringLiteral("first"), &log);
    RecordingHandler second(QStringLiteral("second"), &log);
    model->attachBeforeInsertRecordEventHandler(&modelWide);
    bill->attachBeforeInsertRecordEvent(&first);
    bill->attachBeforeInsertRecordEvent(&second);
    bill->attachAfterInsertRecordEvent(&second);
    first.veto = [](const QString &event, const IVYNRecordPtr &record) {
        return event == QLatin1String("BeforeInsert") && record->asString(QStringLiteral("Name")) == QLatin1String("no");
    };

    IVYNRecordPtr refused = bill->newRecord();
    refused->setAsString(QStringLiteral("Name"), QStringLiteral("no"));
    EXPECT_FALSE(bill->insertRecord(0, refused, false));
    EXPECT_EQ(log, QStringList({"model:BeforeInsert 0", "first:BeforeInsert 0"}));
    EXPECT_EQ(bill->recordsCount(), 3);
    EXPECT_TRUE(refused->isAlone());

    log.clear();
    modelWide.veto = [](const QString &, const IVYNRecordPtr &) { return true; };
    EXPECT_FALSE(bill->appendRecord(bill->newRecord()));
    EXPECT_EQ(log, QStringList({"model:BeforeInsert 0"}));
    model->detachBeforeInsertRecordEventHandler(&modelWide);

    log.clear();
    IVYNRecordPtr accepted = addRecord(bill, {{"Name", "yes"}});
    EXPECT_EQ(log, QStringList({"first:BeforeInsert 0", "second:BeforeInsert 0",
                                QStringLiteral("second:AfterInsert %1").arg(accepted->id())}));

    // Removing three records with the second refused removes none and asks nobody after it.
    log.clear();
    const QList<IVYNRecordPtr> all = bill->createRecordList(VYNSqlCondition(), true);
    RecordingHandler deleter(QStringLiteral("d"), &log);
    deleter.veto = [&all](const QString &event, const IVYNRecordPtr &record) {
        return event == QLatin1String("BeforeDelete") && record == all.at(1);
    };
    bill->attachBeforeDeleteRecordEvent(&deleter);
    EXPECT_FALSE(bill->removeRecords(all.mid(0, 3)));
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(bill->recordsCount(), 4);
    EXPECT_TRUE(bill->removeRecords(QList<IVYNRecordPtr>()));
    bill->detachBeforeDeleteRecordEvent(&deleter);
    bill->detachBeforeInsertRecordEvent(&first);
    bill->detachBeforeInsertRecordEvent(&second);
    bill->detachAfterInsertRecordEvent(&second);
    expectBill();
}

TEST_F(TableOperations, MovesRenumberAndReport)
{
    addRecord(bill, {{"Name", "d"}});
    RecordingHandler handler(QStringLiteral("h"), &log);
    bill->attachAfterMoveRecordEvent(&handler);
    ASSERT_TRUE(bill->move(3, 1));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"a", "d", "b", "c"}));
    ASSERT_TRUE(bill->move(1, 3));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"a", "b", "c", "d"}));
    EXPECT_TRUE(bill->move(2, 2));
    EXPECT_FALSE(bill->move(0, 4));
    EXPECT_FALSE(bill->move(-1, 0));
    EXPECT_EQ(log, QStringList({"h:AfterMove 3>1", "h:AfterMove 1>3", "h:AfterMove 2>2"}));
    bill->detachAfterMoveRecordEvent(&handler);
    expectBill();

    // A table without positions asks its before-handlers and then refuses.
    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    addRecord(note, {{"Text", "x"}});
    addRecord(note, {{"Text", "y"}});
    log.clear();
    note->attachBeforeMoveRecordEvent(&handler);
    EXPECT_FALSE(note->move(0, 1));
    EXPECT_EQ(log, QStringList({"h:BeforeMove 0>1"}));
    note->detachBeforeMoveRecordEvent(&handler);
}

TEST_F(TableOperations, FailedWritesLeaveNothingBehind)
{
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON Bill WHEN NEW.Name = 'fail' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER refuse_delete BEFORE DELETE ON Bill WHEN OLD.Name = 'keep' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER refuse_move BEFORE UPDATE OF recno ON Bill WHEN NEW.recno = 0 AND OLD.Name = 'c' "
        "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    model->commandCenter()->logCommand(QStringLiteral("setup"));
    const QStringList before = databaseRows(model.get(), QStringLiteral("Bill"));

    IVYNRecordPtr failing = bill->newRecord();
    failing->setAsString(QStringLiteral("Name"), QStringLiteral("fail"));
    EXPECT_FALSE(bill->insertRecord(0, failing, false));
    EXPECT_TRUE(failing->isAlone());
    EXPECT_TRUE(failing->isNull(QStringLiteral("ID")));
    EXPECT_EQ(databaseRows(model.get(), QStringLiteral("Bill")), before);
    expectBill();

    QList<IVYNRecordPtr> batch{bill->newRecord(), bill->newRecord()};
    batch.at(1)->setAsString(QStringLiteral("Name"), QStringLiteral("fail"));
    EXPECT_FALSE(bill->batchAppendRecords(batch));
    EXPECT_TRUE(batch.at(0)->isNull(QStringLiteral("ID")));
    EXPECT_EQ(bill->recordsCount(), 3);

    IVYNRecordPtr keep = bill->getRecord(0);
    keep->setAsString(QStringLiteral("Name"), QStringLiteral("keep"));
    model->commandCenter()->logCommand(QStringLiteral("rename"));
    const QStringList renamed = databaseRows(model.get(), QStringLiteral("Bill"));
    EXPECT_FALSE(bill->removeRecord(keep));
    EXPECT_FALSE(bill->move(2, 0));
    EXPECT_EQ(databaseRows(model.get(), QStringLiteral("Bill")), renamed);
    EXPECT_FALSE(model->commandCenter()->hasCacheCommand());
    expectBill();

    // A failed write of a link keeps the record indexed under its old value.
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    IVYNRecordPtr e = addRecord(element, {{"BillID", keep->id()}});
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER refuse_link BEFORE UPDATE OF BillID ON Element BEGIN SELECT RAISE(ABORT, 'no'); END")));
    e->setAsInteger(QStringLiteral("BillID"), bill->getRecord(1)->id());
    EXPECT_EQ(e->asInteger(QStringLiteral("BillID"), false), keep->id());
    EXPECT_EQ(element->createRecordList(QStringLiteral("BillID"), keep->id(), false), QList<IVYNRecordPtr>({e}));
    EXPECT_EQ(element->findByID(e->id()), e);
}

TEST_F(TableOperations, ListsByIndexAndBySql)
{
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    const int master = bill->getRecord(1)->id();
    IVYNRecordPtr x = addRecord(element, {{"BillID", master}, {"Code", "x"}});
    IVYNRecordPtr y = addRecord(element, {{"BillID", master}, {"Code", "y"}}, 0);
    addRecord(element, {{"BillID", bill->getRecord(0)->id()}, {"Code", "z"}});

    EXPECT_EQ(element->createRecordList(QStringLiteral("BillID"), master, true), QList<IVYNRecordPtr>({y, x}));
    EXPECT_EQ(element->createRecordList(VYNSqlCondition(QStringLiteral("BillID"), master), false),
              QList<IVYNRecordPtr>({x, y}));
    EXPECT_EQ(element->createRecordList(VYNSqlCondition(QStringLiteral("BillID"), QString::number(master)), false),
              QList<IVYNRecordPtr>({y, x}));
    EXPECT_EQ(element->createRecordList(VYNSqlCondition(QStringLiteral("Code"), QStringLiteral("x"))
                                            & VYNSqlCondition(QStringLiteral("BillID"), master),
                                        true),
              QList<IVYNRecordPtr>({x}));
    EXPECT_EQ(element->findByCondition(VYNSqlCondition(QStringLiteral("BillID"), master)), y);
    EXPECT_EQ(element->findByCondition(VYNSqlCondition(QStringLiteral("Code"), QStringLiteral("z")))->asString(QStringLiteral("Code")),
              QStringLiteral("z"));
    EXPECT_FALSE(element->findByCondition(VYNSqlCondition(QStringLiteral("Code"), QStringLiteral("none"))));
    EXPECT_EQ(static_cast<VYNTable *>(element)->getFieldIndex(QStringLiteral("Code")), 4);
    EXPECT_EQ(static_cast<VYNTable *>(element)->getFieldIndex(QStringLiteral("Nope")), -1);
}

TEST_F(TableOperations, CopyPlacesRecordsFromAnotherTable)
{
    TestDatabase other;
    auto source = other.open();
    IVYNTable *sourceBill = source->findTable(QStringLiteral("Bill"));
    for (const char *name : {"s0", "s1", "s2", "s3", "s4"})
        addRecord(sourceBill, {{"Name", name}});
    QSqlQuery query(sqlite(source)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = 10")));
    // Make ids the target table does not hold.
    const IVYNRecordPtr middle = addRecord(sourceBill, {{"Name", "s5"}}, 1);
    const IVYNRecordPtr front = addRecord(sourceBill, {{"Name", "s6"}}, 0);

    ASSERT_TRUE(bill->copyRecord(middle));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"a", "b", "s5", "c"}));
    ASSERT_TRUE(bill->copyRecord(front));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"a", "b", "s5", "c", "s6"}));
    EXPECT_EQ(bill->findByID(front->id())->asString(QStringLiteral("Name")), QStringLiteral("s6"));
    EXPECT_FALSE(bill->copyRecord(front));
    EXPECT_FALSE(bill->copyRecord(IVYNRecordPtr()));
    expectBill();
}

TEST_F(TableOperations, DirectSqlAccessAndClear)
{
    EXPECT_EQ(bill->getfirstRecordInSQLModel()->asString(QStringLiteral("Name")), QStringLiteral("a"));
    EXPECT_NE(bill->getfirstRecordInSQLModel(), bill->getRecord(0));
    bill->updateRecordInSQLModel(QStringLiteral("Qty"), 5);
    bill->updateRecordInSQLModel(QStringLiteral("Qty = 9, Name"), 6);
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT DISTINCT Qty FROM Bill")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 5);
    EXPECT_FALSE(query.next());

    bill->clear();
    EXPECT_EQ(bill->recordsCount(), 0);
    EXPECT_TRUE(databaseRows(model.get(), QStringLiteral("Bill")).isEmpty());
}

TEST_F(TableOperations, OtherThreadsHandTheirWorkOver)
{
    IVYNRecordPtr record = bill->newRecord();
    record->setAsString(QStringLiteral("Name"), QStringLiteral("queued"));
    const IVYNRecordPtr second = bill->getRecord(1);
    bool answer = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        answer = bill->insertRecord(0, record, false) && bill->removeRecords({second});
    }));
    worker->start();
    worker->wait();
    EXPECT_TRUE(answer);
    EXPECT_EQ(bill->recordsCount(), 3);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"queued", "a", "c"}));
    expectBill();

    // A queued task that is refused or throws when it runs ends in the log, never in the event loop.
    QStringList log;
    RecordingHandler guard(QStringLiteral("g"), &log);
    guard.veto = [](const QString &, const IVYNRecordPtr &) { return true; };
    bill->attachBeforeInsertRecordEvent(&guard);
    int late = 0;
    RecordingHandler lateGuard(QStringLiteral("late"), &log);
    lateGuard.veto = [&late](const QString &event, const IVYNRecordPtr &) {
        return event == QLatin1String("BeforeDelete") && ++late == 2;
    };
    bill->attachBeforeDeleteRecordEvent(&lateGuard);
    const IVYNRecordPtr first = bill->getRecord(0);
    std::unique_ptr<QThread> refused(QThread::create([&] {
        bill->insertRecord(0, bill->newRecord(), false);
        bill->removeRecords({first});
    }));
    refused->start();
    refused->wait();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bill->recordsCount(), 3);
    EXPECT_EQ(late, 2);
    bill->detachBeforeInsertRecordEvent(&guard);
    bill->detachBeforeDeleteRecordEvent(&lateGuard);
    expectBill();

    // A model made in a worker thread works there directly.
    bool direct = false;
    std::unique_ptr<QThread> owner(QThread::create([&] {
        auto own = db.open();
        IVYNTable *table = own->findTable(QStringLiteral("Plain"));
        IVYNRecordPtr r = table->newRecord();
        direct = table->appendRecord(r) && table->recordsCount() == 1;
    }));
    owner->start();
    owner->wait();
    EXPECT_TRUE(direct);
}

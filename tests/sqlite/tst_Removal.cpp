#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "VYNModelException.h"
#include "VYNSqlCondition.h"
#include "VYNTable.h"

using namespace vyntest;

namespace {

class Removal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open();
        bill = model->findTable(QStringLiteral("Bill"));
        element = model->findTable(QStringLiteral("Element"));
        note = model->findTable(QStringLiteral("Note"));
    }

    void expectAll()
    {
        for (const char *table : {"Bill", "Element", "Note"})
            expectConsistent(model.get(), QLatin1String(table));
    }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    IVYNTable *element = nullptr;
    IVYNTable *note = nullptr;
    QStringList log;
};

} // namespace

TEST_F(Removal, SingleRemovalRenumbersAndCascades)
{
    QList<IVYNRecordPtr> bills;
    for (int i = 0; i < 5; ++i)
        bills.append(addRecord(bill, {{"Name", QString::number(i)}}));
    // Element tree under bill 2: e1 with child e2; a note that only loses its link.
    IVYNRecordPtr e1 = addRecord(element, {{"BillID", bills[2]->id()}, {"Code", "e1"}});
    IVYNRecordPtr e2 = addRecord(element, {{"ParentPID", e1->id()}, {"Code", "e2"}});
    IVYNRecordPtr other = addRecord(element, {{"BillID", bills[0]->id()}, {"Code", "other"}});
    IVYNRecordPtr n = addRecord(note, {{"BillID", bills[2]->id()}, {"Text", "n"}});

    RecordingHandler handler(QStringLiteral("h"), &log);
    for (IVYNTable *t : {bill, element, note}) {
        t->attachBeforeDeleteRecordEvent(&handler);
        t->attachAfterDeleteRecordEvent(&handler);
    }
    ASSERT_TRUE(bill->removeRecord(bills[2]));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"0", "1", "3", "4"}));
    EXPECT_FALSE(element->findByID(e1->id()));
    EXPECT_FALSE(element->findByID(e2->id()));
    EXPECT_TRUE(element->findByID(other->id()));
    EXPECT_TRUE(n->isNull(QStringLiteral("BillID")));
    // The master is asked twice (table and store), its details once; deepest first.
    const QString b = QString::number(bills[2]->id());
    EXPECT_EQ(log, QStringList({"h:BeforeDelete " + b, "h:BeforeDelete " + QString::number(e2->id()),
                                "h:BeforeDelete " + QString::number(e1->id()),
                                "h:AfterDelete " + QString::number(e2->id()),
                                "h:AfterDelete " + QString::number(e1->id()), "h:BeforeDelete " + b,
                                "h:AfterDelete " + b}));
    for (IVYNTable *t : {bill, element, note}) {
        t->detachBeforeDeleteRecordEvent(&handler);
        t->detachAfterDeleteRecordEvent(&handler);
    }
    expectAll();
}

// A record of a table nothing refers to: the handlers are asked once, and a refusal still holds.
TEST_F(Removal, LoneRemovalAsksTheHandlersOnce)
{
    const IVYNRecordPtr kept = addRecord(note, {{"Text", "kept"}});
    const IVYNRecordPtr gone = addRecord(note, {{"Text", "gone"}});
    RecordingHandler handler(QStringLiteral("h"), &log);
    handler.veto = [&](const QString &event, const IVYNRecordPtr &record) {
        return event == QLatin1String("BeforeDelete") && record == kept;
    };
    note->attachBeforeDeleteRecordEvent(&handler);
    note->attachAfterDeleteRecordEvent(&handler);

    EXPECT_FALSE(note->removeRecord(kept));
    EXPECT_TRUE(note->findByID(kept->id()));
    ASSERT_TRUE(note->removeRecord(gone));
    EXPECT_FALSE(note->findByID(gone->id()));
    const QString k = QString::number(kept->id());
    const QString g = QString::number(gone->id());
    EXPECT_EQ(log, QStringList({"h:BeforeDelete " + k, "h:BeforeDelete " + g, "h:AfterDelete " + g}));

    note->detachBeforeDeleteRecordEvent(&handler);
    note->detachAfterDeleteRecordEvent(&handler);
    expectAll();
}

TEST_F(Removal, TreeRulesOfTheSelfLink)
{
    // Bill's tree link clears: the children stay as roots.
    IVYNRecordPtr root = addRecord(bill, {{"Name", "root"}});
    IVYNRecordPtr child = addRecord(bill, {{"Name", "child"}, {"PID", root->id()}});
    IVYNRecordPtr grandchild = addRecord(bill, {{"Name", "grandchild"}, {"PID", child->id()}});
    ASSERT_TRUE(bill->removeRecord(child));
    EXPECT_TRUE(grandchild->isRoot(QStringLiteral("PID")));
    EXPECT_EQ(bill->recordsCount(), 2);

    // Removing a parent with one of its children leaves that child's link alone.
    IVYNRecordPtr c2 = addRecord(bill, {{"Name", "c2"}, {"PID", root->id()}});
    IVYNRecordPtr c3 = addRecord(bill, {{"Name", "c3"}, {"PID", root->id()}});
    ASSERT_TRUE(bill->removeRecords({root, c2}));
    EXPECT_EQ(c2->asInteger(QStringLiteral("PID"), false), root->id());
    EXPECT_TRUE(c3->isRoot(QStringLiteral("PID")));

    // Element's tree link cascades: a removal takes every descendant.
    IVYNRecordPtr e1 = addRecord(element, {{"Code", "1"}});
    IVYNRecordPtr e2 = addRecord(element, {{"Code", "1.1"}, {"ParentPID", e1->id()}});
    addRecord(element, {{"Code", "1.1.1"}, {"ParentPID", e2->id()}});
    IVYNRecordPtr keep = addRecord(element, {{"Code", "2"}});
    ASSERT_TRUE(element->removeRecords({e1}));
    EXPECT_EQ(column(element, QStringLiteral("Code")), QStringList({"2"}));
    EXPECT_EQ(keep->recno(), 0);
    expectAll();
}

TEST_F(Removal, BatchRemovalOfEverythingOrOfTheEnd)
{
    for (int i = 0; i < 5; ++i)
        addRecord(bill, {{"Name", QString::number(i)}});
    auto *table = static_cast<VYNTable *>(bill);
    const QList<IVYNRecordPtr> all = bill->createRecordList(VYNSqlCondition(), true);
    ASSERT_TRUE(table->batchRemoveRecords_Direct({all[1], all[3], all[3]}));
    EXPECT_EQ(column(bill, QStringLiteral("Name")), QStringList({"0", "2", "4"}));
    expectAll();
    ASSERT_TRUE(table->batchRemoveRecords_Direct(bill->createRecordList(VYNSqlCondition(), false)));
    EXPECT_EQ(bill->recordsCount(), 0);
    expectAll();
}

TEST_F(Removal, RefusedDetailStepUndoesTheWholeRemoval)
{
    IVYNRecordPtr b1 = addRecord(bill, {{"Name", "b1"}});
    IVYNRecordPtr b2 = addRecord(bill, {{"Name", "b2"}});
    addRecord(element, {{"BillID", b1->id()}, {"Code", "free"}});
    IVYNRecordPtr locked = addRecord(element, {{"BillID", b2->id()}, {"Code", "locked"}});
    addRecord(note, {{"BillID", b1->id()}, {"Text", "n"}});
    const QStringList bills = databaseRows(model.get(), QStringLiteral("Bill"));
    const QStringList elements = databaseRows(model.get(), QStringLiteral("Element"));
    const QStringList notes = databaseRows(model.get(), QStringLiteral("Note"));

    RecordingHandler guard(QStringLiteral("guard"), &log);
    guard.veto = [&locked](const QString &event, const IVYNRecordPtr &record) {
        return event == QLatin1String("BeforeDelete") && record == locked;
    };
    element->attachBeforeDeleteRecordEvent(&guard);
    RecordingHandler watcher(QStringLiteral("w"), &log, AlwaysHandler);
    element->attachAfterInsertRecordEvent(&watcher);
    element->attachAfterDeleteRecordEvent(&watcher);

    try {
        bill->removeRecords({b1, b2});
        ADD_FAILURE() << "no exception";
    } catch (const VYNModelException &e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("doRemoveDetailRecords_Cascade failed"));
    }
    EXPECT_EQ(databaseRows(model.get(), QStringLiteral("Bill")), bills);
    EXPECT_EQ(databaseRows(model.get(), QStringLiteral("Element")), elements);
    EXPECT_EQ(databaseRows(model.get(), QStringLiteral("Note")), notes);
    EXPECT_FALSE(sqlite(model)->inTransaction());
    EXPECT_FALSE(bill->removeRecord(b2));
    expectAll();
    element->detachBeforeDeleteRecordEvent(&guard);

    // A refusal that comes after the details went: they come back, as the same
    // objects, and whoever heard them go hears them come back.
    int asked = 0;
    RecordingHandler late(QStringLiteral("late"), &log);
    late.veto = [&](const QString &event, const IVYNRecordPtr &record) {
        return event == QLatin1String("BeforeDelete") && record == b2 && ++asked == 2;
    };
    bill->attachBeforeDeleteRecordEvent(&late);
    EXPECT_THROW(bill->removeRecords({b2}), VYNModelException);
    EXPECT_EQ(element->findByID(locked->id()), locked);
    EXPECT_EQ(log.filter(QStringLiteral("w:")),
              QStringList({QStringLiteral("w:AfterDelete %1").arg(locked->id()),
                           QStringLiteral("w:AfterInsert %1").arg(locked->id())}));
    expectAll();
    bill->detachBeforeDeleteRecordEvent(&late);
    element->detachAfterInsertRecordEvent(&watcher);
    element->detachAfterDeleteRecordEvent(&watcher);
}

TEST_F(Removal, InnerCallsLeaveTheCallersTransactionOpen)
{
    IVYNRecordPtr b1 = addRecord(bill, {{"Name", "b1"}});
    ASSERT_TRUE(model->beginTransaction());
    EXPECT_FALSE(model->beginTransaction());
    addRecord(element, {{"BillID", b1->id()}});
    ASSERT_TRUE(bill->removeRecords({b1}));
    EXPECT_TRUE(sqlite(model)->inTransaction());
    ASSERT_TRUE(model->rollback());
    // The rollback takes memory back with the database.
    EXPECT_EQ(bill->recordsCount(), 1);
    EXPECT_EQ(bill->findByID(b1->id()), b1);
    EXPECT_EQ(element->recordsCount(), 0);
    expectAll();
}

#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNSQLiteModelCommandCenterNotifier.h"

using namespace vyntest;

namespace {

class Notes : public IVYNSQLiteModelCommandCenterNotifier
{
public:
    explicit Notes(IVYNSQLiteModelCommandCenter *center)
        : m_center(center)
    {
    }
    QStringList events;
    void NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *) override { events.append(QStringLiteral("changed")); }
    void beginUndoRedo(const VYNUndoRedoState &kind) override { events.append(QStringLiteral("begin %1").arg(kind)); }
    void endUndoRedo(const VYNUndoRedoState &kind) override
    {
        events.append(QStringLiteral("end %1 ").arg(kind) + m_center->processedDescriptions().join(QLatin1Char(',')));
    }

private:
    IVYNSQLiteModelCommandCenter *m_center;
};

class CommandCenter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        center = model->commandCenter();
        bill = model->findTable(QStringLiteral("Bill"));
        record = addRecord(bill, {{"Name", "a"}});
        center->logCommand(QStringLiteral("one"));
        record->setAsInteger(QStringLiteral("Qty"), 2);
        center->logCommand(QStringLiteral("two"));
    }

    void undo(int step, bool rollback = false)
    {
        center->setUndoRedoState(Undo);
        center->undo(step, rollback);
        center->resetUndoRedoState();
    }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNSQLiteModelCommandCenter *center = nullptr;
    IVYNTable *bill = nullptr;
    IVYNRecordPtr record;
};

} // namespace

TEST_F(CommandCenter, UndoMovesStepsAndNotifiesOnce)
{
    Notes notes(center);
    center->registerNotifier(&notes);
    center->registerNotifier(&notes);
    undo(3);
    EXPECT_EQ(center->undoCount(), 0);
    EXPECT_EQ(center->redoCount(), 2);
    EXPECT_EQ(notes.events, QStringList({"begin 1", "end 1 two,one", "changed"}));
    EXPECT_TRUE(center->processedDescriptions().isEmpty());
    EXPECT_EQ(bill->recordsCount(), 0);
    EXPECT_EQ(center->redoDescription(1), QStringLiteral("one"));
    EXPECT_TRUE(center->hasCommand(QStringLiteral("two")));
    EXPECT_FALSE(center->hasCommand(QStringLiteral("three")));

    notes.events.clear();
    center->setUndoRedoState(Undo);
    center->redo(1);
    center->resetUndoRedoState();
    EXPECT_EQ(notes.events, QStringList({"begin 2", "end 2 one", "changed"}));
    EXPECT_EQ(bill->recordsCount(), 1);
    center->unregisterNotifier(&notes);

    // A new step drops what could be redone.
    bill->getRecord(0)->setAsString(QStringLiteral("Name"), QStringLiteral("b"));
    center->logCommand(QStringLiteral("three"));
    EXPECT_EQ(center->redoCount(), 0);
    EXPECT_EQ(center->undoDescription(1), QStringLiteral("three"));
    expectConsistent(model.get(), QStringLiteral("Bill"));
}

TEST_F(CommandCenter, TryingChangesOutLeavesNoTrace)
{
    record->setAsInteger(QStringLiteral("Qty"), 9);
    center->setUndoRedoState(Undo);
    center->logCommand(QStringLiteral("try"));
    center->undo(1, true);
    center->resetUndoRedoState();
    EXPECT_EQ(center->redoCount(), 0);
    EXPECT_EQ(center->undoCount(), 2);
    EXPECT_EQ(record->asInteger(QStringLiteral("Qty"), false), 2);

    center->undoAllAndClear();
    EXPECT_EQ(center->undoCount(), 0);
    EXPECT_EQ(bill->recordsCount(), 0);
    EXPECT_FALSE(center->hasCommand(QStringLiteral("one")));
}

TEST_F(CommandCenter, UndoFromInsideAnUndoDoesNothing)
{
    QStringList log;
    struct Reentrant : RecordingHandler {
        using RecordingHandler::RecordingHandler;
        IVYNSQLiteModelCommandCenter *center = nullptr;
        void AfterUpdateFieldEvent(const IVYNRecordPtr &r, const QString &f) override
        {
            RecordingHandler::AfterUpdateFieldEvent(r, f);
            center->undo(1, false);
            center->logCommand(QStringLiteral("inner"));
        }
    } reentrant(QStringLiteral("r"), &log, AlwaysHandler);
    reentrant.center = center;
    bill->attachAfterUpdateFieldEvent(&reentrant);
    undo(1);
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(center->undoCount(), 1);
    EXPECT_EQ(center->redoCount(), 1);
    bill->detachAfterUpdateFieldEvent(&reentrant);
}

TEST_F(CommandCenter, CentreWithoutLogRecordsNothing)
{
    TestDatabase plain;
    auto noLog = plain.open(false);
    IVYNSQLiteModelCommandCenter *c = noLog->commandCenter();
    EXPECT_FALSE(c->logCommandEnabled());
    EXPECT_TRUE(c->logFileName().isEmpty());
    addRecord(noLog->findTable(QStringLiteral("Bill")), {{"Name", "a"}});
    EXPECT_FALSE(c->hasCacheCommand());
    c->logCommand(QStringLiteral("x"));
    EXPECT_EQ(c->undoCount(), 0);

    // Nothing pending: no step.
    center->logCommand(QStringLiteral("empty"));
    EXPECT_EQ(center->undoCount(), 2);
    EXPECT_TRUE(center->logCommandEnabled());
    EXPECT_FALSE(center->inUndoRedo());
    center->setUndoRedoState(Restore);
    EXPECT_TRUE(center->inUndoRedo());
    center->resetUndoRedoState();
}

TEST_F(CommandCenter, UndoInsideACallersTransactionLeavesItOpen)
{
    ASSERT_TRUE(model->beginTransaction());
    undo(1);
    EXPECT_TRUE(sqlite(model)->inTransaction());
    EXPECT_EQ(record->asInteger(QStringLiteral("Qty"), false), 0);
    ASSERT_TRUE(model->rollback());
    // The database went back; so did the record in memory.
    EXPECT_EQ(record->asInteger(QStringLiteral("Qty"), false), 2);
    expectConsistent(model.get(), QStringLiteral("Bill"));
}

#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNModelEventList.h"
#include "VYNTable.h"

using namespace vyntest;

namespace {

class TableEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        bill = model->findTable(QStringLiteral("Bill"));
        record = addRecord(bill, {{"Name", "a"}});
        other = addRecord(bill, {{"Name", "b"}});
    }

    QString id(const IVYNRecordPtr &r) const { return QString::number(r->id()); }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    IVYNRecordPtr record;
    IVYNRecordPtr other;
    QStringList log;
};

class Detacher : public IVYNTableEventHandler
{
public:
    IVYNTable *table = nullptr;
    IVYNTableEventHandler *victim = nullptr;
    IVYNTableEventHandler *newcomer = nullptr;
    void AfterInsertRecordEvent(const IVYNRecordPtr &) override
    {
        table->detachAfterInsertRecordEvent(victim);
        table->attachAfterInsertRecordEvent(newcomer);
    }
};

class NamedHandler : public IVYNTableEventHandler
{
};

} // namespace

TEST_F(TableEvents, HandlerKindsDuringUndo)
{
    RecordingHandler normal(QStringLiteral("normal"), &log, NormalHandler);
    RecordingHandler always(QStringLiteral("always"), &log, AlwaysHandler);
    RecordingHandler ui(QStringLiteral("ui"), &log, UiHandler);
    for (RecordingHandler *h : {&normal, &always, &ui})
        bill->attachAfterUpdateFieldEvent(h);
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    center->logCommand(QStringLiteral("insert"));
    record->setAsInteger(QStringLiteral("Qty"), 1);
    record->setAsDouble(QStringLiteral("Rate"), 2.0);
    center->logCommand(QStringLiteral("edit"));
    log.clear();

    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
    EXPECT_EQ(log, QStringList({"always:AfterUpdate Rate " + id(record), "always:AfterUpdate Qty " + id(record),
                                "ui:Batch Rate+Qty " + id(record)}));
    for (RecordingHandler *h : {&normal, &always, &ui})
        bill->detachAfterUpdateFieldEvent(h);
}

TEST_F(TableEvents, PausedUpdatesReachUiHandlersAsOneBatchPerRecord)
{
    RecordingHandler ui(QStringLiteral("ui"), &log, UiHandler);
    RecordingHandler always(QStringLiteral("always"), &log, AlwaysHandler);
    bill->attachAfterUpdateFieldEvent(&ui);
    bill->attachAfterUpdateFieldEvent(&always);
    model->beginPauseEvent();
    model->beginPauseEvent();
    record->setAsInteger(QStringLiteral("Qty"), 1);
    other->setAsInteger(QStringLiteral("Qty"), 1);
    record->setAsDouble(QStringLiteral("Rate"), 3.0);
    record->setAsInteger(QStringLiteral("Qty"), 2);
    model->endPauseEvent();
    EXPECT_EQ(log.filter(QStringLiteral("ui:")).size(), 0);
    EXPECT_EQ(log.filter(QStringLiteral("always:")).size(), 4);
    log.clear();
    model->endPauseEvent();
    // The record updated again comes after the one updated in between.
    EXPECT_EQ(log, QStringList({"ui:Batch Qty " + id(other), "ui:Batch Qty+Rate " + id(record)}));
    EXPECT_FALSE(model->inPauseEvent());

    // A pause of the table alone waits for the model to flush.
    log.clear();
    bill->beginPauseEvent();
    record->setAsInteger(QStringLiteral("Qty"), 5);
    bill->endPauseEvent();
    EXPECT_EQ(log.filter(QStringLiteral("ui:")).size(), 0);
    static_cast<VYNTableEvent *>(static_cast<VYNTable *>(bill))->modelFlushUiEvents();
    EXPECT_EQ(log.filter(QStringLiteral("ui:")), QStringList({"ui:Batch Qty " + id(record)}));

    // An unmatched end leaves the model unpaused at the next begin.
    model->endPauseEvent();
    model->beginPauseEvent();
    EXPECT_FALSE(model->inPauseEvent());
    bill->detachAfterUpdateFieldEvent(&ui);
    bill->detachAfterUpdateFieldEvent(&always);
}

TEST_F(TableEvents, AHandlerMayWriteWhileTheBatchIsDelivered)
{
    // On the batch for Qty the handler writes Rate of the same record, while the model is still paused.
    struct Writer : RecordingHandler {
        using RecordingHandler::RecordingHandler;
        void AfterUpdateFieldEvent_Batch(const IVYNRecordPtr &r, const QStringList &f) override
        {
            RecordingHandler::AfterUpdateFieldEvent_Batch(r, f);
            if (f.contains(QStringLiteral("Qty")))
                r->setAsDouble(QStringLiteral("Rate"), 9.5);
        }
    } writer(QStringLiteral("w"), &log, UiHandler);
    bill->attachAfterUpdateFieldEvent(&writer);
    model->beginPauseEvent();
    record->setAsInteger(QStringLiteral("Qty"), 1);
    static_cast<VYNTable *>(bill)->modelFlushUiEvents();
    EXPECT_EQ(log, QStringList({"w:Batch Qty " + id(record), "w:Batch Rate " + id(record)}));
    model->endPauseEvent();
    EXPECT_EQ(log.size(), 2);
    bill->detachAfterUpdateFieldEvent(&writer);
}

TEST_F(TableEvents, AttachDetachDuringDelivery)
{
    RecordingHandler victim(QStringLiteral("victim"), &log);
    RecordingHandler newcomer(QStringLiteral("newcomer"), &log);
    RecordingHandler twice(QStringLiteral("twice"), &log);
    Detacher detacher;
    detacher.table = bill;
    detacher.victim = &victim;
    detacher.newcomer = &newcomer;
    bill->attachAfterInsertRecordEvent(&detacher);
    bill->attachAfterInsertRecordEvent(&victim);
    bill->attachAfterInsertRecordEvent(&twice);
    bill->attachAfterInsertRecordEvent(&twice);
    IVYNRecordPtr r = addRecord(bill, {{"Name", "c"}});
    EXPECT_EQ(log, QStringList({"twice:AfterInsert " + id(r), "twice:AfterInsert " + id(r)}));
    log.clear();
    bill->detachAfterInsertRecordEvent(&twice);
    bill->detachAfterInsertRecordEvent(&detacher);
    IVYNRecordPtr s = addRecord(bill, {{"Name", "d"}});
    EXPECT_EQ(log, QStringList({"twice:AfterInsert " + id(s), "newcomer:AfterInsert " + id(s)}));
    bill->detachAfterInsertRecordEvent(&twice);
    bill->detachAfterInsertRecordEvent(&newcomer);
    bill->detachAfterInsertRecordEvent(&victim);
}

TEST_F(TableEvents, HandlerListingByClass)
{
    EXPECT_TRUE(bill->getEventHandlerInfo().isEmpty());
    NamedHandler named;
    RecordingHandler recorder(QStringLiteral("r"), &log);
    bill->attachAfterInsertRecordEvent(&named);
    bill->attachAfterInsertRecordEvent(&named);
    bill->attachAfterUpdateFieldEvent(&recorder);
    bill->attachBeforeDeleteRecordEvent(&recorder);
    const QMap<QString, QString> info = bill->getEventHandlerInfo();
    EXPECT_EQ(info.value(QStringLiteral("(anonymousnamespace)::NamedHandler")), QStringLiteral("AfterInsert[2]"));
    EXPECT_EQ(info.value(QStringLiteral("RecordingHandler")), QStringLiteral("BeforeDelete,AfterUpdate"));
    bill->detachAfterInsertRecordEvent(&named);
    bill->detachAfterInsertRecordEvent(&named);
    bill->detachAfterUpdateFieldEvent(&recorder);
    bill->detachBeforeDeleteRecordEvent(&recorder);
}

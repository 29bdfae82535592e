#include "sqlitetesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTableObserver.h"
#include "VYNDBEventHandler.h"

using namespace vyntest;

namespace {

class Observer : public IVYNTableObserver
{
public:
    QStringList events;
    bool refuseDelete = false;

    void doBeforeInsertRecordEvent(const IVYNRecordPtr &, bool &) override { events.append(QStringLiteral("BeforeInsert")); }
    void doAfterInsertRecordEvent(const IVYNRecordPtr &) override { events.append(QStringLiteral("AfterInsert")); }
    void doBeforeDeleteRecordEvent(const IVYNRecordPtr &, bool &accept, const QList<IVYNRecordPtr> &records) override
    {
        events.append(QStringLiteral("BeforeDelete %1").arg(records.size()));
        if (refuseDelete)
            accept = false;
    }
    void doAfterDeleteRecordEvent(const IVYNRecordPtr &) override { events.append(QStringLiteral("AfterDelete")); }
    void doBeforeMoveRecordEvent(const IVYNTable *, int from, int to, bool &) override
    {
        events.append(QStringLiteral("BeforeMove %1>%2").arg(from).arg(to));
    }
    void doAfterMoveRecordEvent(const IVYNTable *, int from, int to) override
    {
        events.append(QStringLiteral("AfterMove %1>%2").arg(from).arg(to));
    }
    void doBeforeUpdateFieldEvent(const IVYNRecordPtr &, const QString &field, QVariant value, bool &) override
    {
        events.append(QStringLiteral("BeforeUpdate ") + field + QLatin1Char('=') + value.toString());
    }
    void doAfterUpdateFieldEvent(const IVYNRecordPtr &, const QString &field) override
    {
        events.append(QStringLiteral("AfterUpdate ") + field);
    }
    void doAfterUpdateFieldEvent_Batch(const IVYNRecordPtr &, const QStringList &fields) override
    {
        events.append(QStringLiteral("Batch ") + fields.join(QLatin1Char('+')));
    }
};

class DBEventHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        items = model->findTable(QStringLiteral("BillItem"));
        item = addRecord(items, {{"Qty", 1.0}});
        addRecord(items, {{"Qty", 2.0}});
    }

    TestDatabase db{QStringLiteral("billitems.sql")};
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *items = nullptr;
    IVYNRecordPtr item;
    Observer observer;
};

} // namespace

TEST_F(DBEventHandler, SubscribesToExistingTablesAndMaskedEventsOnly)
{
    VYNDBEventHandler handler(model.get(), &observer, AfterInsert | AfterUpdate, AlwaysHandler,
                              {QStringLiteral("BillItem"), QStringLiteral("ETender")});
    addRecord(items, {{"Qty", 3.0}});
    item->setAsDouble(QStringLiteral("Qty"), 5.0);
    items->move(0, 1);
    items->removeRecord(item);
    EXPECT_EQ(observer.events, QStringList({"AfterInsert", "AfterUpdate Qty"}));
    EXPECT_EQ(items->getEventHandlerInfo().value(QStringLiteral("VYNDBEventHandler")),
              QStringLiteral("AfterInsert,AfterUpdate"));
}

TEST_F(DBEventHandler, SeveralMasksOfOneTableAddUp)
{
    const QSet<VYNDBEventHandler::Subscription> subscriptions{
        {QStringLiteral("BillItem"), VYNEventTypeFlags(0x60)}, {QStringLiteral("BillItem"), VYNEventTypeFlags(0x8A)}};
    {
        VYNDBEventHandler handler(model.get(), &observer, NormalHandler, subscriptions);
        EXPECT_EQ(items->getEventHandlerInfo().value(QStringLiteral("VYNDBEventHandler")),
                  QStringLiteral("AfterInsert,AfterDelete,AfterMove,BeforeUpdate,AfterUpdate"));
        item->setAsDouble(QStringLiteral("Qty"), 7.0);
        items->move(0, 1);
        EXPECT_EQ(observer.events, QStringList({"BeforeUpdate Qty=7", "AfterUpdate Qty", "AfterMove 0>1"}));
    }
    // Deleting the handler removes every registration it made.
    EXPECT_TRUE(items->getEventHandlerInfo().isEmpty());
    observer.events.clear();
    item->setAsDouble(QStringLiteral("Qty"), 8.0);
    EXPECT_TRUE(observer.events.isEmpty());
}

TEST_F(DBEventHandler, PauseAndResume)
{
    VYNDBEventHandler handler(model.get(), &observer, AfterUpdate, AlwaysHandler, {QStringLiteral("BillItem")});
    handler.onPause();
    item->setAsDouble(QStringLiteral("Qty"), 3.0);
    EXPECT_TRUE(observer.events.isEmpty());
    handler.onResume();
    handler.onResume();
    item->setAsDouble(QStringLiteral("Qty"), 4.0);
    EXPECT_EQ(observer.events, QStringList({"AfterUpdate Qty", "AfterUpdate Qty"}));
    handler.onPause();
    observer.events.clear();
    item->setAsDouble(QStringLiteral("Qty"), 5.0);
    EXPECT_EQ(observer.events, QStringList({"AfterUpdate Qty"}));
}

TEST_F(DBEventHandler, VetoStopsLaterHandlers)
{
    Observer later;
    observer.refuseDelete = true;
    VYNDBEventHandler refusing(model.get(), &observer, BeforeDelete, NormalHandler, {QStringLiteral("BillItem")});
    VYNDBEventHandler asked(model.get(), &later, BeforeDelete, NormalHandler, {QStringLiteral("BillItem")});
    EXPECT_FALSE(items->removeRecord(item));
    EXPECT_EQ(observer.events, QStringList({"BeforeDelete 1"}));
    EXPECT_TRUE(later.events.isEmpty());
    EXPECT_EQ(items->recordsCount(), 2);

    // Without an observer every event is dropped and nothing is refused.
    VYNDBEventHandler silent(model.get(), nullptr, BeforeInsert | BeforeDelete, NormalHandler,
                             {QStringLiteral("BillItem")});
    EXPECT_TRUE(items->appendRecord(items->newRecord()));
}

TEST_F(DBEventHandler, KindsDuringUndoAndPauses)
{
    Observer normal;
    Observer always;
    Observer ui;
    VYNDBEventHandler normalHandler(model.get(), &normal, AfterUpdate, NormalHandler, {QStringLiteral("BillItem")});
    VYNDBEventHandler alwaysHandler(model.get(), &always, AfterUpdate, AlwaysHandler, {QStringLiteral("BillItem")});
    VYNDBEventHandler uiHandler(model.get(), &ui, AfterUpdate, UiHandler, {QStringLiteral("BillItem")});
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    center->logCommand(QStringLiteral("setup"));
    item->setAsDouble(QStringLiteral("Qty"), 9.0);
    center->logCommand(QStringLiteral("edit"));
    normal.events.clear();
    always.events.clear();
    ui.events.clear();
    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
    EXPECT_TRUE(normal.events.isEmpty());
    EXPECT_EQ(always.events, QStringList({"AfterUpdate Qty"}));
    EXPECT_EQ(ui.events, QStringList({"Batch Qty"}));
}

#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNTableStaticView.h"
#include "IVYNTableView.h"
#include "IVYNTableViewObserver.h"
#include "IVYNViewFilter.h"
#include "VYNSqlCondition.h"

using namespace vyntest;

namespace {

class Observer : public IVYNTableViewObserver
{
public:
    QStringList events;
    void AfterInsertRecord(IVYNRecordPtr record) override { note("insert", record); }
    void AfterRemoveRecord(IVYNRecordPtr record) override { note("remove", record); }
    void AfterMoveRecord(const IVYNTable *, int from, int to) override
    {
        events.append(QStringLiteral("move %1>%2").arg(from).arg(to));
    }
    void AfterUpdateField(const IVYNRecordPtr &record, const QString &field) override
    {
        note(QStringLiteral("update ") + field, record);
    }
    void AfterUpdateField_Batch(const IVYNRecordPtr &record, const QStringList &fields) override
    {
        note(QStringLiteral("batch ") + fields.join(QLatin1Char('+')), record);
    }
    void AfterClearView() override { events.append(QStringLiteral("clear")); }

private:
    void note(const QString &event, const IVYNRecordPtr &record)
    {
        events.append(event + QLatin1Char(' ') + record->asString(QStringLiteral("Name")));
    }
};

// Accepts records whose quantity is even, counting its calls.
class EvenQty : public IVYNViewFilter
{
public:
    int calls = 0;
    bool acceptRecord(IVYNRecordPtr record) override
    {
        ++calls;
        return record->asInteger(QStringLiteral("Qty"), true) % 2 == 0;
    }
};

class TableViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        bill = model->findTable(QStringLiteral("Bill"));
        for (int i = 0; i < 6; ++i)
            records.append(addRecord(bill, {{"Name", QStringLiteral("r%1").arg(i)}, {"Qty", i}}));
    }

    QStringList viewNames(IVYNTableView *view)
    {
        QStringList names;
        for (int i = 0; i < view->recordsCount(); ++i)
            names.append(view->getRecord(i)->asString(QStringLiteral("Name")));
        return names;
    }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    QList<IVYNRecordPtr> records;
};

} // namespace

TEST_F(TableViews, LiveViewFollowsItsTable)
{
    EvenQty filter;
    auto view = bill->createView(&filter, false);
    Observer observer;
    view->addObserver(&observer);
    EXPECT_EQ(viewNames(view.get()), QStringList({"r0", "r2", "r4"}));

    // An accepted insert lands by position; a rejected one changes nothing.
    addRecord(bill, {{"Name", "new"}, {"Qty", 8}}, 3);
    addRecord(bill, {{"Name", "odd"}, {"Qty", 9}}, 1);
    EXPECT_EQ(viewNames(view.get()), QStringList({"r0", "r2", "new", "r4"}));
    EXPECT_EQ(observer.events, QStringList({"insert new"}));

    observer.events.clear();
    records[2]->setAsInteger(QStringLiteral("Qty"), 3);
    records[1]->setAsInteger(QStringLiteral("Qty"), 6);
    records[0]->setAsString(QStringLiteral("Name"), QStringLiteral("r0x"));
    bill->removeRecord(records[4]);
    bill->move(0, 3);
    EXPECT_EQ(observer.events, QStringList({"remove r2", "insert r1", "update Name r0x", "remove r4", "move 0>3"}));
    EXPECT_EQ(viewNames(view.get()), QStringList({"r0x", "r1", "new"}));

    // A record the filter would reject still goes in when added by hand.
    view->addRecord(records[3], false);
    EXPECT_TRUE(view->contains(records[3]));
    EXPECT_FALSE(view->acceptRecord(records[3]));
    EXPECT_FALSE(view->acceptRecord(model->findTable(QStringLiteral("Plain"))->newRecord()));
    view->removeObserver(&observer);
}

TEST_F(TableViews, AcceptCacheOnlyRefreshesOnLinks)
{
    EvenQty filter;
    auto view = bill->createView(&filter, false);
    view->setCacheAccept(true);
    records[1]->setAsInteger(QStringLiteral("PID"), records[0]->id());
    EXPECT_FALSE(view->contains(records[1]));
    // The remembered answer holds for plain fields, a link change asks again.
    records[1]->setAsInteger(QStringLiteral("Qty"), 10);
    EXPECT_FALSE(view->contains(records[1]));
    records[1]->setAsInteger(QStringLiteral("PID"), records[2]->id());
    EXPECT_TRUE(view->contains(records[1]));
    const int calls = filter.calls;
    EXPECT_TRUE(view->acceptRecord(records[1]));
    EXPECT_EQ(filter.calls, calls);
    view->clearAcceptCache();
    view->acceptRecord(records[1]);
    EXPECT_EQ(filter.calls, calls + 1);
}

TEST_F(TableViews, PausedUpdatesComeAsBatchesAndBeforeInserts)
{
    auto view = bill->createView(VYNSqlCondition(QStringLiteral("Qty"), QVariant()) | !VYNSqlCondition(QStringLiteral("Qty"), 99),
                                 nullptr, false);
    Observer observer;
    view->addObserver(&observer);
    model->beginPauseEvent();
    records[1]->setAsDouble(QStringLiteral("Rate"), 2.0);
    records[1]->setAsString(QStringLiteral("Name"), QStringLiteral("one"));
    records[1]->setAsDouble(QStringLiteral("Rate"), 3.0);
    EXPECT_TRUE(observer.events.isEmpty());
    // An insert first delivers what was collected.
    addRecord(bill, {{"Name", "late"}});
    EXPECT_EQ(observer.events, QStringList({"batch Rate+Name one", "insert late"}));
    model->endPauseEvent();
    EXPECT_EQ(observer.events.size(), 2);

    // A view that goes while paused drops what it collected.
    model->beginPauseEvent();
    records[2]->setAsDouble(QStringLiteral("Rate"), 4.0);
    view->removeObserver(&observer);
    view.reset();
    model->endPauseEvent();
    EXPECT_EQ(observer.events.size(), 2);
}

TEST_F(TableViews, ClearRemovesThroughTheTable)
{
    auto view = bill->createView(VYNSqlCondition(QStringLiteral("Qty"), 1) | VYNSqlCondition(QStringLiteral("Qty"), 2),
                                 nullptr, false);
    Observer observer;
    view->addObserver(&observer);
    view->clear();
    EXPECT_EQ(observer.events, QStringList({"remove r2", "remove r1", "clear"}));
    EXPECT_EQ(bill->recordsCount(), 4);

    // Refused by the table: the view is empty all the same and says only that.
    QStringList log;
    RecordingHandler guard(QStringLiteral("g"), &log);
    guard.veto = [](const QString &, const IVYNRecordPtr &) { return true; };
    bill->attachBeforeDeleteRecordEvent(&guard);
    auto all = bill->createView();
    Observer second;
    all->addObserver(&second);
    all->clear();
    EXPECT_EQ(second.events, QStringList({"clear"}));
    EXPECT_EQ(all->recordsCount(), 0);
    EXPECT_EQ(bill->recordsCount(), 4);
    bill->detachBeforeDeleteRecordEvent(&guard);
    expectConsistent(model.get(), QStringLiteral("Bill"));
}

TEST_F(TableViews, ViewsOfTablesWithoutPositions)
{
    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    QList<IVYNRecordPtr> notes;
    for (int i = 0; i < 5; ++i)
        notes.append(addRecord(note, {{"Text", QString::number(i)}}));
    auto view = note->createView();
    note->removeRecord(notes[0]);
    note->removeRecord(notes[2]);
    QStringList texts;
    for (int i = 0; i < view->recordsCount(); ++i)
        texts.append(view->getRecord(i)->asString(QStringLiteral("Text")));
    EXPECT_EQ(texts, QStringList({"1", "3", "4"}));
    EXPECT_EQ(view->findRecordsByCondition(VYNSqlCondition()).size(), 3);
}

TEST_F(TableViews, StaticViews)
{
    auto fromList = bill->createStaticView(QList<IVYNRecordPtr>{records[3], records[1]});
    EXPECT_TRUE(fromList->contains(records[3]));
    Observer observer;
    fromList->addObserver(&observer);
    bill->removeRecord(records[3]);
    records[5]->setAsInteger(QStringLiteral("Qty"), 50);
    EXPECT_EQ(observer.events, QStringList({"remove r3", "update Qty r5"}));
    EXPECT_EQ(fromList->recordsCount(), 1);

    auto byHand = bill->createStaticView(true);
    byHand->addRecord(bill->getRecord(1));
    byHand->addRecord(bill->getRecord(3));
    byHand->addRecord(bill->getRecord(2));
    QStringList order;
    for (int i = 0; i < byHand->recordsCount(); ++i)
        order.append(QString::number(byHand->getRecord(i)->recno()));
    EXPECT_EQ(order, QStringList({"1", "2", "3"}));

    EvenQty filter;
    auto filtered = bill->createStaticView(&filter);
    EXPECT_EQ(filtered->recordsCount(), 4);
    EXPECT_EQ(bill->createStaticView(false)->recordsCount(), 5);
}

#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNSqlCondition.h"
#include "VYNTestProject.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A record model over the bill items of a fresh project, with the tester
// watching every notification.
class RecordModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        items = db->findTable(QStringLiteral("BillItem"));
        ASSERT_NE(items, nullptr);
        model.settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        model.settings()->addColum(new VYNTableViewHeaderColumn("Qty", "Quantity", NormalCol), false);
        model.settings()->addColum(new VYNTableViewHeaderColumn("Note", "Note", VirtualCol), false);
        tester.reset(new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    void TearDown() override
    {
        tester.reset();
        model.settings()->clear();
    }

    IVYNRecordPtr add(const QString &code, const QVariant &parent = QVariant())
    {
        IVYNRecordPtr record = items->newRecord();
        record->setAsString("Code", code);
        if (parent.isValid())
            record->setAsInteger("ItemPID", parent.toInt());
        EXPECT_TRUE(items->insertRecord(-1, record, false));
        return record;
    }

    QAbstractItemModel *item() { return &model; }

    QStringList codes(const QModelIndex &parent = QModelIndex())
    {
        QStringList result;
        for (int row = 0; row < item()->rowCount(parent); ++row)
            result << item()->index(row, 0, parent).data().toString();
        return result;
    }

    void bind(bool tree = true)
    {
        view = items->createView();
        model.setView(view, nullptr, tree);
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    VYNDataSourceModel model;
    std::shared_ptr<IVYNTableView> view;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(RecordModel, TreeFromParentFieldWithChildBeforeParentAndCycle)
{
    IVYNRecordPtr child = add("child");
    IVYNRecordPtr parent = add("parent");
    IVYNRecordPtr second = add("second");
    child->setAsInteger("ItemPID", parent->id());
    second->setAsInteger("ItemPID", parent->id());
    IVYNRecordPtr a = add("a");
    IVYNRecordPtr b = add("b", a->id());
    a->setAsInteger("ItemPID", b->id());

    bind(true);
    const int top = codes().size();
    EXPECT_TRUE(codes().contains("parent"));
    EXPECT_FALSE(codes().contains("child"));
    const QModelIndex parentIndex = model.nodeToIndex(model.getItemByRec(parent), 0);
    EXPECT_EQ(codes(parentIndex), (QStringList{"child", "second"}));
    EXPECT_EQ(model.getItemByRecID(child->id())->level(), 1);

    // Both records of the cycle show once, one of them at the top.
    ASSERT_NE(model.getItemByRec(a), nullptr);
    ASSERT_NE(model.getItemByRec(b), nullptr);
    EXPECT_EQ(model.getItemByRec(a)->level() + model.getItemByRec(b)->level(), 1);
    EXPECT_EQ(model.getItemsByRecID(a->id()).size(), 1);

    bind(false);
    EXPECT_GT(codes().size(), top);
    EXPECT_EQ(model.getItemByRecID(child->id())->level(), 0);
}

TEST_F(RecordModel, FollowsInsertRemoveAndUpdate)
{
    IVYNRecordPtr parent = add("parent");
    bind(true);
    const int top = item()->rowCount();

    QSignalSpy inserted(item(), &QAbstractItemModel::rowsInserted);
    IVYNRecordPtr child = add("child", parent->id());
    IVYNRecordPtr grandChild = add("grand", child->id());
    ASSERT_EQ(inserted.count(), 2);
    const QModelIndex parentIndex = model.nodeToIndex(model.getItemByRec(parent), 0);
    EXPECT_EQ(codes(parentIndex), QStringList{"child"});
    EXPECT_EQ(item()->rowCount(), top);

    QSignalSpy changed(&model, &VYNAbstractDataSourceModel::dataChangeSignal);
    child->setAsString("Code", "renamed");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().column(), 0);
    child->setAsString("Description", "no column shows it");
    EXPECT_EQ(changed.count(), 1);

    // Re-parenting moves the whole subtree to the top level.
    child->setIsNull("ItemPID");
    EXPECT_EQ(item()->rowCount(), top + 1);
    EXPECT_EQ(model.getItemByRec(grandChild)->getParent(), model.getItemByRec(child));

    child->setAsInteger("ItemPID", parent->id());
    QSignalSpy removed(item(), &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(items->removeRecord(parent));
    EXPECT_EQ(item()->rowCount(), top - 1);
    EXPECT_EQ(model.getItemByRecID(parent->id()), nullptr);
    EXPECT_EQ(model.getItemByRecID(child->id()), nullptr);
    EXPECT_EQ(model.getItemByRecID(grandChild->id()), nullptr);
    EXPECT_GE(removed.count(), 1);
}

TEST_F(RecordModel, EditsThroughTheModelWithUndo)
{
    IVYNRecordPtr record = add("x");
    db->commandCenter()->clearCommands();
    bind(false);
    const QModelIndex qty = model.nodeToIndex(model.getItemByRec(record), 1);
    const QModelIndex note = model.nodeToIndex(model.getItemByRec(record), 2);

    EXPECT_FALSE(item()->setData(qty, "abc"));
    EXPECT_TRUE(record->isNull("Qty"));
    EXPECT_TRUE(item()->setData(qty, 2.5));
    EXPECT_DOUBLE_EQ(record->asDouble("Qty"), 2.5);
    EXPECT_TRUE(item()->setData(qty, "4"));
    EXPECT_DOUBLE_EQ(item()->data(qty, Qt::EditRole).toDouble(), 4.0);
    EXPECT_TRUE(item()->setData(qty, 2, Qt::CheckStateRole));
    model.setShowCheckBox(true);
    model.OstrelAbstractItemModel::setData(qty, Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(model.getCheckedIndexes().contains(qty));
    model.resetCheckStatus();
    EXPECT_TRUE(model.getCheckedIndexes().isEmpty());
    model.setShowCheckBox(false);
    EXPECT_FALSE(item()->setData(note, "n"));
    EXPECT_FALSE(item()->setData(QModelIndex(), 1));
    db->commandCenter()->logCommand("edit");

    IVYNSQLiteModelCommandCenter *center = db->commandCenter();
    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
    EXPECT_TRUE(record->isNull("Qty"));
    EXPECT_FALSE(item()->data(qty).isValid() && !item()->data(qty).isNull());

    EXPECT_TRUE(item()->setData(qty, 3));
    EXPECT_TRUE(item()->setData(qty, QVariant()));
    EXPECT_TRUE(record->isNull("Qty"));
}

namespace {

class HandlingRole : public VYNDefaultItemDataRole
{
public:
    bool setData(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &value, bool &handled, bool &needLog,
                 IVYNSQLiteModel **) override
    {
        handled = true;
        needLog = true;
        seen = value;
        return false;
    }
    void logCommand(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &, bool &, bool &,
                    IVYNSQLiteModel *) override
    {
        ++logs;
    }
    void getDisplayValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &value) override
    {
        value = QStringLiteral("[%1]").arg(value.toString());
    }
    QVariant seen;
    int logs = 0;
};

} // namespace

TEST_F(RecordModel, DataRoleDecidesEditsAndDisplay)
{
    IVYNRecordPtr record = add("x");
    bind(false);
    HandlingRole role;
    model.registerItemDataRole(&role);
    const QModelIndex code = model.nodeToIndex(model.getItemByRec(record), 0);
    EXPECT_EQ(item()->data(code).toString(), "[x]");
    EXPECT_EQ(item()->data(code, 519).toString(), "x");
    EXPECT_EQ(item()->data(code, 278).toInt(), record->id());
    EXPECT_TRUE(item()->setData(code, "y"));
    EXPECT_EQ(record->asString("Code"), "x");
    EXPECT_EQ(role.seen.toString(), "y");
    EXPECT_EQ(role.logs, 1);
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Quantity");
    EXPECT_FALSE(item()->headerData(1, Qt::Vertical).isValid());
    EXPECT_EQ(item()->headerData(0, Qt::Vertical, 275).toInt(), 130);
    EXPECT_EQ(item()->headerData(0, Qt::Horizontal, 28).toInt(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_EQ(item()->flags(code) & 0x2F, Qt::ItemFlags(0x2F));
    EXPECT_EQ(model.getFieldDataType(model.nodeToIndex(model.getItemByRec(record), 1)), int(QVariant::Double));
    EXPECT_EQ(model.getFieldDataType(model.nodeToIndex(model.getItemByRec(record), 2)), int(QVariant::String));
    model.registerItemDataRole(nullptr);
}

TEST_F(RecordModel, DragDataListsRecordsByID)
{
    IVYNRecordPtr first = add("first");
    IVYNRecordPtr second = add("second");
    bind(false);
    const QModelIndex a = model.nodeToIndex(model.getItemByRec(first), 0);
    const QModelIndex b0 = model.nodeToIndex(model.getItemByRec(second), 0);
    const QModelIndex b1 = model.nodeToIndex(model.getItemByRec(second), 1);
    std::unique_ptr<QMimeData> mime(item()->mimeData({b1, a, b0}));
    ASSERT_TRUE(mime);
    QByteArray bytes = mime->data("application/x-VYNdatasourcemodeldatalist");
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QStringList entries;
    while (!stream.atEnd()) {
        QString entry;
        stream >> entry;
        entries << entry;
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("BillItem|%1").arg(first->id()),
                                    QStringLiteral("BillItem|%1").arg(second->id())}));
    EXPECT_EQ(item()->mimeData({}), nullptr);
    EXPECT_FALSE(item()->dropMimeData(mime.get(), Qt::LinkAction, 0, 0, QModelIndex()));
    EXPECT_TRUE(item()->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
}

TEST_F(RecordModel, FollowsMovesAndBatchedUpdates)
{
    const int before = items->recordsCount();
    IVYNRecordPtr first = add("m0");
    add("m1");
    add("m2");
    bind(false);
    QSignalSpy moved(item(), &QAbstractItemModel::rowsAboutToBeMoved);
    ASSERT_TRUE(items->move(before, before + 2));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(4).toInt(), before + 3);
    EXPECT_EQ(codes().mid(before), (QStringList{"m1", "m2", "m0"}));

    QSignalSpy changed(&model, &VYNAbstractDataSourceModel::dataChangeSignal);
    db->beginPauseEvent();
    first->setAsString("Code", "p");
    first->setAsDouble("Qty", 3);
    db->endPauseEvent();
    ASSERT_FALSE(changed.isEmpty());
    const QList<QVariant> last = changed.last();
    EXPECT_EQ(last.at(0).toModelIndex().column(), 0);
    EXPECT_EQ(last.at(1).toModelIndex().column(), 2);
}

TEST_F(RecordModel, SelfParentGoesToTheTopAndCompareViewAddsMarkedRows)
{
    IVYNRecordPtr self = add("self");
    self->setAsInteger("ItemPID", self->id());
    IVYNRecordPtr other = add("other");
    view = items->createView(VYNSqlCondition("Code", QStringLiteral("self")), nullptr, false);
    std::shared_ptr<IVYNTableView> compare = items->createView();
    model.setView(view, compare, true);
    ASSERT_NE(model.getItemByRec(self), nullptr);
    EXPECT_EQ(model.getItemByRec(self)->level(), 0);
    EXPECT_FALSE(model.getItemByRec(self)->isCompareViewRecord());
    ASSERT_NE(model.getItemByRec(other), nullptr);
    EXPECT_TRUE(model.getItemByRec(other)->isCompareViewRecord());
}

#include "TreeFixture.h"

#include "OstrelTreeDrawInfo.h"

#include <gtest/gtest.h>

namespace {
QModelIndex node(const QStandardItemModel &model, const QString &name)
{
    const QModelIndexList hits = model.match(model.index(0, 0), Qt::DisplayRole, name, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
    return hits.value(0);
}

QString hiddenRows(OstrelTreeDrawInfo &info)
{
    QString text;
    for (int r = 0; r < info.viewItems().size(); ++r)
        text += info.viewItems().at(r).hidden ? 'h' : '.';
    return text;
}
} // namespace

TEST(OstrelTreeDrawInfo, LaysTheTreeOutDepthFirst)
{
    QStandardItemModel model;
    fillTree(model);
    OstrelTreeDrawInfo info;
    info.setModel(&model);
    struct Row
    {
        const char *name;
        int parent;
        int level;
        int total;
        bool children;
        bool siblings;
    };
    const Row rows[] = {{"A", -1, 0, 3, true, true},  {"A1", 0, 1, 1, true, true}, {"A1a", 1, 2, 0, false, false},
                        {"A2", 0, 1, 0, false, false}, {"B", -1, 0, 0, false, false}};
    ASSERT_EQ(info.viewItems().size(), 5);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(rows[r].name);
        const GTreeViewItem &item = info.viewItems().at(r);
        EXPECT_EQ(item.index.data().toString(), rows[r].name);
        EXPECT_EQ(item.parentItem, rows[r].parent);
        EXPECT_EQ(item.level, rows[r].level);
        EXPECT_EQ(int(item.total), rows[r].total);
        EXPECT_EQ(bool(item.hasChildren), rows[r].children);
        EXPECT_EQ(bool(item.hasMoreSiblings), rows[r].siblings);
        EXPECT_EQ(info.rowNo(item.index), r);
        EXPECT_EQ(info.rowNo(item.index.sibling(item.index.row(), 1)), r);
    }
    EXPECT_EQ(info.modelIndex(3, 1).data().toString(), "A2*");
    EXPECT_FALSE(info.modelIndex(5, 0).isValid());
    EXPECT_EQ(info.rowNo(QModelIndex()), -1);
    EXPECT_EQ(info.lastChildRow(0), 3);
    EXPECT_EQ(info.lastChildRow(1), 2);
    EXPECT_EQ(info.lastChildRow(4), 4);
}

TEST(OstrelTreeDrawInfo, HidesRowsBelowCollapsedNodesOnRebuild)
{
    QStandardItemModel model;
    fillTree(model);
    model.setData(node(model, "A1"), false, ExpandRole);
    OstrelTreeDrawInfo info;
    info.setModel(&model);
    EXPECT_EQ(hiddenRows(info), "..h..");
    EXPECT_FALSE(info.viewItems().at(1).expanded);

    // Only the top level shows, every node keeps its own flag.
    info.init(false);
    EXPECT_EQ(hiddenRows(info), ".hhh.");
    EXPECT_TRUE(info.viewItems().at(0).expanded);
    EXPECT_FALSE(info.viewItems().at(1).expanded);
}

TEST(OstrelTreeDrawInfo, ExpandingAgainRestoresChildrenByTheRememberSwitch)
{
    for (bool remember : {true, false}) {
        SCOPED_TRACE(remember);
        QStandardItemModel model;
        fillTree(model);
        OstrelTreeDrawInfo info;
        info.setModel(&model);
        info.setIsRememberExpandState(remember);
        EXPECT_EQ(info.collapseItem(0), 4);
        EXPECT_EQ(hiddenRows(info), ".hhh.");
        EXPECT_EQ(model.data(node(model, "A"), ExpandRole), QVariant(false));
        info.expandItem(0);
        EXPECT_EQ(model.data(node(model, "A"), ExpandRole), QVariant(true));
        // Without remembering, A1 asks the model, which has no state for it.
        EXPECT_EQ(hiddenRows(info), remember ? "....." : "..h..");
        EXPECT_EQ(bool(info.viewItems().at(1).expanded), remember);
    }
}

TEST(OstrelTreeDrawInfo, ExpandingARowExpandsItsCollapsedAncestorsToo)
{
    QStandardItemModel model;
    fillTree(model);
    OstrelTreeDrawInfo info;
    info.setModel(&model);
    info.setIsRememberExpandState(true);
    QSet<int> rows;
    info.doCollapseItem(1, rows);
    info.doCollapseItem(0, rows);
    rows.clear();
    info.doExpandItem(1, rows);
    EXPECT_TRUE(info.viewItems().at(0).expanded);
    EXPECT_TRUE(info.viewItems().at(1).expanded);
    EXPECT_EQ(hiddenRows(info), ".....");
    EXPECT_EQ(rows, (QSet<int>{1, 2, 3}));

    // A leaf collapses to the next row and hides nothing.
    rows.clear();
    EXPECT_EQ(info.doCollapseItem(4, rows), 5);
    EXPECT_TRUE(rows.isEmpty());
}

TEST(OstrelTreeDrawInfo, FollowsInsertedAndRemovedRows)
{
    QStandardItemModel model;
    fillTree(model);
    OstrelTreeDrawInfo info;
    info.setModel(&model);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &info, &OstrelTreeDrawInfo::onRowInserted);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &info, &OstrelTreeDrawInfo::onRowRemoved);
    info.collapseItem(1);

    // Under a collapsed parent the new row is hidden and collapsed.
    QStandardItem *a1 = model.itemFromIndex(node(model, "A1"));
    a1->appendRow(new QStandardItem("A1b"));
    ASSERT_EQ(info.viewItems().size(), 6);
    EXPECT_EQ(info.viewItems().at(3).index.data().toString(), "A1b");
    EXPECT_TRUE(info.viewItems().at(3).hidden);
    EXPECT_FALSE(info.viewItems().at(3).expanded);
    EXPECT_TRUE(info.viewItems().at(2).hasMoreSiblings);
    EXPECT_EQ(info.viewItems().at(0).total, 4u);
    EXPECT_EQ(info.viewItems().at(4).parentItem, 0);
    EXPECT_EQ(info.rowNo(node(model, "B")), 5);

    // Removing the last child clears the flag of the one before; the only child takes hasChildren with it.
    a1->removeRow(1);
    EXPECT_FALSE(info.viewItems().at(2).hasMoreSiblings);
    a1->removeRow(0);
    EXPECT_FALSE(info.viewItems().at(1).hasChildren);
    EXPECT_EQ(info.viewItems().at(0).total, 2u);
    ASSERT_EQ(info.viewItems().size(), 4);
    EXPECT_EQ(info.viewItems().at(2).index.data().toString(), "A2");
    EXPECT_EQ(info.viewItems().at(3).parentItem, -1);
    EXPECT_EQ(info.rowNo(node(model, "B")), 3);

    // A top-level row inserted first shifts every stored index and parent row.
    model.insertRow(0, new QStandardItem("Z"));
    ASSERT_EQ(info.viewItems().size(), 5);
    EXPECT_EQ(info.viewItems().at(0).index.data().toString(), "Z");
    EXPECT_TRUE(info.viewItems().at(0).hasMoreSiblings);
    EXPECT_EQ(info.viewItems().at(2).parentItem, 1);
    EXPECT_EQ(info.modelIndex(4, 0).data().toString(), "B");
}

TEST(OstrelTreeDrawInfo, MovesABlockToAnotherParent)
{
    QStandardItemModel model;
    fillTree(model);
    OstrelTreeDrawInfo info;
    info.setModel(&model);
    // A1 with its child goes to the top level, between A and B, in the model first.
    QList<QStandardItem *> a1 = model.item(0)->takeRow(0);
    model.insertRow(1, a1);
    info.moveViewItem(0, 0, 0, -1, 1);
    QStringList names;
    for (const GTreeViewItem &item : info.viewItems())
        names << item.index.data().toString();
    EXPECT_EQ(names, (QStringList{"A", "A2", "A1", "A1a", "B"}));
    const GTreeViewItem &a = info.viewItems().at(0);
    EXPECT_EQ(a.total, 1u);
    EXPECT_TRUE(a.hasMoreSiblings);
    EXPECT_FALSE(info.viewItems().at(1).hasMoreSiblings);
    EXPECT_EQ(info.viewItems().at(2).parentItem, -1);
    EXPECT_EQ(info.viewItems().at(2).level, 0);
    EXPECT_TRUE(info.viewItems().at(2).hasMoreSiblings);
    EXPECT_EQ(info.viewItems().at(3).parentItem, 2);
    EXPECT_EQ(info.viewItems().at(3).level, 1);
}

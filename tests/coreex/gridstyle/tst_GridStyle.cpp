#include "VYNColumnStyle.h"
#include "VYNGroupStyle.h"
#include "VYNTestGridStyle.h"

#include <QColor>
#include <QIcon>

#include <gtest/gtest.h>

using vyntest::GridStyle;
using vyntest::item;

TEST(VYNGridStyle, UniqueNamesByColumnType)
{
    GridStyle style;
    style.addColumn({{"ColumnType", "0"}, {"FieldName", "Qty"}, {"CrossTableName", "T"}});
    style.addColumn({{"ColumnType", "2"}, {"FieldName", "VirtualSum"}});
    style.addColumn({{"ColumnType", "1"}, {"FieldName", "Value"}, {"CrossTableName", "T"},
                     {"HorzTablePrimaryKeyID", "7"}, {"CrossTableFieldName", "F"}});
    style.addColumn({{"ColumnType", "3"}, {"FieldName", "Odd"}, {"Width", "11"}});
    style.addColumn({{"ColumnType", "3"}, {"FieldName", "Odder"}, {"Width", "12"}});
    EXPECT_EQ(style.names(), (QStringList{"Qty", "VirtualSum", "T_7_F", "", ""}));
    // A normal column takes no cross-table key.
    EXPECT_EQ(style.columnStyle(0)->crossTableName(), QString());
    EXPECT_EQ(style.columnStyle(0)->horzTablePrimaryKeyID(), -1);
    EXPECT_TRUE(style.columnStyle(2)->isExpandColumn());
    ASSERT_NE(style.columnStyle(QString()), nullptr);
    EXPECT_EQ(style.columnStyle(QString())->width(), 11);

    style.columnStyle(2)->setHorzTablePrimaryKeyID(12);
    EXPECT_EQ(style.columnStyle(2)->onlyName(), QStringLiteral("T_12_F"));
}

TEST(VYNGridStyle, ColumnDefaultsAndEmptyTexts)
{
    VYNDictCustomItem none;
    const VYNColumnStyle plain(none);
    EXPECT_FALSE(plain.visible());
    EXPECT_EQ(plain.width(), 0);
    EXPECT_EQ(plain.groupID(), 0);
    EXPECT_EQ(plain.sortOrder(), -1);
    EXPECT_TRUE(plain.needSave());
    EXPECT_TRUE(plain.isRealCol());
    EXPECT_EQ(plain.columnType(), 0);

    VYNDictCustomItem empty = item({{"Visible", ""}, {"Width", ""}, {"SortOrder", "x"}, {"GroupHeader", "maybe"}});
    const VYNColumnStyle blank(empty);
    EXPECT_FALSE(blank.visible());
    EXPECT_EQ(blank.width(), 0);
    EXPECT_EQ(blank.sortOrder(), 0);
    EXPECT_FALSE(blank.groupHeader());

    VYNDictCustomItem groupItem;
    const VYNGroupStyle group(groupItem);
    EXPECT_EQ(group.groupStatus(), VYNGroupStyle::Shrink);
    EXPECT_TRUE(group.isAllMemberHide());
    EXPECT_EQ(group.at(0), nullptr);
}

TEST(VYNGridStyle, LookupsCompareNamesExactly)
{
    GridStyle style;
    style.addFields({"Qty", "Rate", "Qty", "qty"});
    EXPECT_EQ(style.indexOf(QStringLiteral("Qty")), 0);
    EXPECT_EQ(style.columnStyle(QStringLiteral("Qty")), style.columnStyle(0));
    EXPECT_EQ(style.getIndex(QStringLiteral("Qty")), (QList<int>{0, 2}));
    EXPECT_EQ(style.indexOf(QStringLiteral("qty")), 3);
    EXPECT_EQ(style.indexOf(QStringLiteral("QTY")), -1);
    EXPECT_EQ(style.columnStyle(QStringLiteral("QTY")), nullptr);
    EXPECT_EQ(style.indexOf(style.columnStyle(2)), 2);
    EXPECT_EQ(style.columnStyle(4), nullptr);
    EXPECT_EQ(style.columnStyle(-1), nullptr);
}

TEST(VYNGridStyle, ColumnsJoinGroupsReadBeforeThem)
{
    GridStyle style;
    // A header whose group is not read yet joins nothing.
    VYNColumnStyle *early = style.addColumn({{"FieldName", "Early"}, {"GroupID", "1"}, {"GroupHeader", "true"}});
    VYNGroupStyle *group = style.addGroup({{"GroupID", "1"}, {"GroupStatus", "0"}, {"GroupColor", "#ff0000"}});
    VYNColumnStyle *header = style.addColumn({{"FieldName", "Head"}, {"GroupID", "1"}, {"GroupHeader", "true"}});
    VYNColumnStyle *member = style.addColumn({{"FieldName", "Member"}, {"GroupID", "1"}});
    style.addColumn({{"ColumnType", "1"}, {"CrossTableName", "T"}, {"HorzTablePrimaryKeyID", "3"},
                     {"CrossTableFieldName", "V"}, {"GroupID", "1"}});
    style.addColumn({{"FieldName", "Lost"}, {"GroupID", "5"}});

    EXPECT_NE(early, nullptr);
    EXPECT_EQ(group->header(), header);
    ASSERT_EQ(group->count(), 1);
    EXPECT_EQ(group->at(0), member);
    EXPECT_EQ(style.groupStyleCount(), 1);
    EXPECT_EQ(style.groupStyle(5), nullptr);
    // Early, Head, Member and the expand column all carry group 1.
    EXPECT_EQ(style.getGroupMemberCount(header), 4);
    EXPECT_EQ(style.getGroupMemberCount(style.columnStyle(QStringLiteral("Lost"))), 1);
    EXPECT_EQ(style.getGroupMemberCount(nullptr), 0);
    EXPECT_TRUE(header->isInSameGroup(member));
    VYNDictCustomItem none;
    const VYNColumnStyle loose(none);
    EXPECT_FALSE(loose.isInSameGroup(&loose));

    // A second group under the same id replaces the first.
    VYNGroupStyle *again = style.addGroup({{"GroupID", "1"}, {"GroupStatus", "1"}});
    EXPECT_EQ(style.groupStyle(1), again);
    EXPECT_EQ(style.groupStyleCount(), 1);
}

TEST(VYNGridStyle, DisplayRoles)
{
    GridStyle style;
    style.addGroup({{"GroupID", "1"}, {"GroupStatus", "0"}, {"GroupColor", "#00ff00"}});
    style.addGroup({{"GroupID", "2"}, {"GroupStatus", "1"}});
    style.addGroup({{"GroupID", "3"}, {"GroupStatus", "1"}});
    style.addColumn({{"FieldName", "H1"}, {"GroupID", "1"}, {"GroupHeader", "true"}, {"Color", "#0000ff"}});
    style.addColumn({{"FieldName", "M1"}, {"GroupID", "1"}, {"Visible", "true"}});
    style.addColumn({{"FieldName", "H2"}, {"GroupID", "2"}, {"GroupHeader", "true"}});
    style.addColumn({{"FieldName", "M2"}, {"GroupID", "2"}, {"Visible", "true"}});
    style.addColumn({{"FieldName", "H3"}, {"GroupID", "3"}, {"GroupHeader", "true"}});
    style.addColumn({{"FieldName", "M3"}, {"GroupID", "3"}, {"Visible", "false"}});
    style.addColumn({{"FieldName", "Plain"}, {"Visible", "true"}});
    style.addColumn({{"FieldName", "Red"}, {"Color", "#ff0000"}});

    // The group colour wins over the column's own, even when it is empty.
    EXPECT_EQ(style.getColumnBackColor(QStringLiteral("H1")).value<QColor>(), QColor(0, 255, 0));
    const QVariant emptyGroupColor = style.getColumnBackColor(QStringLiteral("M2"));
    EXPECT_TRUE(emptyGroupColor.isValid());
    EXPECT_FALSE(emptyGroupColor.value<QColor>().isValid());
    EXPECT_FALSE(style.getColumnBackColor(QStringLiteral("Plain")).isValid());
    EXPECT_EQ(style.getColumnBackColor(QStringLiteral("Red")).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(style.getColumnBackColor(QStringLiteral("Nothing")).isValid());

    EXPECT_TRUE(style.getColumnBackPixmap(QStringLiteral("H1")).canConvert<QIcon>());
    EXPECT_TRUE(style.getColumnBackPixmap(QStringLiteral("H2")).canConvert<QIcon>());
    EXPECT_FALSE(style.getColumnBackPixmap(QStringLiteral("H3")).isValid()); // members all hidden
    EXPECT_FALSE(style.getColumnBackPixmap(QStringLiteral("M1")).isValid());
    EXPECT_FALSE(style.getColumnBackPixmap(QStringLiteral("Nothing")).isValid());

    EXPECT_TRUE(style.getColumnGroupHeader(QStringLiteral("H2")).toBool());
    EXPECT_FALSE(style.getColumnGroupHeader(QStringLiteral("M2")).toBool());
    EXPECT_EQ(style.getColumnGroupHeader(QStringLiteral("Nothing")), QVariant(false));
}

TEST(VYNGridStyle, ColumnInsertIndex)
{
    GridStyle style;
    style.addColumn({{"FieldName", "A"}});
    style.addColumn({{"FieldName", "B"}, {"GroupID", "4"}});
    style.addColumn({{"FieldName", "C"}, {"GroupID", "4"}});
    style.addColumn({{"FieldName", "D"}});

    const struct {
        const char *type;
        const char *group;
        int index;
        int expected;
    } cases[] = {
        {"1", "4", -1, 3},
        {"1", "4", 0, 3},
        {"1", "9", 1, 4},
        {"1", "", 1, 1},
        {"0", "4", -1, 4},
        {"0", "4", 2, 2},
    };
    for (const auto &c : cases) {
        VYNDictCustomItem column = item({{"ColumnType", c.type}, {"GroupID", c.group}});
        EXPECT_EQ(style.getColumnInsertIndex(column, c.index), c.expected) << c.type << " " << c.group << " " << c.index;
    }
}

TEST(VYNGridStyle, MovingAGroupHeaderMovesItsBlock)
{
    const auto build = [](GridStyle &style) {
        style.addGroup({{"GroupID", "1"}});
        style.addFields({"a", "b"});
        style.addColumn({{"FieldName", "H"}, {"GroupID", "1"}, {"GroupHeader", "true"}});
        style.addColumn({{"FieldName", "m1"}, {"GroupID", "1"}});
        style.addColumn({{"FieldName", "m2"}, {"GroupID", "1"}});
        style.addFields({"c", "d"});
    };
    {
        GridStyle style;
        build(style);
        style.addFields({"e"});
        style.moveColumn(style.columnStyle(2), 2, 0);
        EXPECT_EQ(style.names(), (QStringList{"H", "m1", "m2", "a", "b", "c", "d", "e"}));
    }
    {
        // Header at 5 moved to 1: the block lands at 1, 2, 3.
        GridStyle style;
        style.addFields({"x", "y", "z"});
        style.addGroup({{"GroupID", "1"}});
        style.addFields({"w", "v"});
        style.addColumn({{"FieldName", "H"}, {"GroupID", "1"}, {"GroupHeader", "true"}});
        style.addColumn({{"FieldName", "m1"}, {"GroupID", "1"}});
        style.addColumn({{"FieldName", "m2"}, {"GroupID", "1"}});
        style.moveColumn(style.columnStyle(5), 5, 1);
        EXPECT_EQ(style.names(), (QStringList{"x", "H", "m1", "m2", "y", "z", "w", "v"}));
        // ... and from 1 to 5 the block's last column lands at 5.
        style.moveColumn(style.columnStyle(1), 1, 5);
        EXPECT_EQ(style.names(), (QStringList{"x", "y", "z", "H", "m1", "m2", "w", "v"}));
    }
    {
        GridStyle style;
        build(style);
        style.moveColumn(style.columnStyle(0), 0, 6);
        EXPECT_EQ(style.names(), (QStringList{"b", "H", "m1", "m2", "c", "d", "a"}));
        style.moveColumn(0, 7); // out of range: nothing
        style.moveColumn(nullptr, 0, 1);
        EXPECT_EQ(style.names(), (QStringList{"b", "H", "m1", "m2", "c", "d", "a"}));
    }
}

TEST(VYNGridStyle, AdjustRecord)
{
    GridStyle style;
    style.addGroup({{"GroupID", "2"}});
    style.addFields({"A"});
    VYNColumnStyle *grouped = style.addColumn({{"FieldName", "G"}, {"GroupID", "2"}});
    EXPECT_TRUE(style.adjustColumnEmpty());
    style.addAdjustColumn(QStringLiteral("X"), 2, true);
    EXPECT_TRUE(style.contains(QStringLiteral("X")));
    EXPECT_FALSE(style.contains(QStringLiteral("A")));
    EXPECT_TRUE(style.isAdjustColumn(grouped));
    EXPECT_FALSE(style.isAdjustColumn(style.columnStyle(0)));
    EXPECT_FALSE(style.isAdjustColumn(nullptr));
    // Removing the name keeps the group id.
    style.addAdjustColumn(QStringLiteral("X"), 2, false);
    EXPECT_TRUE(style.adjustColumnEmpty());
    EXPECT_TRUE(style.isAdjustColumn(grouped));
    style.clearAdjustColumn();
    EXPECT_FALSE(style.isAdjustColumn(grouped));
}

TEST(VYNGridStyle, SyncColumnOrder)
{
    int writes = 0;
    GridStyle mine;
    QObject::connect(&mine, &VYNGridStyle::writeStyle, [&writes] { ++writes; });
    mine.addFields({"A", "B", "C"});

    GridStyle same;
    same.addFields({"A", "X", "B", "C"});
    EXPECT_FALSE(mine.syncColumnOrder(&same));
    EXPECT_FALSE(mine.syncColumnOrder(nullptr));
    GridStyle empty;
    EXPECT_FALSE(mine.syncColumnOrder(&empty));
    EXPECT_EQ(writes, 0);

    GridStyle other;
    other.addFields({"C", "A", "B"});
    EXPECT_TRUE(mine.syncColumnOrder(&other));
    EXPECT_EQ(mine.names(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(writes, 1);

    // With a column of its own, only the recorded adjust columns move, next to
    // their predecessor in the other grid.
    GridStyle extra;
    extra.addFields({"A", "X", "B", "C", "D"});
    GridStyle moved;
    moved.addFields({"A", "B", "X", "C"});
    moved.addAdjustColumn(QStringLiteral("X"), 0, true);
    EXPECT_TRUE(extra.syncColumnOrder(&moved));
    EXPECT_EQ(extra.names(), (QStringList{"A", "B", "X", "C", "D"}));
    EXPECT_TRUE(moved.adjustColumnEmpty());

    // A name the other grid shows twice does not put one column in twice.
    GridStyle twice;
    twice.addFields({"B", "A", "B"});
    GridStyle pair;
    pair.addFields({"A", "B"});
    EXPECT_TRUE(pair.syncColumnOrder(&twice));
    EXPECT_EQ(pair.names(), (QStringList{"B", "A"}));
}

TEST(VYNGridStyle, AdjustExpandColumnOrderLandsAfterGroupBlock)
{
    GridStyle mine;
    mine.addGroup({{"GroupID", "1"}});
    mine.addFields({"X", "A"});
    mine.addColumn({{"FieldName", "H"}, {"GroupID", "1"}, {"GroupHeader", "true"}});
    mine.addColumn({{"FieldName", "m"}, {"GroupID", "1"}});
    mine.addFields({"Z"});
    GridStyle other;
    other.addFields({"A", "H", "X"});
    // X's predecessor H heads a block of two: X goes after the block.
    mine.adjustExpandColumnOrder({mine.columnStyle(0)}, {other.columnStyle(0), other.columnStyle(1), other.columnStyle(2)});
    EXPECT_EQ(mine.names(), (QStringList{"A", "H", "m", "X", "Z"}));
}

TEST(VYNGridStyle, AdjustColumnOrder)
{
    GridStyle pool;
    pool.addFields({"A", "B", "X"});
    VYNColumnStyle *a = pool.columnStyle(0);
    VYNColumnStyle *b = pool.columnStyle(1);
    VYNColumnStyle *x = pool.columnStyle(2);
    const auto namesOf = [](const QList<VYNColumnStyle *> &list) {
        QStringList names;
        for (const VYNColumnStyle *column : list)
            names << column->onlyName();
        return names;
    };
    const struct {
        QList<VYNColumnStyle *> reference;
        QStringList expected;
    } cases[] = {
        {{a, x, b}, {"B", "A", "X"}},
        {{x, a}, {"X", "B", "A"}},
        {{a, b}, {"B", "A", "X"}},
        {{b, x}, {"B", "X", "A"}},
    };
    for (const auto &c : cases) {
        QList<VYNColumnStyle *> result{b, a};
        pool.adjustColumnOrder({x}, c.reference, result);
        EXPECT_EQ(namesOf(result), c.expected);
    }
}

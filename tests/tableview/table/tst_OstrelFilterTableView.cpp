#include "GFilterView.h"
#include "OstrelFilterTableView.h"
#include "OstrelHeaderView.h"
#include "TreeFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

QStandardItemModel *tableModel(const QList<QStringList> &rows, QObject *parent)
{
    auto *model = new QStandardItemModel(0, rows.isEmpty() ? 0 : rows.first().size(), parent);
    for (const QStringList &texts : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : texts)
            items << new QStandardItem(text);
        model->appendRow(items);
    }
    return model;
}

QComboBox *combo(OstrelFilterTableView &view, int column)
{
    GFilterView *strip = view.filter();
    return qobject_cast<QComboBox *>(strip->indexWidget(strip->model()->index(0, column)));
}

QStringList items(QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

QList<bool> hiddenRows(const OstrelFilterTableView &view, int rows)
{
    QList<bool> result;
    for (int row = 0; row < rows; ++row)
        result << view.isRowHidden(row);
    return result;
}

// A grid of four rows whose first column repeats texts that differ only by case
// or by a prefix.
class FilterRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = tableModel({{"ab", "x"}, {"Ab", "y"}, {"cab", "x"}, {"ab", "y"}}, &view);
        view.resize(400, 300);
        view.setModel(model);
        view.setIsDisplayFilter(true);
        ASSERT_NE(view.filter(), nullptr);
    }

    void select(int column, const QString &text)
    {
        QComboBox *box = combo(view, column);
        box->setCurrentIndex(box->findText(text));
    }

    OstrelFilterTableView view;
    QStandardItemModel *model = nullptr;
};

} // namespace

TEST(OstrelFilterTableView, WithoutTheFilterRowTheGridHasNoStrip)
{
    OstrelFilterTableView view;
    QStandardItemModel *model = tableModel({{"a"}, {"b"}}, &view);
    view.resize(300, 200);
    view.setModel(model);
    EXPECT_EQ(view.filter(), nullptr);
    EXPECT_FALSE(view.isDisplayFilter());
    EXPECT_EQ(view.property("TableView").toString(), QStringLiteral("KVDTableView"));
    EXPECT_EQ(view.viewport()->geometry().top() - view.horizontalHeader()->geometry().top(),
              view.horizontalHeader()->drawWidth());
}

TEST_F(FilterRow, CombosListNullThenTheDistinctTextsInOrder)
{
    EXPECT_EQ(items(combo(view, 0)), QStringList({"NULL", "ab", "Ab", "cab"}));
    EXPECT_EQ(items(combo(view, 1)), QStringList({"NULL", "x", "y"}));
    EXPECT_TRUE(combo(view, 0)->isEditable());
    // Building the combo boxes filters nothing.
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({false, false, false, false}));
}

TEST_F(FilterRow, ChosenTextsHideRowsThatDoNotContainThem)
{
    struct Case
    {
        QString first;
        QString second;
        QList<bool> hidden;
    };
    // Case-sensitive substring test; two columns must both match.
    const Case cases[] = {
        {"ab", "NULL", {false, true, false, false}},
        {"ab", "x", {false, true, false, true}},
        {"cab", "y", {true, true, true, true}},
        {"NULL", "y", {true, false, true, false}},
        {"NULL", "NULL", {false, false, false, false}},
    };
    for (const Case &c : cases) {
        select(0, c.first);
        select(1, c.second);
        EXPECT_EQ(hiddenRows(view, 4), c.hidden) << c.first.toStdString() << " / " << c.second.toStdString();
    }
}

TEST_F(FilterRow, TypedTextFiltersOnlyOnceCommittedAndResetDoesNotRefilter)
{
    QComboBox *box = combo(view, 0);
    box->setEditText(QStringLiteral("c"));
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({false, false, false, false}));
    box->lineEdit()->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->lineEdit(), &enter);
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({true, true, false, true}));

    view.filter()->resetFilter(0);
    EXPECT_EQ(view.filter()->filterData(0), QStringLiteral("NULL"));
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({true, true, false, true}));
    view.changeViewItemsForFilter(0);
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({false, false, false, false}));
}

TEST_F(FilterRow, SwitchingOffHidesTheStripButKeepsItsRows)
{
    select(0, QStringLiteral("cab"));
    const int withStrip = view.viewport()->geometry().top();
    const int stripHeight = view.filter()->height();
    EXPECT_GE(stripHeight, 20);
    view.setIsDisplayFilter(false);
    EXPECT_TRUE(view.filter()->isHidden());
    EXPECT_EQ(view.filter()->height(), 0);
    EXPECT_EQ(withStrip - view.viewport()->geometry().top(), stripHeight);
    EXPECT_EQ(hiddenRows(view, 4), QList<bool>({true, true, false, true}));
    view.setIsDisplayFilter(true);
    EXPECT_EQ(view.viewport()->geometry().top(), withStrip);
}

TEST_F(FilterRow, StripIsAtLeastTwentyPixelsHigh)
{
    for (const auto &c : {std::make_pair(12, 20), std::make_pair(28, 28)}) {
        QVector<int> widths{c.first};
        view.filter()->setFixedDrawWidth(widths);
        EXPECT_EQ(view.filter()->height(), c.second) << c.first;
    }
}

TEST(OstrelFilterTableView, StripFollowsColumnWidthsAndMoves)
{
    OstrelFilterTableView view;
    QStandardItemModel *model = tableModel({{"a", "b", "c", "d"}}, &view);
    view.resize(600, 200);
    view.setModel(model);
    for (int column = 0; column < 4; ++column)
        view.setColumnWidth(column, 100);
    view.setIsDisplayFilter(true);
    EXPECT_EQ(view.filter()->sectionSize(2), 100);
    QList<QRect> before;
    for (int column = 0; column < 4; ++column)
        before << combo(view, column)->geometry();

    view.filter()->resizeSection(1, 100, 130);
    EXPECT_EQ(combo(view, 0)->geometry(), before[0]);
    EXPECT_EQ(combo(view, 1)->geometry().width(), before[1].width() + 30);
    EXPECT_EQ(combo(view, 2)->geometry().left(), before[2].left() + 30);
    EXPECT_EQ(combo(view, 3)->geometry().left(), before[3].left() + 30);
    EXPECT_EQ(view.filter()->sectionSize(1), 130);

    // The same width again moves nothing.
    const QRect third = combo(view, 2)->geometry();
    view.filter()->resizeSection(1, 130, 130);
    EXPECT_EQ(combo(view, 2)->geometry(), third);

    // A resize and a move of the grid's column reach the strip.
    view.setColumnWidth(0, 60);
    EXPECT_EQ(view.filter()->sectionSize(0), 60);
    view.horizontalHeader()->moveSection(0, 2);
    EXPECT_EQ(view.filter()->visualIndex(0), 2);
}

TEST(OstrelFilterTableView, TreeValuesFollowADepthFirstWalk)
{
    OstrelFilterTableView view;
    auto *model = new QStandardItemModel(&view);
    auto *p1 = new QStandardItem("p1");
    auto *c1 = new QStandardItem("c1");
    c1->appendRow(new QStandardItem("g1"));
    p1->appendRow(c1);
    p1->appendRow(new QStandardItem("p1"));
    model->appendRow(p1);
    model->appendRow(new QStandardItem("p2"));
    view.setIsDisplayFilter(true);
    view.setModel(model);
    EXPECT_EQ(items(combo(view, 0)), QStringList({"NULL", "p1", "c1", "g1", "p2"}));
}

TEST_F(FilterRow, KeysOnTheStripNeverReachTheGrid)
{
    view.setCurrentIndex(model->index(1, 0));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view.filter(), &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(view.currentIndex().row(), 1);
}

TEST_F(FilterRow, EllipsisButtonSitsLowerByTheStrip)
{
    const QList<QPushButton *> before = view.findChildren<QPushButton *>();
    view.setShowEllipsisButton(true);
    QPushButton *button = nullptr;
    for (QPushButton *candidate : view.findChildren<QPushButton *>()) {
        if (!before.contains(candidate))
            button = candidate;
    }
    ASSERT_NE(button, nullptr);
    const int withStrip = button->y();
    view.setIsDisplayFilter(false);
    view.setColumnWidth(0, view.columnWidth(0) + 1);
    const int without = button->y();
    view.setIsDisplayFilter(true);
    view.setColumnWidth(0, view.columnWidth(0) + 1);
    EXPECT_EQ(withStrip - without, view.filter()->height());
}

TEST(OstrelFilterTableView, FrozenColumnsCoverScrolledCombos)
{
    OstrelFilterTableView view;
    QStandardItemModel *model = tableModel({{"a", "b", "c", "d", "e"}}, &view);
    view.resize(300, 200);
    view.setModel(model);
    for (int column = 0; column < 5; ++column)
        view.setColumnWidth(column, 100);
    view.setIsDisplayFilter(true);
    view.setFixedColCount(2);
    GFilterView *strip = view.filter();
    ASSERT_EQ(strip->fixedCount(), 2);
    // Unscrolled, the first scrolling column starts at the frozen edge.
    const int edge = strip->sectionViewportPosition(2);

    struct Case
    {
        int offset;
        bool visible;
        bool cut;
    };
    // Column 2 straddles the frozen edge at 50 pixels of scrolling; at 97 its
    // combo box ends within 4 pixels right of the edge.
    for (const Case &c : {Case{50, true, true}, Case{97, false, false}}) {
        strip->setOffset(c.offset);
        strip->grab();
        QComboBox *box = combo(view, 2);
        EXPECT_EQ(box->isVisibleTo(strip), c.visible) << c.offset;
        if (c.cut) {
            EXPECT_EQ(box->geometry().left(), edge) << c.offset;
        }
    }
}

// In tree mode the filter runs over the tree rows: every node is judged by its
// own cells, parents and children alike.
TEST(OstrelFilterTableView, TreeModeFiltersTreeRows)
{
    OstrelFilterTableView view;
    QStandardItemModel model;
    fillTree(model);
    view.resize(400, 300);
    view.setModel(&model);
    view.setIsTree(true);
    view.expandAll();
    view.setIsDisplayFilter(true);
    ASSERT_EQ(view.rowCount(), 5);

    QComboBox *box = combo(view, 0);
    EXPECT_EQ(items(box), QStringList({"NULL", "A", "A1", "A1a", "A2", "B"}));
    box->setCurrentIndex(box->findText("A1"));
    // A 0, A1 1, A1a 2, A2 3, B 4.
    EXPECT_EQ(hiddenRows(view, 5), QList<bool>({true, false, false, true, true}));

    box->setCurrentIndex(box->findText("NULL"));
    EXPECT_EQ(hiddenRows(view, 5), QList<bool>({false, false, false, false, false}));

    // Clearing the filter must not bring back the children of a collapsed node.
    view.collapse(1);
    box->setCurrentIndex(box->findText("A"));
    box->setCurrentIndex(box->findText("NULL"));
    EXPECT_EQ(hiddenRows(view, 5), QList<bool>({false, false, true, false, false}));
}

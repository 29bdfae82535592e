#include "../model/TestTableModel.h"
#include "TestGridView.h"

#include "KVDEvent.h"
#include "OstrelDefaultItemDelegate.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LineEditDelegate : public OstrelDefaultItemDelegate
{
public:
    using OstrelDefaultItemDelegate::OstrelDefaultItemDelegate;
    GEditStyle editStyle(const QModelIndex &, bool &readOnly) override
    {
        readOnly = false;
        return esLineEdit;
    }
};

struct Grid
{
    Grid()
    {
        view.resize(200, 100);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.show();
    }
    TestTableModel model{10, 3};
    LineEditDelegate delegate;
    TestGridView view;
};

// Names to search in; "avocado" is disabled.
class FruitModel : public QStandardItemModel
{
public:
    FruitModel()
    {
        for (const char *name : {"apple", "banana", "avocado", "cherry", "apricot", "cab"})
            appendRow(new QStandardItem(QString::fromLatin1(name)));
        item(2)->setEnabled(false);
    }
};

qint64 answer(OstrelAbstractItemView &view, int type)
{
    KVDEvent message(type, 0, 0);
    QApplication::sendEvent(&view, &message);
    return message.result();
}

} // namespace

TEST(ItemViewKeys, CursorKeysMoveThroughMoveCursor)
{
    Grid g;
    using V = OstrelAbstractItemView;
    const struct {
        int row, column;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        V::CursorAction action;
        int toRow, toColumn;
    } cases[] = {
        {4, 1, Qt::Key_Up, Qt::NoModifier, V::MoveUp, 3, 1},
        {4, 1, Qt::Key_Down, Qt::NoModifier, V::MoveDown, 5, 1},
        {4, 1, Qt::Key_Left, Qt::NoModifier, V::MoveLeft, 4, 0},
        {4, 1, Qt::Key_Right, Qt::NoModifier, V::MoveRight, 4, 2},
        {4, 1, Qt::Key_Home, Qt::NoModifier, V::MoveHome, 4, 0},
        {4, 1, Qt::Key_End, Qt::NoModifier, V::MoveEnd, 4, 2},
        {4, 2, Qt::Key_Tab, Qt::NoModifier, V::MoveNext, 5, 0},
        {4, 0, Qt::Key_Backtab, Qt::ShiftModifier, V::MovePrevious, 3, 2},
        {4, 1, Qt::Key_PageDown, Qt::NoModifier, V::MovePageDown, 7, 1},
        {4, 1, Qt::Key_PageUp, Qt::NoModifier, V::MovePageUp, 1, 1},
    };
    for (const auto &c : cases) {
        g.view.setCurrentIndex(g.model.index(c.row, c.column));
        g.view.moves.clear();
        QTest::keyClick(&g.view, c.key, c.modifiers);
        ASSERT_FALSE(g.view.moves.empty()) << c.key;
        EXPECT_EQ(g.view.moves.back().action, c.action) << c.key;
        EXPECT_EQ(g.view.currentIndex(), g.model.index(c.toRow, c.toColumn)) << c.key;
        EXPECT_EQ(g.view.selectionModel()->selectedIndexes(), QModelIndexList{g.view.currentIndex()}) << c.key;
    }
    // Tab never hands the focus on by itself.
    EXPECT_FALSE(g.view.focusNextPrevChild(true));

    // Shift extends the selection from where it started.
    g.view.setCurrentIndex(g.model.index(1, 0));
    QTest::keyClick(&g.view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&g.view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g.view.currentIndex(), g.model.index(3, 0));
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 3);

    // A move off the grid is no move: the key goes on to the parent.
    g.view.setCurrentIndex(g.model.index(0, 0));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&g.view, &up);
    EXPECT_FALSE(up.isAccepted());
    EXPECT_EQ(g.view.currentIndex(), g.model.index(0, 0));
}

TEST(ItemViewKeys, PageKeysScrollTheNewCellToTheBottomUnlessCtrlIsHeld)
{
    Grid g;
    using V = OstrelAbstractItemView;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        V::ScrollHint hint;
    } cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, V::PositionAtBottom},
        {Qt::Key_PageUp, Qt::NoModifier, V::PositionAtBottom},
        {Qt::Key_PageDown, Qt::ControlModifier, V::EnsureVisible},
        {Qt::Key_PageUp, Qt::ControlModifier, V::EnsureVisible},
    };
    for (const auto &c : cases) {
        g.view.setCurrentIndex(g.model.index(5, 0));
        g.view.scrolls.clear();
        QTest::keyClick(&g.view, c.key, c.modifiers);
        ASSERT_FALSE(g.view.scrolls.empty());
        const int row = c.key == Qt::Key_PageDown ? 8 : 2;
        EXPECT_EQ(g.view.scrolls.front().index, g.model.index(row, 0)) << c.key << " " << c.modifiers;
        EXPECT_EQ(g.view.scrolls.front().hint, c.hint) << c.key << " " << c.modifiers;
    }
    // Other keys scroll only through the current cell's own scrolling.
    g.view.setCurrentIndex(g.model.index(5, 0));
    g.view.scrolls.clear();
    QTest::keyClick(&g.view, Qt::Key_Down);
    for (const auto &s : g.view.scrolls)
        EXPECT_EQ(s.hint, V::EnsureVisible);
}

TEST(ItemViewKeys, TypingEditsSelectsOrActivates)
{
    Grid g;
    const QModelIndex cell = g.model.index(2, 1);
    g.view.setCurrentIndex(cell);

    // Without AnyKeyPressed typing neither edits nor, outside search mode, moves.
    QTest::keyClick(&g.view, Qt::Key_X, Qt::NoModifier);
    EXPECT_FALSE(g.view.isEditing());
    EXPECT_EQ(g.view.currentIndex(), cell);

    g.view.setEditTriggers(OstrelAbstractItemView::AnyKeyPressed);
    QTest::keyClick(&g.view, Qt::Key_X, Qt::NoModifier);
    auto *editor = qobject_cast<QLineEdit *>(g.view.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().endsWith(QLatin1Char('x'))) << editor->text().toStdString();
    EXPECT_TRUE(g.view.commitDataAndCloseEditor());

    // Tab without tab navigation is a text key: it neither moves nor leaves the view.
    g.view.setEditTriggers(OstrelAbstractItemView::NoEditTriggers);
    g.view.setTabKeyNavigation(false);
    QTest::keyClick(&g.view, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(g.view.currentIndex(), cell);
    g.view.setTabKeyNavigation(true);

    // F2 opens the editor when edit keys edit.
    g.view.setEditTriggers(OstrelAbstractItemView::EditKeyPressed);
    QTest::keyClick(&g.view, Qt::Key_F2);
    EXPECT_NE(g.view.indexWidget(cell), nullptr);
    EXPECT_TRUE(g.view.commitDataAndCloseEditor());

    // Ctrl+A and Ctrl+Shift+A select everything; Space selects the current cell alone.
    g.view.setEditTriggers(OstrelAbstractItemView::NoEditTriggers);
    QTest::keyClick(&g.view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 30);
    g.view.selectionModel()->clearSelection();
    QTest::keyClick(&g.view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 30);
    g.view.selectionModel()->clearSelection();
    QTest::keyClick(&g.view, Qt::Key_Space);
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes(), QModelIndexList{cell});

    // Return activates the current cell and travels on.
    QSignalSpy activated(&g.view, &OstrelAbstractItemView::activated);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&g.view, &enter);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toModelIndex(), cell);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(ItemViewKeys, KeyboardSearchAccumulatesAndSkipsDisabledCells)
{
    FruitModel model;
    TestGridView view;
    view.setModel(&model);
    const auto name = [&] { return view.currentIndex().data().toString().toStdString(); };

    view.keyboardSearch(QStringLiteral("c"));
    EXPECT_EQ(name(), "cherry");
    view.keyboardSearch(QStringLiteral("a"));
    EXPECT_EQ(name(), "cab");

    // An empty search starts afresh; "a" from banana passes the disabled avocado.
    view.keyboardSearch(QString());
    view.setCurrentIndex(model.index(1, 0));
    view.keyboardSearch(QStringLiteral("a"));
    EXPECT_EQ(name(), "apricot");

    // Nothing to find leaves the current cell alone.
    view.keyboardSearch(QStringLiteral("z"));
    EXPECT_EQ(name(), "apricot");

    // Typed keys search only in search mode; committed input method text searches always.
    view.resize(200, 150);
    view.show();
    view.keyboardSearch(QString());
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_EQ(name(), "apple");
    view.setSearchModel(true);
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_EQ(name(), "banana");
    view.setSearchModel(false);
    view.keyboardSearch(QString());
    view.setCurrentIndex(model.index(1, 0));
    QInputMethodEvent composing(QStringLiteral("ch"), {});
    QApplication::sendEvent(&view, &composing);
    EXPECT_EQ(name(), "banana");
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ch"));
    QApplication::sendEvent(&view, &committed);
    EXPECT_EQ(name(), "cherry");
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRect(), view.visualRect(model.index(3, 0)));

    QStandardItemModel empty;
    view.setModel(&empty);
    view.keyboardSearch(QStringLiteral("a"));
    EXPECT_FALSE(view.currentIndex().isValid());
}

TEST(ItemViewKeys, NavigationMessagesMoveAnswerAndSwitchScrollBars)
{
    Grid g;
    using V = OstrelAbstractItemView;
    const struct {
        int type;
        V::CursorAction action;
        Qt::KeyboardModifiers modifiers;
    } moves[] = {
        {2000, V::MoveUp, Qt::NoModifier},
        {2001, V::MoveDown, Qt::NoModifier},
        {2002, V::MoveHome, Qt::ControlModifier},
        {2003, V::MoveEnd, Qt::ControlModifier},
    };
    g.view.setCurrentIndex(g.model.index(4, 1));
    for (const auto &m : moves) {
        g.view.moves.clear();
        KVDEvent message(m.type, 0, 0);
        QApplication::sendEvent(&g.view, &message);
        ASSERT_EQ(g.view.moves.size(), 1u) << m.type;
        EXPECT_EQ(g.view.moves[0].action, m.action) << m.type;
        EXPECT_EQ(g.view.moves[0].modifiers, m.modifiers) << m.type;
        // The base only asks; moving is the grid's business.
        EXPECT_EQ(g.view.currentIndex(), g.model.index(4, 1)) << m.type;
    }

    KVDEvent setCell(2020, 7, 2);
    QApplication::sendEvent(&g.view, &setCell);
    EXPECT_EQ(g.view.currentIndex(), g.model.index(7, 2));
    KVDEvent selectAll(2021, 0, 0);
    QApplication::sendEvent(&g.view, &selectAll);
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 30);

    const struct {
        int row;
        qint64 first, last;
    } queries[] = {{0, 0, 1}, {5, 1, 1}, {9, 1, 0}, {-1, 1, 1}};
    for (const auto &q : queries) {
        if (q.row < 0)
            g.view.selectionModel()->clearCurrentIndex();
        else
            g.view.setCurrentIndex(g.model.index(q.row, 0));
        EXPECT_EQ(answer(g.view, 2050), q.first) << q.row;
        EXPECT_EQ(answer(g.view, 2052), q.first) << q.row;
        EXPECT_EQ(answer(g.view, 2051), q.last) << q.row;
        EXPECT_EQ(answer(g.view, 2053), q.last) << q.row;
    }
    TestTableModel none(0, 3);
    TestGridView empty;
    empty.setModel(&none);
    EXPECT_EQ(answer(empty, 2051), 0);
    EXPECT_EQ(answer(g.view, 2071), 1);
    g.view.setAllowSelectAll(false);
    EXPECT_EQ(answer(g.view, 2071), 0);

    // The messages go on to the scroll area, except 2101, which stops here.
    EXPECT_EQ(std::count(g.view.customEvents.begin(), g.view.customEvents.end(), 2000), 1);
    g.view.customEvents.clear();
    // 2101: wParam picks the bars (0 both, 1 vertical, 2 horizontal), lParam enables.
    KVDEvent verticalOff(2101, 1, 0);
    EXPECT_TRUE(QApplication::sendEvent(&g.view, &verticalOff));
    EXPECT_FALSE(g.view.verticalScrollBar()->isEnabled());
    EXPECT_TRUE(g.view.horizontalScrollBar()->isEnabled());
    KVDEvent horizontalOff(2101, 2, 0);
    QApplication::sendEvent(&g.view, &horizontalOff);
    EXPECT_FALSE(g.view.horizontalScrollBar()->isEnabled());
    KVDEvent neither(2101, 3, 1);
    QApplication::sendEvent(&g.view, &neither);
    EXPECT_FALSE(g.view.verticalScrollBar()->isEnabled());
    QApplication::postEvent(&g.view, new KVDEvent(2101, 0, 1));
    QApplication::processEvents();
    EXPECT_TRUE(g.view.verticalScrollBar()->isEnabled());
    EXPECT_TRUE(g.view.horizontalScrollBar()->isEnabled());
    EXPECT_TRUE(g.view.customEvents.empty());

    // Other messages pass by untouched.
    KVDEvent other(2500, 1, 1);
    QApplication::sendEvent(&g.view, &other);
    EXPECT_EQ(other.result(), 0);
    EXPECT_EQ(g.view.customEvents, std::vector<int>{2500});
}

TEST(ItemViewKeys, FocusInPicksTheFirstCellUnlessByMouse)
{
    TestTableModel model(4, 2);
    TestGridView view;
    view.setModel(&model);
    QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&view, &byMouse);
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(view.testAttribute(Qt::WA_InputMethodEnabled));
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&view, &byTab);
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
    // An ordinary editable cell takes input methods.
    EXPECT_TRUE(view.testAttribute(Qt::WA_InputMethodEnabled));

    QStandardItemModel editableOnly;
    auto *item = new QStandardItem(QStringLiteral("x"));
    item->setFlags(Qt::ItemIsEditable);
    editableOnly.appendRow(item);
    view.setModel(&editableOnly);
    view.selectionModel()->setCurrentIndex(editableOnly.index(0, 0), QItemSelectionModel::NoUpdate);
    QApplication::sendEvent(&view, &byTab);
    EXPECT_TRUE(view.testAttribute(Qt::WA_InputMethodEnabled));

    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QApplication::sendEvent(&view, &byTab);
    EXPECT_FALSE(view.testAttribute(Qt::WA_InputMethodEnabled)) << "a read-only cell takes no input method";
}

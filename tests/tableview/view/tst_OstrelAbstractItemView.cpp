#include "../model/TestTableModel.h"

#include "KVDItemEditData.h"
#include "KVDItemSelectionModel.h"
#include "KVDTableView.h"
#include "OstrelAbstractItemView.h"
#include "OstrelDefaultItemDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const int RowHeight = 20;
const int ColumnWidth = 50;

// A plain grid of fixed-size cells, scrolled per pixel.
class TestView : public OstrelAbstractItemView
{
public:
    using OstrelAbstractItemView::OstrelAbstractItemView;
    using OstrelAbstractItemView::commitData;
    using OstrelAbstractItemView::edit;
    using OstrelAbstractItemView::executeDelayedItemsLayout;
    using OstrelAbstractItemView::selectionCommand;
    using OstrelAbstractItemView::setNewCurrentSelection;
    using OstrelAbstractItemView::state;

    void scrollTo(const QModelIndex &index, ScrollHint) override
    {
        const QRect r = visualRect(index);
        if (r.top() < 0)
            verticalScrollBar()->setValue(index.row() * RowHeight);
        else if (r.bottom() > viewport()->height())
            verticalScrollBar()->setValue((index.row() + 1) * RowHeight - viewport()->height());
    }
    QRect visualRect(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return QRect();
        return QRect(index.column() * ColumnWidth - horizontalOffset(), index.row() * RowHeight - verticalOffset(),
                     ColumnWidth, RowHeight);
    }
    QModelIndex indexAt(const QPoint &p) const override
    {
        return modelIndex((p.y() + verticalOffset()) / RowHeight, (p.x() + horizontalOffset()) / ColumnWidth);
    }
    void doItemsLayout() override
    {
        ++layouts;
        OstrelAbstractItemView::doItemsLayout();
    }
    void updateGeometries() override
    {
        const int rows = model() ? model()->rowCount() : 0;
        verticalScrollBar()->setRange(0, qMax(0, rows * RowHeight - viewport()->height()));
        OstrelAbstractItemView::updateGeometries();
    }
    void verticalScrollbarValueChanged(int value) override
    {
        viewportScroll(0, lastScroll - value);
        lastScroll = value;
        OstrelAbstractItemView::verticalScrollbarValueChanged(value);
    }

    int layouts = 0;
    int lastScroll = 0;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override
    {
        const QModelIndex c = currentIndex();
        if (action == MoveNext)
            return modelIndex(c.row(), c.column() + 1);
        if (action == MovePrevious)
            return modelIndex(c.row(), c.column() - 1);
        return QModelIndex();
    }
    int horizontalOffset() const override { return horizontalScrollBar()->value(); }
    int verticalOffset() const override { return verticalScrollBar()->value(); }
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QModelIndex &from, const QModelIndex &to,
                      QItemSelectionModel::SelectionFlags command) override
    {
        if (selectionModel())
            selectionModel()->select(QItemSelection(from, to), command);
    }
    QRegion visualRegionForSelection(const QItemSelection &selection) const override
    {
        QRegion region;
        for (const QModelIndex &i : selection.indexes())
            region += visualRect(i);
        return region;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(viewport());
        QStyleOptionViewItem option = viewOptions();
        for (int r = 0; model() && r < model()->rowCount(); ++r) {
            for (int c = 0; c < model()->columnCount(); ++c) {
                const QModelIndex index = model()->index(r, c);
                option.rect = visualRect(index);
                option.state = selectionModel()->isSelected(index) ? QStyle::State_Selected | QStyle::State_Enabled
                                                                   : QStyle::State_Enabled;
                // The grid paints the selection; the delegate paints the cell over it.
                if (option.state & QStyle::State_Selected)
                    painter.fillRect(option.rect, option.palette.brush(QPalette::Highlight));
                if (QAbstractItemDelegate *d = itemDelegate(index))
                    d->paint(&painter, option, index);
            }
        }
    }
};

// Cells edit in line edits unless a test asks for another style.
class LineDelegate : public OstrelDefaultItemDelegate
{
public:
    using OstrelDefaultItemDelegate::OstrelDefaultItemDelegate;
    GEditStyle editStyle(const QModelIndex &, bool &readOnly) override
    {
        readOnly = false;
        return style;
    }
    GEditStyle style = esLineEdit;
};

struct Fixture
{
    Fixture()
    {
        model.office = &office;
        view.resize(200, 100);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
    }
    TestTableModel model{10, 3};
    TestOffice office;
    LineDelegate delegate;
    TestView view;
};

QLineEdit *openEditor(Fixture &f, const QModelIndex &index, const QString &text)
{
    f.view.setCurrentIndex(index);
    EXPECT_TRUE(f.view.edit(index));
    auto *editor = qobject_cast<QLineEdit *>(f.view.indexWidget(index));
    if (editor)
        editor->setText(text);
    return editor;
}

class GridStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == QStyle::SH_CustomBase + 0x1000)
            return 3;
        if (hint == QStyle::SH_Table_GridLineColor)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

TEST(OstrelAbstractItemView, StartsWithTheLibraryDefaultsAndWorksWithoutModel)
{
    TestView view;
    EXPECT_TRUE(view.alternatingRowColors());
    EXPECT_TRUE(view.tabKeyNavigation());
    EXPECT_TRUE(view.allowSelectAll());
    EXPECT_TRUE(view.drawTopAndLeftBorderLine());
    EXPECT_EQ(view.autoScrollMargin(), 16);
    EXPECT_EQ(view.editTriggers(), OstrelAbstractItemView::DoubleClicked | OstrelAbstractItemView::EditKeyPressed);
    EXPECT_EQ(view.selectionMode(), OstrelAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.gridLineWidth(), 1);
    view.setModel(nullptr);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_FALSE(view.modelIndex(0, 0).isValid());
    EXPECT_EQ(view.selectionModel(), nullptr);

    GridStyle style;
    view.setStyle(&style);
    view.clearStyleCache();
    EXPECT_EQ(view.gridLineWidth(), 3);
    view.setGridLineWidth(2);
    EXPECT_EQ(view.gridLineWidth(), 2);
    view.setStyle(nullptr);
}

TEST(OstrelAbstractItemView, LayoutIsLazyAndCoalesced)
{
    Fixture f;
    EXPECT_EQ(f.view.layouts, 0);
    f.view.show();
    EXPECT_EQ(f.view.layouts, 1);
    f.model.layoutChanged();
    f.model.headerDataChanged(Qt::Horizontal, 0, 1);
    f.view.setIconSize(QSize(8, 8));
    EXPECT_EQ(f.view.layouts, 1);
    QTest::qWait(20);
    EXPECT_EQ(f.view.layouts, 2);

    // A root of another model is refused and schedules nothing.
    TestTableModel other(1, 1);
    f.view.setRootIndex(other.index(0, 0));
    f.view.executeDelayedItemsLayout();
    EXPECT_EQ(f.view.layouts, 2);
}

TEST(OstrelAbstractItemView, ScrollsAndPaintsIntoAnImage)
{
    Fixture f;
    f.view.show();
    EXPECT_EQ(f.view.verticalScrollBar()->maximum(), 10 * RowHeight - f.view.viewport()->height());
    f.view.scrollToBottom();
    EXPECT_EQ(f.view.indexAt(QPoint(1, f.view.viewport()->height() - 1)), f.model.index(9, 0));
    f.view.scrollToTop();
    EXPECT_EQ(f.view.indexAt(QPoint(60, 1)), f.model.index(0, 1));

    f.view.selectionModel()->select(f.model.index(0, 0), QItemSelectionModel::Select);
    QImage image(f.view.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    f.view.viewport()->render(&image);
    const QColor highlight = f.view.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = f.view.palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor selectedPixel = image.pixelColor(ColumnWidth / 2, 2);
    EXPECT_TRUE(selectedPixel == highlight || selectedPixel == inactive) << selectedPixel.name().toStdString();
    EXPECT_NE(image.pixelColor(ColumnWidth + ColumnWidth / 2, 2), selectedPixel);
}

TEST(OstrelAbstractItemView, SelectionCommandsFollowModeAndBehaviour)
{
    Fixture f;
    const QModelIndex i = f.model.index(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent ctrlPress(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QMouseEvent shiftPress(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent drag(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent shiftRightPress(QEvent::MouseButtonPress, QPointF(1, 1), Qt::RightButton, Qt::RightButton,
                                Qt::ShiftModifier);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    using SM = QItemSelectionModel;
    const struct {
        OstrelAbstractItemView::SelectionMode mode;
        OstrelAbstractItemView::SelectionBehavior behavior;
        const QEvent *event;
        SM::SelectionFlags expected;
    } cases[] = {
        {OstrelAbstractItemView::NoSelection, OstrelAbstractItemView::SelectItems, &press, SM::NoUpdate},
        {OstrelAbstractItemView::SingleSelection, OstrelAbstractItemView::SelectRows, &press, SM::ClearAndSelect | SM::Rows},
        {OstrelAbstractItemView::SingleSelection, OstrelAbstractItemView::SelectItems, &release, SM::NoUpdate},
        {OstrelAbstractItemView::MultiSelection, OstrelAbstractItemView::SelectColumns, &press, SM::Toggle | SM::Columns},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, &press, SM::ClearAndSelect},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, &ctrlPress, SM::Toggle},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, &shiftPress, SM::SelectCurrent},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, &shiftRightPress, SM::NoUpdate},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectRows, &space, SM::Select | SM::Rows},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, &ctrlDown, SM::NoUpdate},
        {OstrelAbstractItemView::ExtendedSelection, OstrelAbstractItemView::SelectItems, nullptr, SM::ClearAndSelect},
        {OstrelAbstractItemView::MultiSelection, OstrelAbstractItemView::SelectItems, nullptr, SM::Toggle},
        {OstrelAbstractItemView::MultiSelection, OstrelAbstractItemView::SelectRows, &release, SM::Rows},
        {OstrelAbstractItemView::MultiSelection, OstrelAbstractItemView::SelectItems, &drag, SM::ToggleCurrent},
        {OstrelAbstractItemView::MultiSelection, OstrelAbstractItemView::SelectItems, &down, SM::NoUpdate},
        {OstrelAbstractItemView::ContiguousSelection, OstrelAbstractItemView::SelectItems, &ctrlPress, SM::SelectCurrent},
        {OstrelAbstractItemView::ContiguousSelection, OstrelAbstractItemView::SelectItems, &ctrlDown, SM::ClearAndSelect},
        {OstrelAbstractItemView::ContiguousSelection, OstrelAbstractItemView::SelectItems, &shiftPress, SM::SelectCurrent},
    };
    for (const auto &c : cases) {
        f.view.setSelectionMode(c.mode);
        f.view.setSelectionBehavior(c.behavior);
        EXPECT_EQ(f.view.selectionCommand(i, c.event), c.expected) << c.mode << " " << c.behavior;
    }

    f.view.setSelectionMode(OstrelAbstractItemView::ExtendedSelection);
    f.view.setSelectionBehavior(OstrelAbstractItemView::SelectRows);
    f.view.setCurrentIndex(i);
    EXPECT_EQ(f.view.currentIndex(), i);
    EXPECT_TRUE(f.view.selectionModel()->isSelected(f.model.index(1, 2)));
    f.view.selectAll();
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes().size(), 30);
    f.view.setAllowSelectAll(false);
    f.view.selectionModel()->clearSelection();
    f.view.selectAll();
    EXPECT_TRUE(f.view.selectionModel()->selectedIndexes().isEmpty());
    f.view.setAllowSelectAll(true);
    f.view.setSelectionMode(OstrelAbstractItemView::SingleSelection);
    f.view.selectAll();
    EXPECT_TRUE(f.view.selectionModel()->selectedIndexes().isEmpty());
    f.view.setSelectionMode(OstrelAbstractItemView::ContiguousSelection);
    f.view.selectAll();
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes().size(), 30);

    // In extended mode a press on a selected cell keeps the selection; the release then selects it alone.
    f.view.setSelectionMode(OstrelAbstractItemView::ExtendedSelection);
    f.view.setSelectionBehavior(OstrelAbstractItemView::SelectItems);
    const QPoint cell = f.view.visualRect(i).center();
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes().size(), 30);
    QMouseEvent releaseOnCell(QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(f.view.selectionCommand(i, &releaseOnCell), SM::ClearAndSelect);
    QMouseEvent pressOutside(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(f.view.selectionCommand(QModelIndex(), &pressOutside), SM::Clear);

    // The selection model belongs to its model.
    TestTableModel other(1, 1);
    KVDItemSelectionModel foreign(&other);
    f.view.setSelectionModel(&foreign);
    EXPECT_NE(f.view.selectionModel(), &foreign);
}

// Cells of column 2 are disabled; fetching adds rows until none are left.
class FetchingModel : public TestTableModel
{
public:
    FetchingModel()
        : TestTableModel(10, 3)
    {
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.column() == 2 ? Qt::NoItemFlags : TestTableModel::flags(index);
    }
    bool canFetchMore(const QModelIndex &) const override { return left > 0; }
    void fetchMore(const QModelIndex &) override { --left; }
    int left = 2;
};

TEST(OstrelAbstractItemView, KeyboardMovesSelectFromTheAnchor)
{
    FetchingModel model;
    TestView view;
    view.resize(200, 100);
    view.setModel(&model);
    using SM = QItemSelectionModel;
    view.setCurrentIndex(model.index(1, 0));

    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(view.setNewCurrentSelection(&shiftDown, model.index(3, 0)));
    EXPECT_EQ(view.currentIndex(), model.index(3, 0));
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 3);

    QKeyEvent plainDown(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(view.setNewCurrentSelection(&plainDown, model.index(4, 0)));
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{model.index(4, 0)});

    // Disabled or unchanged targets are refused, and a program cannot make a disabled cell current.
    EXPECT_FALSE(view.setNewCurrentSelection(&plainDown, model.index(4, 2)));
    EXPECT_FALSE(view.setNewCurrentSelection(&plainDown, model.index(4, 0)));
    view.setCurrentIndex(model.index(5, 2));
    EXPECT_EQ(view.currentIndex(), model.index(4, 0));

    // The selected columns of a row come once each, however many ranges reach them.
    view.selectionModel()->select(QItemSelection(model.index(0, 1), model.index(9, 1)), SM::ClearAndSelect);
    view.selectionModel()->select(QItemSelection(model.index(0, 1), model.index(9, 1)), SM::Select);
    view.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(3, 0)), SM::Select);
    EXPECT_EQ(view.selectionModel()->getSelectedColumns(6), QModelIndexList{model.index(6, 1)});

    // Scrolling to the end asks the model for more.
    view.show();
    view.scrollToBottom();
    EXPECT_EQ(model.left, 1);
}

TEST(OstrelAbstractItemView, GridLinesComeFromStyleOrProgram)
{
    TestView view;
    GridStyle style;
    view.setStyle(&style);
    EXPECT_EQ(view.gridLineColor(), QColor(216, 216, 216));
    view.setStyle(nullptr);
    view.clearStyleCache();
    const QColor base = view.gridColor();
    view.setGridColor(QColor());
    view.setGridColor(base);
    EXPECT_FALSE(view.property("UserSetBackground").isValid());
    view.setGridColor(Qt::yellow);
    EXPECT_EQ(view.gridColor(), QColor(Qt::yellow));
    EXPECT_TRUE(view.property("UserSetBackground").toBool());

    // A width equal to the style's is not stored, so a later style still applies.
    view.setGridLineWidth(1);
    view.setStyle(&style);
    view.clearStyleCache();
    EXPECT_EQ(view.gridLineWidth(), 3);
    view.setGridLineColor(Qt::red);
    view.setPalette(QPalette(Qt::green));
    EXPECT_EQ(view.gridLineColor(), QColor(Qt::red));
    view.setStyle(nullptr);
}

TEST(OstrelAbstractItemView, SingleSelectionKeepsACurrentCellWhenRowsGo)
{
    TestTableModel model(4, 2);
    TestView view;
    view.setModel(&model);
    view.setSelectionMode(OstrelAbstractItemView::SingleSelection);
    view.setCurrentIndex(model.index(1, 1));
    model.removeRowsAt(1, 1);
    EXPECT_EQ(view.currentIndex(), model.index(1, 1));
    view.setCurrentIndex(model.index(2, 1));
    model.removeRowsAt(2, 1);
    EXPECT_EQ(view.currentIndex(), model.index(1, 1));
    EXPECT_EQ(view.state(), OstrelAbstractItemView::NoState);
}

TEST(OstrelAbstractItemView, SizeHintsComeFromTheDelegate)
{
    Fixture f;
    QStyleOptionViewItem option;
    const int expected = f.delegate.sizeHint(f.view.viewOptions(), f.model.index(0, 0)).height();
    EXPECT_GT(f.view.sizeHintForRow(0), 0);
    EXPECT_GE(f.view.sizeHintForRow(0), expected);
    EXPECT_GT(f.view.sizeHintForColumn(2), 0);
    EXPECT_EQ(f.view.sizeHintForRow(10), -1);
    EXPECT_EQ(f.view.sizeHintForColumn(-1), -1);
}

TEST(OstrelAbstractItemView, AcceptedCommitWritesClosesAndMovesByTheHint)
{
    Fixture f;
    f.view.show();
    QLineEdit *editor = openEditor(f, f.model.index(2, 0), QStringLiteral("new"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(f.view.isEditing());
    bool canClose = true;
    emit f.delegate.commitData(editor, canClose);
    ASSERT_TRUE(canClose);
    emit f.delegate.closeEditor(editor, canClose, QAbstractItemDelegate::EditNextItem);
    EXPECT_EQ(f.model.index(2, 0).data().toString(), QStringLiteral("new"));
    EXPECT_TRUE(f.view.lastSetDataOk());
    EXPECT_FALSE(f.view.isEditing());
    EXPECT_EQ(f.view.indexWidget(f.model.index(2, 0)), nullptr);
    EXPECT_EQ(f.view.currentIndex(), f.model.index(2, 1));

    // Commit and close on demand works on the current cell's editor.
    editor = openEditor(f, f.model.index(3, 1), QStringLiteral("typed"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    EXPECT_EQ(f.model.index(3, 1).data().toString(), QStringLiteral("typed"));
    EXPECT_FALSE(f.view.isEditing());
}

TEST(OstrelAbstractItemView, ACommitThatThrowsIsRefusedAndKeepsTheEditor)
{
    Fixture f;
    f.view.show();
    QApplication::setActiveWindow(&f.view);
    QLineEdit *editor = openEditor(f, f.model.index(1, 1), QStringLiteral("throw"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(f.view.commitDataAndCloseEditor());
    EXPECT_FALSE(f.view.lastSetDataOk());
    EXPECT_TRUE(f.view.isEditing());
    EXPECT_EQ(f.view.indexWidget(f.model.index(1, 1)), editor);
    EXPECT_EQ(f.model.index(1, 1).data().toString(), QStringLiteral("1,1"));

    // A value the model refuses keeps the editor too, its text selected for correction.
    editor->setText(QStringLiteral("refuse"));
    editor->deselect();
    EXPECT_FALSE(f.view.commitDataAndCloseEditor());
    EXPECT_FALSE(f.view.lastSetDataOk());
    EXPECT_TRUE(f.view.isEditing());
    EXPECT_EQ(f.view.editorModelIndex(), f.model.index(1, 1));
    EXPECT_EQ(f.view.indexWidget(f.model.index(1, 1)), editor);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("refuse"));
    EXPECT_EQ(f.view.currentIndex(), f.model.index(1, 1));

    editor->setText(QStringLiteral("fixed"));
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    EXPECT_TRUE(f.view.lastSetDataOk());
    EXPECT_EQ(f.model.index(1, 1).data().toString(), QStringLiteral("fixed"));
}

TEST(OstrelAbstractItemView, EditRecordsReachTheOffice)
{
    Fixture f;
    f.view.show();
    QLineEdit *editor = openEditor(f, f.model.index(0, 2), QStringLiteral("x"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    ASSERT_EQ(f.office.sent.size(), 2u);
    EXPECT_EQ(f.office.sent[0].type, KVDEditData::ET_BEGIN_EDIT);
    EXPECT_EQ(f.office.sent[1].type, KVDEditData::ET_END_EDIT);
    EXPECT_EQ(f.office.sent[1].editor, QStringLiteral("me"));
    EXPECT_EQ(f.office.sent[1].color, QColor(Qt::blue));

    // Without an office nothing is sent and nothing breaks.
    f.model.office = nullptr;
    openEditor(f, f.model.index(0, 1), QStringLiteral("y"));
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    EXPECT_EQ(f.office.sent.size(), 2u);
}

TEST(OstrelAbstractItemView, ResetDropsRowAndColumnDelegatesAndEditors)
{
    Fixture f;
    f.view.show();
    LineDelegate rowDelegate;
    f.view.setItemDelegateForRow(1, &rowDelegate);
    f.view.setItemDelegateForColumn(2, &rowDelegate);
    EXPECT_EQ(f.view.itemDelegate(f.model.index(1, 0)), &rowDelegate);
    openEditor(f, f.model.index(4, 0), QStringLiteral("z"));
    f.model.resetAll();
    EXPECT_EQ(f.view.itemDelegateForRow(1), nullptr);
    EXPECT_EQ(f.view.itemDelegateForColumn(2), nullptr);
    EXPECT_EQ(f.view.itemDelegate(), &f.delegate);
    EXPECT_EQ(f.view.indexWidget(f.model.index(4, 0)), nullptr);
    EXPECT_FALSE(f.view.isEditing());
}

TEST(OstrelAbstractItemView, ADestroyedModelLeavesTheViewOnTheEmptyModel)
{
    TestView view;
    auto *model = new TestTableModel(2, 2);
    view.setModel(model);
    delete model;
    QTest::qWait(10);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_FALSE(view.rootIndex().isValid());
}

TEST(OstrelAbstractItemView, EditTriggersOfficeAndTheInputFilter)
{
    Fixture f;
    f.view.show();
    const QModelIndex cell = f.model.index(2, 1);
    f.view.setCurrentIndex(cell);

    // A click on a selected cell edits at once when double clicks edit too, but not right after a double click.
    QMouseEvent release(QEvent::MouseButtonRelease, f.view.visualRect(cell).center(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    f.view.setEditTriggers(OstrelAbstractItemView::SelectedClicked | OstrelAbstractItemView::DoubleClicked);
    EXPECT_TRUE(f.view.edit(cell, OstrelAbstractItemView::DoubleClicked, nullptr));
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    EXPECT_FALSE(f.view.edit(cell, OstrelAbstractItemView::SelectedClicked, &release));
    EXPECT_TRUE(f.view.edit(cell, OstrelAbstractItemView::SelectedClicked, &release));
    EXPECT_NE(f.view.indexWidget(cell), nullptr);
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());

    // Without double clicks the edit waits for the double-click interval.
    f.view.setEditTriggers(OstrelAbstractItemView::SelectedClicked);
    EXPECT_FALSE(f.view.edit(cell, OstrelAbstractItemView::SelectedClicked, &release));
    EXPECT_FALSE(f.view.isEditing());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_TRUE(f.view.isEditing());
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());

    // A key that opens the editor is typed into it.
    f.view.setEditTriggers(OstrelAbstractItemView::AnyKeyPressed);
    f.view.setCurrentIndex(f.model.index(3, 1));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    EXPECT_TRUE(f.view.edit(f.model.index(3, 1), OstrelAbstractItemView::AnyKeyPressed, &key));
    auto *editor = qobject_cast<QLineEdit *>(f.view.indexWidget(f.model.index(3, 1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().endsWith(QLatin1Char('q'))) << editor->text().toStdString();
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());

    // With nothing open, committing changes nothing.
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());

    // Somebody else editing the cell keeps us out unless the office allows both.
    KVDItemEditData theirs(KVDEditData::ET_BEGIN_EDIT, cell);
    f.office.cellRecords = {&theirs};
    f.office.setCanEditCellSameTime(false);
    EXPECT_FALSE(f.view.edit(cell));
    f.office.setCanEditCellSameTime(true);
    EXPECT_TRUE(f.view.edit(cell));
}

TEST(OstrelAbstractItemView, EditorActionsFollowTheEditor)
{
    Fixture f;
    f.view.show();
    QSignalSpy copy(&f.view, &OstrelAbstractItemView::onEditorCanCopy);
    QSignalSpy cut(&f.view, &OstrelAbstractItemView::onEditorCanCut);
    QSignalSpy paste(&f.view, &OstrelAbstractItemView::onEditorCanPaste);
    QSignalSpy del(&f.view, &OstrelAbstractItemView::onEditorCanDelete);
    const auto last = [](QSignalSpy &spy) { return !spy.isEmpty() && spy.last().at(0).toBool(); };
    QApplication::clipboard()->clear();

    QLineEdit *editor = openEditor(f, f.model.index(0, 0), QStringLiteral("text"));
    ASSERT_NE(editor, nullptr);
    editor->setReadOnly(true);
    editor->selectAll();
    EXPECT_TRUE(last(copy));
    EXPECT_FALSE(last(cut));
    EXPECT_FALSE(last(del));
    EXPECT_FALSE(last(paste));
    editor->setReadOnly(false);
    editor->deselect();
    editor->setCursorPosition(1);
    EXPECT_FALSE(last(copy));
    EXPECT_TRUE(last(del));
    EXPECT_FALSE(last(paste));
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    f.view.editorCopy();
    EXPECT_TRUE(last(paste));
    EXPECT_TRUE(f.view.commitDataAndCloseEditor());
    EXPECT_FALSE(last(copy) || last(cut) || last(paste) || last(del));

    // A check box cell gets no wiring.
    f.delegate.style = esCheckBox;
    const int before = copy.count();
    f.view.setCurrentIndex(f.model.index(1, 0));
    f.view.edit(f.model.index(1, 0));
    EXPECT_EQ(copy.count(), before);
    QApplication::clipboard()->clear();
}

TEST(OstrelAbstractItemView, DelegatesConnectOnceAndDeadOnesFallThrough)
{
    Fixture f;
    f.view.show();
    auto *rowDelegate = new LineDelegate;
    LineDelegate columnDelegate;
    f.view.setItemDelegateForRow(1, rowDelegate);
    f.view.setItemDelegateForColumn(0, &columnDelegate);
    f.view.setItemDelegateForColumn(1, &columnDelegate);
    EXPECT_EQ(f.view.itemDelegate(f.model.index(1, 0)), rowDelegate);
    delete rowDelegate;
    EXPECT_EQ(f.view.itemDelegate(f.model.index(1, 0)), &columnDelegate);

    // Removing one of two columns keeps the delegate's connections.
    f.view.setItemDelegateForColumn(1, nullptr);
    f.view.setCurrentIndex(f.model.index(5, 0));
    QLineEdit *editor = openEditor(f, f.model.index(5, 0), QStringLiteral("via column"));
    ASSERT_NE(editor, nullptr);
    bool canClose = true;
    emit columnDelegate.commitData(editor, canClose);
    EXPECT_EQ(f.model.index(5, 0).data().toString(), QStringLiteral("via column"));
    emit columnDelegate.closeEditor(editor, canClose, QAbstractItemDelegate::NoHint);
    EXPECT_FALSE(f.view.isEditing());
}

TEST(OstrelAbstractItemView, AlwaysShownEditorsAndIndexWidgets)
{
    Fixture f;
    f.view.show();
    f.view.setAlwaysShowEditorPro(true);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 3; ++c)
            ASSERT_NE(f.view.indexWidget(f.model.index(r, c)), nullptr) << r << "," << c;
    }
    f.view.setAlwaysShowEditorPro(false);
    EXPECT_EQ(f.view.indexWidget(f.model.index(0, 0)), nullptr);

    auto *first = new QLineEdit;
    f.view.setIndexWidget(f.model.index(1, 1), first);
    f.view.setIndexWidget(f.model.index(1, 1), first);
    EXPECT_EQ(f.view.indexWidget(f.model.index(1, 1)), first);
    EXPECT_EQ(first->parentWidget(), f.view.viewport());
    QPointer<QLineEdit> old(first);
    auto *second = new QLineEdit;
    f.view.setIndexWidget(f.model.index(1, 1), second);
    EXPECT_EQ(f.view.indexWidget(f.model.index(1, 1)), second);
    QTest::qWait(10);
    EXPECT_TRUE(old.isNull());

}

TEST(OstrelAbstractItemView, MousePressesDragsAndClicks)
{
    Fixture f;
    f.view.show();
    QWidget *vp = f.view.viewport();
    const auto centre = [&](int r, int c) { return f.view.visualRect(f.model.index(r, c)).center(); };
    QSignalSpy clicked(&f.view, &OstrelAbstractItemView::clicked);
    QSignalSpy entered(&f.view, &OstrelAbstractItemView::entered);

    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, centre(1, 1));
    EXPECT_EQ(f.view.currentIndex(), f.model.index(1, 1));
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.model.index(1, 1)});
    ASSERT_EQ(clicked.count(), 1);

    // Dragging with the button down selects from the pressed cell; the current cell stays.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, centre(0, 0));
    QMouseEvent move(QEvent::MouseMove, centre(2, 1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    EXPECT_EQ(f.view.state(), OstrelAbstractItemView::DragSelectingState);
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes().size(), 6);
    EXPECT_EQ(f.view.currentIndex(), f.model.index(0, 0));
    EXPECT_FALSE(entered.isEmpty());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, centre(2, 1));
    EXPECT_EQ(f.view.state(), OstrelAbstractItemView::NoState);
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes().size(), 6);

    // A click on the selected current cell edits it when single and double clicks both edit.
    f.view.setEditTriggers(OstrelAbstractItemView::SelectedClicked | OstrelAbstractItemView::DoubleClicked);
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    EXPECT_EQ(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.model.index(2, 2)});
    EXPECT_FALSE(f.view.isEditing());
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    EXPECT_TRUE(f.view.isEditing());
    EXPECT_NE(f.view.indexWidget(f.model.index(2, 2)), nullptr);
}

#include "../model/TestTableModel.h"

#include "KVDTableView.h"
#include "OstrelDefaultItemDelegate.h"

#include <QImage>
#include <QPainter>

#include <QScopedPointer>

#include <gtest/gtest.h>

namespace {
// Cells with an ellipsis button, which the delegate draws only where the grid allows the editor look.
class ButtonDelegate : public OstrelDefaultItemDelegate
{
public:
    using OstrelDefaultItemDelegate::OstrelDefaultItemDelegate;
    GEditStyle editStyle(const QModelIndex &, bool &) override { return esPlainButtonEdit; }
};

QImage cellImage(KVDTableView &view, const QModelIndex &index)
{
    QImage image(80, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option = view.viewOptions();
    option.rect = image.rect();
    option.index = index;
    view.itemDelegate()->paint(&painter, option, index);
    return image;
}
} // namespace

TEST(KVDTableView, InstallsTheDefaultDelegateAndPassesItsSwitches)
{
    KVDTableView view;
    ASSERT_NE(view.itemDelegate(), nullptr);
    EXPECT_EQ(view.itemDelegate()->parent(), &view);
    EXPECT_EQ(view.editTriggers(), OstrelAbstractItemView::DoubleClicked | OstrelAbstractItemView::EditKeyPressed
                                       | OstrelAbstractItemView::SelectedClicked | OstrelAbstractItemView::AnyKeyPressed);
    EXPECT_EQ(view.property("TableView").toString(), QStringLiteral("KVDTableView"));

    view.setEnterJumpPro(true);
    EXPECT_TRUE(view.isEnterJump());
    view.setEnterJump(false);
    EXPECT_FALSE(view.isEnterJumpPro());
    view.setUseComboBoxCompleter(false);
    view.setCloseEditorOnFocusOut(true, true);
    EXPECT_TRUE(view.closeEditorOnFocusOut());

    // A delegate installed later receives the grid's switches.
    view.setEnterJump(true);
    ButtonDelegate delegate;
    view.setItemDelegateForColumn(1, &delegate);
    EXPECT_TRUE(delegate.closeEditorOnFocusOut());
}

TEST(KVDTableView, EditorLookFollowsTheDrawScope)
{
    TestTableModel model(3, 3);
    KVDTableView view;
    view.setAutoScroll(false);
    view.setModel(&model);
    ButtonDelegate delegate;
    view.setItemDelegate(&delegate);
    const QModelIndex current = model.index(1, 1);
    const QModelIndex sameRow = model.index(1, 2), sameColumn = model.index(0, 1), other = model.index(2, 0);

    // The same text with and without the button tells whether the look was drawn.
    view.setEditStyleDrawType(OstrelAbstractItemView::NoneDraw);
    const QImage plain = cellImage(view, current);
    view.setEditStyleDrawType(OstrelAbstractItemView::AllCellsDraw);
    const QImage drawn = cellImage(view, current);
    ASSERT_NE(plain, drawn);
    const auto looksDrawn = [&](const QModelIndex &index) {
        const QModelIndex same = model.index(1, 1);
        // Paint every cell with the current cell's text so that only the look differs.
        model.setData(index, same.data());
        return cellImage(view, index) != plain;
    };

    // Without a current cell the row and column scopes draw nothing.
    view.setEditStyleDrawType(OstrelAbstractItemView::CurrentRowDraw);
    EXPECT_FALSE(looksDrawn(sameRow));
    view.setCurrentIndex(current);

    const struct {
        OstrelAbstractItemView::EditStyleDrawType type;
        bool current, sameRow, sameColumn, other;
    } cases[] = {
        {OstrelAbstractItemView::NoneDraw, false, false, false, false},
        {OstrelAbstractItemView::CurrentCellDraw, true, false, false, false},
        {OstrelAbstractItemView::CurrentRowDraw, true, true, false, false},
        {OstrelAbstractItemView::CurrentColumnDraw, true, false, true, false},
        {OstrelAbstractItemView::AllCellsDraw, true, true, true, true},
    };
    for (const auto &c : cases) {
        view.setEditStyleDrawType(c.type);
        EXPECT_EQ(looksDrawn(current), c.current) << c.type;
        EXPECT_EQ(looksDrawn(sameRow), c.sameRow) << c.type;
        EXPECT_EQ(looksDrawn(sameColumn), c.sameColumn) << c.type;
        EXPECT_EQ(looksDrawn(other), c.other) << c.type;
    }
}

TEST(KVDTableView, SendsCurrentCellAndResizeRecords)
{
    TestTableModel model(3, 3);
    TestOffice office;
    model.office = &office;
    KVDTableView view;
    view.setAutoScroll(false);
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    view.setCurrentIndex(model.index(1, 0));
    view.columnResized(2, 40, 60, false);
    view.columnResized(2, 40, 60, true);
    view.rowResized(1, 20, 30, true);
    const std::vector<KVDEditData::EDIT_TYPE> expected = {
        KVDEditData::ET_UNSELECT, KVDEditData::ET_SELECT, KVDEditData::ET_UNSELECT, KVDEditData::ET_SELECT,
        KVDEditData::ET_COLUMN_RESIZE, KVDEditData::ET_ROW_RESIZE};
    ASSERT_EQ(office.sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(office.sent[i].type, expected[i]) << i;

    EXPECT_TRUE(view.isLegalData());
    view.setLegalData(false);
    EXPECT_FALSE(view.isLegalData());
}

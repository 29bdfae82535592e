#include "../model/TestTableModel.h"

#include "KVDTableView.h"

#include <QScopedPointer>

#include <gtest/gtest.h>

// The grid answers the editor look only to its delegate, its friend; this
// stand-in takes the delegate's place until the delegate tests ask it.
class OstrelDefaultItemDelegate
{
public:
    static bool draw(const KVDTableView &view, const QModelIndex &index) { return view.shouldDoEditorDraw(index); }
};

TEST(KVDTableView, EditorLookFollowsTheDrawScope)
{
    TestTableModel model(3, 3);
    KVDTableView view;
    view.setAutoScroll(false);
    view.setModel(&model);
    EXPECT_EQ(view.property("TableView").toString(), QStringLiteral("KVDTableView"));
    const QModelIndex current = model.index(1, 1);
    const QModelIndex sameRow = model.index(1, 2), sameColumn = model.index(0, 1), other = model.index(2, 0);

    // Without a current cell the row and column scopes answer false.
    view.setEditStyleDrawType(OstrelAbstractItemView::CurrentRowDraw);
    EXPECT_FALSE(OstrelDefaultItemDelegate::draw(view, sameRow));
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
        EXPECT_EQ(OstrelDefaultItemDelegate::draw(view, current), c.current) << c.type;
        EXPECT_EQ(OstrelDefaultItemDelegate::draw(view, sameRow), c.sameRow) << c.type;
        EXPECT_EQ(OstrelDefaultItemDelegate::draw(view, sameColumn), c.sameColumn) << c.type;
        EXPECT_EQ(OstrelDefaultItemDelegate::draw(view, other), c.other) << c.type;
        EXPECT_FALSE(OstrelDefaultItemDelegate::draw(view, QModelIndex()));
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

#include "KVDItemSelectionModel.h"
#include "KVDTableView.h"
#include "OstrelMultiHeaderView.h"
#include "OstrelDefaultItemDelegate.h"

#include <kvdcommon.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QKeyEvent>
#include <QMimeData>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
// Column 1 refuses edits.
class ReadOnlySecondColumn : public OstrelDefaultItemDelegate
{
public:
    using OstrelDefaultItemDelegate::OstrelDefaultItemDelegate;
    GEditStyle editStyle(const QModelIndex &index, bool &readOnly) override
    {
        readOnly = index.column() == 1;
        return esByDataType;
    }
};

struct Grid
{
    explicit Grid(int rows = 3, int columns = 3)
        : model(rows, columns)
    {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(QChar('a' + r)).arg(c)));
        for (int c = 0; c < columns; ++c)
            model.setHeaderData(c, Qt::Horizontal, QStringLiteral("C%1").arg(c));
        for (int r = 0; r < rows; ++r)
            model.setHeaderData(r, Qt::Vertical, QStringLiteral("R%1").arg(r));
        view.setModel(&model);
        view.setAllowCopy(true);
        view.setAllowPaste(true);
    }

    void select(QList<QPair<int, int>> cells)
    {
        view.selectionModel()->clear();
        for (const auto &cell : cells)
            view.selectionModel()->select(model.index(cell.first, cell.second), QItemSelectionModel::Select);
    }

    void selectBlock(int top, int left, int bottom, int right)
    {
        view.selectionModel()->select(QItemSelection(model.index(top, left), model.index(bottom, right)),
                                      QItemSelectionModel::ClearAndSelect);
    }

    QStandardItemModel model;
    KVDTableView view;
};

bool pressKeys(KVDTableView &view, QKeySequence::StandardKey key)
{
    const QKeySequence sequence(key);
    const int code = sequence[0];
    QKeyEvent event(QEvent::KeyPress, code & ~Qt::KeyboardModifierMask,
                    Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask));
    QApplication::sendEvent(&view, &event);
    return event.isAccepted();
}
} // namespace

TEST(KVDTableViewClipboard, CopiesABlockAsTabbedLines)
{
    Grid grid;
    grid.model.setData(grid.model.index(0, 1), QStringLiteral("two\nlines\tand tab"));
    grid.model.setData(grid.model.index(1, 2), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    grid.selectBlock(0, 0, 1, 2);
    const QString text = grid.view.copyTextFromSelections(nullptr, false);
    EXPECT_EQ(text, QStringLiteral("a0\ttwo lines and tab\ta2") + sLineBreak + QStringLiteral("b0\tb1\t2024-03-05 14:07:09"));
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST(KVDTableViewClipboard, CopiesOnlySelectionsThatFillTheirRows)
{
    Grid grid;
    QApplication::clipboard()->setText("kept");
    // An L of three cells over two rows is no block.
    grid.select({{0, 0}, {0, 1}, {1, 0}});
    const QString refused = grid.view.copyTextFromSelections(nullptr, false);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_FALSE(refused.isNull());
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    // Two cells on a diagonal copy their whole rectangle.
    grid.select({{0, 0}, {1, 1}});
    EXPECT_EQ(grid.view.copyTextFromSelections(nullptr, false), "a0\ta1" + sLineBreak + "b0\tb1");

    grid.view.selectionModel()->clear();
    EXPECT_TRUE(grid.view.copyTextFromSelections(nullptr, false).isNull());
}

TEST(KVDTableViewClipboard, CopiesHtmlWithTheVisibleHeaders)
{
    Grid grid;
    grid.model.setData(grid.model.index(0, 1), QStringLiteral("x\ty"));
    grid.selectBlock(0, 0, 1, 1);
    const QString html = grid.view.copyTextFromSelections(nullptr, true);
    const QString expected = "<html><body><table>"
                             "<tr><td data-cell-type=\"CommonHeader\"></td>"
                             "<td data-cell-type=\"HorizontalHeader\">C0</td>"
                             "<td data-cell-type=\"HorizontalHeader\">C1</td></tr>"
                             "<tr><td data-cell-type=\"VerticalHeader\">R0</td>"
                             "<td data-cell-type=\"Ordinary\">a0</td><td data-cell-type=\"Ordinary\">x\ty</td></tr>"
                             "<tr><td data-cell-type=\"VerticalHeader\">R1</td>"
                             "<td data-cell-type=\"Ordinary\">b0</td><td data-cell-type=\"Ordinary\">b1</td></tr>"
                             "</table></body></html>";
    EXPECT_EQ(html, expected);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->html(), expected);
    EXPECT_EQ(data->text(), "a0\tx y" + sLineBreak + "b0\tb1");

    grid.view.verticalHeader()->hide();
    EXPECT_EQ(grid.view.copyTextFromSelections(nullptr, true),
              "<html><body><table>"
              "<tr><td data-cell-type=\"HorizontalHeader\">C0</td><td data-cell-type=\"HorizontalHeader\">C1</td></tr>"
              "<tr><td data-cell-type=\"Ordinary\">a0</td><td data-cell-type=\"Ordinary\">x\ty</td></tr>"
              "<tr><td data-cell-type=\"Ordinary\">b0</td><td data-cell-type=\"Ordinary\">b1</td></tr>"
              "</table></body></html>");
}

TEST(KVDTableViewClipboard, PastesIntoTheCellsFromTheSelection)
{
    Grid grid;
    grid.view.setItemDelegate(new ReadOnlySecondColumn(&grid.view));
    grid.selectBlock(1, 0, 1, 0);
    // The trailing line feed adds no row; the block is cut at the grid's edges.
    QApplication::clipboard()->setText("p\tq\tr\ts\nt\tu\nv\tw\n");
    EXPECT_TRUE(grid.view.pasteFromClipboard());
    EXPECT_EQ(grid.model.index(1, 0).data().toString(), "p");
    EXPECT_EQ(grid.model.index(1, 1).data().toString(), "b1");
    EXPECT_EQ(grid.model.index(1, 2).data().toString(), "r");
    EXPECT_EQ(grid.model.index(2, 0).data().toString(), "t");
    const QItemSelection selection = grid.view.selectionModel()->selection();
    ASSERT_EQ(selection.size(), 1);
    // Two rows written, as wide as the last line written.
    EXPECT_EQ(selection.first().topLeft(), grid.model.index(1, 0));
    EXPECT_EQ(selection.first().bottomRight(), grid.model.index(2, 1));

    QApplication::clipboard()->clear();
    EXPECT_FALSE(grid.view.pasteFromClipboard());
    QApplication::clipboard()->setText("z");
    grid.select({{0, 0}, {2, 2}});
    EXPECT_FALSE(grid.view.pasteFromClipboard());
    EXPECT_EQ(grid.model.index(0, 0).data().toString(), "a0");
}

TEST(KVDTableViewClipboard, KeysWorkOnlyWhereSwitchedOn)
{
    Grid grid;
    grid.selectBlock(0, 0, 0, 1);
    QApplication::clipboard()->setText("kept");
    grid.view.setAllowCopy(false);
    pressKeys(grid.view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    grid.view.setAllowCopy(true);
    EXPECT_TRUE(pressKeys(grid.view, QKeySequence::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(), "a0\ta1");

    grid.selectBlock(2, 2, 2, 2);
    QApplication::clipboard()->setText("new");
    grid.view.setAllowPaste(false);
    pressKeys(grid.view, QKeySequence::Paste);
    EXPECT_EQ(grid.model.index(2, 2).data().toString(), "c2");
    grid.view.setAllowPaste(true);
    pressKeys(grid.view, QKeySequence::Paste);
    EXPECT_EQ(grid.model.index(2, 2).data().toString(), "new");
}

TEST(KVDTableViewClipboard, CutsMultiLevelHeaderSpansToTheCopiedColumns)
{
    Grid grid;
    const QStringList titles{"Q|Budget", "Q|Actual", "Code"};
    for (int c = 0; c < 3; ++c)
        grid.model.setHeaderData(c, Qt::Horizontal, titles.at(c));
    grid.view.setHorizontalHeader(new OstrelMultiHeaderView(Qt::Horizontal));
    grid.view.verticalHeader()->hide();
    grid.selectBlock(0, 1, 0, 2);
    const QString html = grid.view.copyTextFromSelections(nullptr, true);
    const QString span = QStringLiteral("<td data-cell-type=\"HorizontalHeader\" colspan=%1 rowspan=%2>%3</td>");
    // Level 0 holds Q, cut to one column, and Code over both levels; level 1 holds Actual alone.
    EXPECT_TRUE(html.contains(span.arg(1).arg(1).arg("Q"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(span.arg(1).arg(2).arg("Code"))) << qPrintable(html);
    EXPECT_TRUE(html.contains("<tr>" + span.arg(1).arg(1).arg("Actual") + "</tr>")) << qPrintable(html);
    EXPECT_FALSE(html.contains("Budget"));
    EXPECT_TRUE(html.endsWith("<tr><td data-cell-type=\"Ordinary\">a1</td><td data-cell-type=\"Ordinary\">a2</td></tr>"
                              "</table></body></html>"));
}

#include "../view/TestGridView.h"

#include "KVDItemDataRole.h"
#include "KVDStyleOptionViewItem.h"
#include "OstrelDefaultItemDelegate.h"

#include "GToolTipFrame.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

class TreeDelegate : public OstrelDefaultItemDelegate
{
public:
    using OstrelDefaultItemDelegate::itemPaint;
    using OstrelDefaultItemDelegate::itemSizeHint;
    GEditStyle style = esByDataType;
    bool readOnly = false;
    GEditStyle editStyle(const QModelIndex &, bool &ro) override
    {
        ro = readOnly;
        return style;
    }
};

KVDStyleOptionViewItem treeOption(int level, const QRect &rect)
{
    KVDStyleOptionViewItem option;
    option.rect = rect;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.palette = QApplication::palette();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.treeLevel = level;
    return option;
}

int firstInkColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return x;
    return -1;
}

GToolTipFrame *hintFrame(const OstrelDefaultItemDelegate &delegate)
{
    QWidget *label = delegate.getLabelFromGToolTipFrame();
    return label ? qobject_cast<GToolTipFrame *>(label->parentWidget()) : nullptr;
}

} // namespace

TEST(DefaultDelegateTree, BranchCellsIndentTheTextPastTheDisclosureCell)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, QStringLiteral("Section"));
    TreeDelegate delegate;
    const QRect rect(10, 0, 200, 24);

    // Level 2: the disclosure cell sits where the style puts a 13 x 13 cell at (22, 0).
    const KVDStyleOptionViewItem level2 = treeOption(2, rect);
    QStyleOptionViewItem probe = level2;
    probe.rect = QRect(22, 0, 13, 13);
    const QRect styled = QApplication::style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &probe, nullptr);
    const QRect decoration = delegate.treeDecorationRect(&level2);
    EXPECT_EQ(decoration.x(), rect.x() + styled.x());
    EXPECT_EQ(decoration.y(), rect.y() + (rect.height() - styled.height()) / 2);
    EXPECT_TRUE(delegate.treeDecorationRect(nullptr).isNull());
    const KVDStyleOptionViewItem flat = treeOption(-1, rect);
    EXPECT_TRUE(delegate.treeDecorationRect(&flat).isNull());

    // The indent widens the size hint and moves the text right of the disclosure cell.
    const int indent = decoration.right() - rect.x() + 4;
    EXPECT_EQ(delegate.itemSizeHint(&level2, cell, true).width(),
              delegate.itemSizeHint(&flat, cell, true).width() + indent);
    const auto paintedText = [&](const KVDStyleOptionViewItem &option) {
        QImage image(220, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        KVDStyleOptionViewItem copy = option;
        delegate.itemPaint(&painter, &copy, cell);
        // Only the text counts: blank out the branch of a tree cell.
        if (option.treeLevel >= 0)
            painter.fillRect(QRect(0, 0, decoration.right() + 1, 24), Qt::white);
        painter.end();
        return image;
    };
    const int flatStart = firstInkColumn(paintedText(flat));
    const int treeStart = firstInkColumn(paintedText(level2));
    ASSERT_GE(flatStart, 0);
    EXPECT_GE(treeStart, decoration.right() + 4);
    EXPECT_EQ(treeStart - flatStart, indent);
}

TEST(DefaultDelegateEditors, ABooleanCellTogglesOnAPressInsideItsCheckBox)
{
    QStandardItemModel model(1, 2);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, true);
    model.setData(model.index(0, 1), QStringLiteral("text"));
    TreeDelegate delegate;
    const QRect rect(0, 0, 100, 24);
    KVDStyleOptionViewItem option = treeOption(-1, rect);
    const auto press = [&](const QPoint &pos, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent event(QEvent::MouseButtonPress, pos, button, button, Qt::NoModifier);
        return delegate.editorEvent(&event, &model, option, cell);
    };

    EXPECT_TRUE(press(rect.center()));
    EXPECT_FALSE(cell.data().toBool());
    EXPECT_TRUE(press(rect.center()));
    EXPECT_TRUE(cell.data().toBool());
    // The release, another button or a press beside the box leave the value.
    QMouseEvent release(QEvent::MouseButtonRelease, rect.center(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(delegate.editorEvent(&release, &model, option, cell));
    EXPECT_FALSE(press(rect.center(), Qt::RightButton));
    EXPECT_FALSE(press(QPoint(2, 2)));
    EXPECT_TRUE(cell.data().toBool());

    // Read-only, esNone or a cell the model does not let edit: no toggle.
    delegate.readOnly = true;
    EXPECT_FALSE(press(rect.center()));
    delegate.readOnly = false;
    delegate.style = esNone;
    EXPECT_FALSE(press(rect.center()));
    delegate.style = esByDataType;
    model.itemFromIndex(cell)->setEditable(false);
    EXPECT_FALSE(press(rect.center()));
    model.itemFromIndex(cell)->setEditable(true);
    EXPECT_TRUE(cell.data().toBool());

    // In a tree cell the box is centred in what the indent leaves.
    option = treeOption(2, rect);
    const int indent = delegate.treeDecorationRect(&option).right() - rect.x() + 4;
    const QPoint shifted(indent + (rect.width() - indent) / 2, rect.center().y());
    EXPECT_TRUE(press(shifted));
    EXPECT_FALSE(cell.data().toBool());
    EXPECT_FALSE(press(rect.center() - QPoint(indent, 0)));
}

TEST(DefaultDelegateHints, HoverHintsShowToolTipsAndHideOverComments)
{
    QStandardItemModel model(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("cell %1 %2").arg(r).arg(c));
    model.setData(model.index(1, 1), QStringLiteral("a hint"), Qt::ToolTipRole);
    model.setData(model.index(3, 2), QStringLiteral("corner hint"), Qt::ToolTipRole);
    model.setData(model.index(2, 0), QStringLiteral("a comment"), CommentRole);
    OstrelDefaultItemDelegate delegate;
    TestGridView view;
    view.resize(400, 200);
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.show();
    EXPECT_EQ(delegate.getLabelFromGToolTipFrame(), nullptr);
    view.setIsShowHint(true, true, false);
    GToolTipFrame *frame = hintFrame(delegate);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), &view);

    QImage image(view.viewport()->size(), QImage::Format_ARGB32);
    const auto hoverAndPaint = [&](int row, int column) {
        const QModelIndex cell = model.index(row, column);
        QCursor::setPos(view.viewport()->mapToGlobal(view.visualRect(cell).center()));
        QPainter painter(&image);
        QStyleOptionViewItem option = view.viewOptions();
        option.rect = view.visualRect(cell);
        delegate.paint(&painter, option, cell);
    };

    hoverAndPaint(1, 1);
    ASSERT_TRUE(frame->hasTooltip());
    EXPECT_EQ(frame->curTooltipIndex(), model.index(1, 1));
    EXPECT_EQ(delegate.getLabelFromGToolTipFrame()->property("text").toString(), QStringLiteral("a hint"));
    const QPoint viewportPos = view.viewport()->pos();
    EXPECT_EQ(frame->pos(), view.visualRect(model.index(1, 1)).bottomRight() + viewportPos);

    // Near the viewport's far corner the hint is pulled back inside it.
    view.resize(150, 80);
    image = QImage(view.viewport()->size(), QImage::Format_ARGB32);
    hoverAndPaint(3, 2);
    EXPECT_EQ(frame->curTooltipIndex(), model.index(3, 2));
    const QSize area = view.viewport()->size();
    const QPoint corner = view.visualRect(model.index(3, 2)).bottomRight() + viewportPos;
    EXPECT_TRUE(frame->x() < corner.x() || frame->y() < corner.y());
    EXPECT_LE(frame->x() - viewportPos.x() + frame->width(), area.width());
    EXPECT_LE(frame->y() - viewportPos.y() + frame->height(), area.height());
    EXPECT_GE(frame->x(), viewportPos.x());

    // Showing the display text when there is no tool tip.
    hoverAndPaint(0, 2);
    EXPECT_EQ(delegate.getLabelFromGToolTipFrame()->property("text").toString(), QStringLiteral("cell 0 2"));

    // A commented cell hides the hint.
    hoverAndPaint(2, 0);
    EXPECT_FALSE(frame->hasTooltip());

    // Leaving the view hides it and keeps it hidden.
    hoverAndPaint(1, 1);
    ASSERT_TRUE(frame->hasTooltip());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_FALSE(frame->hasTooltip());
    hoverAndPaint(1, 1);
    EXPECT_FALSE(frame->hasTooltip());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&view, &enter);
    hoverAndPaint(1, 1);
    EXPECT_TRUE(frame->hasTooltip());

    // Entering another cell hides the old hint; switched off, entering no longer does.
    emit view.entered(model.index(0, 0));
    EXPECT_FALSE(frame->hasTooltip());
    hoverAndPaint(1, 1);
    view.setIsShowHint(false, false, false);
    emit view.entered(model.index(0, 0));
    EXPECT_TRUE(frame->hasTooltip());
    view.setToolTipFrameHide();
    EXPECT_FALSE(frame->hasTooltip());
}

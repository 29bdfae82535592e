#pragma once

#include "KVDItemSelectionModel.h"
#include "OstrelAbstractItemView.h"
#include "internal/OstrelAbstractItemViewPrivate.h"

#include <QEvent>
#include <QScrollBar>

#include <vector>

// A grid of fixed-size cells scrolled per pixel, whose cursor moves like a
// spreadsheet's; it keeps the moves and scrolls it was asked for.
class TestGridView : public OstrelAbstractItemView
{
public:
    static const int RowHeight = 20;
    static const int ColumnWidth = 50;

    using OstrelAbstractItemView::OstrelAbstractItemView;
    using OstrelAbstractItemView::dropIndicatorPosition;
    using OstrelAbstractItemView::edit;
    using OstrelAbstractItemView::focusNextPrevChild;
    using OstrelAbstractItemView::state;

    void scrollTo(const QModelIndex &index, ScrollHint hint) override
    {
        scrolls.push_back({index, hint});
        const QRect r = visualRect(index);
        if (!index.isValid())
            return;
        if (hint == PositionAtBottom)
            verticalScrollBar()->setValue((index.row() + 1) * RowHeight - viewport()->height());
        else if (r.top() < 0)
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
        if (p.x() < 0 || p.y() < 0)
            return QModelIndex();
        return modelIndex((p.y() + verticalOffset()) / RowHeight, (p.x() + horizontalOffset()) / ColumnWidth);
    }
    QModelIndex indexAtPos(const QPoint &p) const override { return indexAt(p); }
    void updateGeometries() override
    {
        const int rows = model() ? model()->rowCount() : 0;
        verticalScrollBar()->setRange(0, qMax(0, rows * RowHeight - viewport()->height()));
        OstrelAbstractItemView::updateGeometries();
    }
    void startDrag(Qt::DropActions supported) override
    {
        drags.push_back(supported);
        if (realDrag)
            OstrelAbstractItemView::startDrag(supported);
    }
    bool canStartDrag(const QList<QModelIndex> &) override { return dragAllowed; }

    OstrelAbstractItemViewPrivate *priv() const { return d_ptr; }
    void customEvent(QEvent *event) override { customEvents.push_back(int(event->type())); }

    struct Scroll
    {
        QModelIndex index;
        ScrollHint hint;
    };
    struct Move
    {
        CursorAction action;
        Qt::KeyboardModifiers modifiers;
    };
    std::vector<Scroll> scrolls;
    std::vector<Move> moves;
    std::vector<Qt::DropActions> drags;
    std::vector<int> customEvents;
    bool realDrag = false;
    bool dragAllowed = true;
    int pageRows = 3;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        moves.push_back({action, modifiers});
        const QModelIndex c = currentIndex();
        if (!c.isValid())
            return modelIndex(0, 0);
        const int rows = model()->rowCount();
        const int columns = model()->columnCount();
        switch (action) {
        case MoveUp:
            return modelIndex(c.row() - 1, c.column());
        case MoveDown:
            return modelIndex(c.row() + 1, c.column());
        case MoveLeft:
            return modelIndex(c.row(), c.column() - 1);
        case MoveRight:
            return modelIndex(c.row(), c.column() + 1);
        case MoveHome:
            return modelIndex((modifiers & Qt::ControlModifier) ? 0 : c.row(), 0);
        case MoveEnd:
            return modelIndex((modifiers & Qt::ControlModifier) ? rows - 1 : c.row(), columns - 1);
        case MovePageUp:
            return modelIndex(qMax(0, c.row() - pageRows), c.column());
        case MovePageDown:
            return modelIndex(qMin(rows - 1, c.row() + pageRows), c.column());
        case MoveNext:
            return c.column() + 1 < columns ? modelIndex(c.row(), c.column() + 1) : modelIndex(c.row() + 1, 0);
        case MovePrevious:
            return c.column() > 0 ? modelIndex(c.row(), c.column() - 1) : modelIndex(c.row() - 1, columns - 1);
        }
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
};

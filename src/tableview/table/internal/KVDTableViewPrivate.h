#pragma once

#include "KVDTableView.h"
#include "internal/OstrelAbstractItemViewPrivate.h"
#include "internal/OstrelTableViewPainterInfo.h"

#include <QBitArray>
#include <QColor>
#include <QItemSelection>
#include <QPen>
#include <QList>
#include <QPointer>
#include <QRect>

class GToolTipFrame;
class KVDStyleOptionViewItem;
class OstrelHeaderView;

// A merged block of cells, inclusive on every side.
struct GSpan
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

// The merged cells of one grid; empty while no merge info handler fills it.
class GSpanCollection
{
public:
    GSpanCollection() = default;
    ~GSpanCollection();
    GSpanCollection(const GSpanCollection &) = delete;
    GSpanCollection &operator=(const GSpanCollection &) = delete;

    void clear();
    bool isEmpty() const { return spans.isEmpty(); }

    QList<GSpan *> spans;
    QMap<int, QMap<int, GSpan *>> index;
};

class KVDTableViewPrivate : public OstrelAbstractItemViewPrivate
{
public:
    // No Return pressed yet in an enter-jump sequence.
    static constexpr int InitialEnterJumpStep = 0;

    KVDTableViewPrivate();
    ~KVDTableViewPrivate() override;

    void init();
    KVDTableView *q() const { return static_cast<KVDTableView *>(q_ptr); }

    virtual void setHorizontalHeaderView(OstrelHeaderView *header);
    virtual void setVerticalHeaderView(OstrelHeaderView *header);
    virtual void doConnectHorizontalHeaderSignal();
    void doConnectVerticalHeaderSignal();
    void deleteOriginalHeaderView(OstrelHeaderView *header);
    void giveModelToCornerWidget();

    GSpan span(int row, int column) const;
    bool hasSpans() const { return false; }
    int sectionSpanEndLogical(const OstrelHeaderView *header, int logical, int span) const;
    int sectionSpanSize(const OstrelHeaderView *header, int logical, int span) const;
    QRect visualSpanRect(const GSpan &span) const;

    int logicalColumn(int visual) const;
    int logicalRow(int visual) const;
    int visualColumn(int logical) const;
    int visualRow(int logical) const;
    int visualColumnAt(int position) const;
    int visualRowAt(int position) const;
    bool isColumnHidden(int column) const;
    bool isRowHidden(int row) const;
    bool isHidden(int row, int column) const;
    int columnSpan(int row, int column) const;
    int rowSpan(int row, int column) const;
    int columnSpanEndLogical(int column, int span) const;
    int rowSpanEndLogical(int row, int span) const;
    int columnSpanWidth(int column, int span) const;
    int rowSpanHeight(int row, int span) const;
    int accessibleTable2Index(const QModelIndex &index) const;
    bool isEnterJump() const { return enterJump && !enterJumpPro; }
    bool isEnterJumpPro() const { return enterJump && enterJumpPro; }

    int gridExtent() const;
    int calculateFixedColumnWidth();
    int calculateFixedRowHeight();
    int firstVisualRow();
    int firstVisualCol();
    int getRightVisibleCol() const;
    int getBottomVisibleRow() const;
    QModelIndex leftTopVisualIndex(int colLimit, int rowLimit);
    QModelIndex getCursorIndex(int visualRow, int visualColumn) const;
    bool isCandidate(int visualRow, int visualColumn) const;
    bool isCellEnabledAndSelectabled(int visualRow, int visualColumn) const;
    void updateVisualCursor();

    bool allowCopy = false;
    bool allowPaste = false;
    bool allowSelectCol = true;
    bool allowSelectRow = true;
    bool allowResizeCellByDragGridLine = false;
    bool alwaysShowRowSelectedBgColor = false;
    bool allowRangeMoving = false;
    bool inUpdateGeometries = false;
    bool showHorizontalGridLine = true;
    bool adjustingFitColWidths = false;
    bool committingData = false;
    bool displayResizeInfoFrame = true;
    bool legalData = true;
    bool showEllipsisButton = false;
    bool showGrid = true;
    bool sortingEnabled = false;
    bool showVerticalGridLine = true;
    bool showCurCellBackgroundColor = false;
    int columnSectionAnchor = -1;
    int fixedColCount = 0;
    int fixedRowCount = 0;
    int fixedColumnsWidth = 0;
    int fixedRowsHeight = 0;
    int rowSectionAnchor = -1;
    QList<int> colsForFitColumnWidth;
    QList<int> colsForResizeColumnsToContents;
    QList<int> colsForResizeRowsToContents;
    bool resizeRowsToContentsForAll = false;
    bool resizeRowsByAllColumns = false;
    bool resizeColumnsToContentsForAll = false;
    bool resizeColumnsByAllRows = false;
    OstrelHeaderView *horizontalHeader = nullptr;
    OstrelHeaderView *verticalHeader = nullptr;
    QPointer<QWidget> cornerWidget;
    GToolTipFrame *cooperativeEditorTip = nullptr;
    // Where the cooperative tip stands off the cell's top-right corner.
    int cooperativeEditorTipDistance = 3;
    GSpanCollection spans;
    QPoint visualCursor = QPoint(0, 0);
    int selectBorderWidthWithFillHandle = 3;
    int rangeFillingStyle = 0;
    QRect rangeFillHandleRect;
    int enterJumpStep = InitialEnterJumpStep;
    bool enterJump = true;
    bool enterJumpPro = false;
    int editStyleDrawType = OstrelAbstractItemView::NoneDraw;
    bool closeEditorOnFocusOut = false;
    bool keepEditorOnWindowDeactivation = false;
    bool useBlendColor = false;
    QColor selectedCellBackgroundColor;
    bool useComboBoxCompleter = true;
    bool resetting = false;
    int rangeFillHandlePosition = 1;
    QRect rangeSourceRect;
    QRect rangeMovingDestRect;
    QRect rangeMovingPixelRect;
    int curRangeRow = -1;
    int curRangeCol = -1;
    QRect dirtyArea;
    QColor multiSelectCellBackgroundColor = QColor(51, 153, 255);

    void drawGridCellFromRowToColumn(QPainter &painter, QBitArray &drawn, const QStyleOptionViewItem &option,
                                     OstrelTableViewPainterInfo &info, QRegion &borderRegion);
    bool markAsSpansDraw(OstrelTableViewPainterInfo info, GSpan *block, QBitArray *drawn) const;
    virtual void drawCell(QPainter *painter, const KVDStyleOptionViewItem &option, const QModelIndex &index,
                          QRegion &borderRegion);
    virtual void itemDelegatePaint(QPainter *painter, const KVDStyleOptionViewItem &option, const QModelIndex &index);
    void adjustViewOptionsForIndex(QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setOptionRect(QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setOptionSelectedState(QStyleOptionViewItem &option, const QModelIndex &index) const;
    void setOptionHasFocusState(const QModelIndex &index, QStyleOptionViewItem &option) const;
    void setOptionBackgroundBrush(QStyleOptionViewItem &option, const QModelIndex &index) const;
    void setOptionMouseOverState(const QModelIndex &index, QStyleOptionViewItem *option) const;
    void setOptionEnabledState(QStyleOptionViewItem *option, const QModelIndex &index) const;
    void adjustOptionAlternateFeature(QStyleOptionViewItem &option, bool alternate) const;
    void drawTriangles(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void drawTriangles(QRect rect, QPainter *painter) const;
    bool nothingToDraw() const;
    QRect cellPainterRect(QRect rect, int row, int column) const;
    virtual bool isDrawBorderLine(const QModelIndex &index, const QRect &rect, KVDTableView::GridPosition side) const;
    virtual QPen getCellGridPen(const QModelIndex &index, KVDTableView::GridPosition side) const;
    int borderLineWidth(const QModelIndex &index, KVDTableView::GridPosition side) const;
    int aroundCellBorderLineWidth(const QModelIndex &index, KVDTableView::GridPosition side) const;
    void drawRectBorderLine(QPainter &painter, QRect &rect, QPen &pen);
    QColor getPenColor() const;
    void drawRangeFillHandle(QPainter &painter, QRect rect, QColor &color);
    void setGridLineWidthToHorizontalHeader(int width);
    void setGridLineWidthToVertialHeader(int width);
    bool allowRangeFill(const QRect &cells);
    QRect calcRangeFillHandleRect(const QRect &selection, bool show);
    QRect visualRectForSelection() const;
    QRect visualBoundingRectForSelection(int width) const;
    QItemSelection getItemSelectionAccordingToSelectState(int behavior) const;
};

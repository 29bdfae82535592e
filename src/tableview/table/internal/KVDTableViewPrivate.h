#pragma once

#include "KVDTableView.h"
#include "internal/GSpanCollection.h"
#include "internal/OstrelAbstractItemViewPrivate.h"
#include "internal/OstrelTableViewPainterInfo.h"

#include <QBitArray>
#include <QColor>
#include <QCursor>
#include <QItemSelection>
#include <QPen>
#include <QList>
#include <QPointer>
#include <QRect>

class GCommentFrame;
class GInfoFrame;
class IKVDTableViewCommentManager;
class KVDBaseMergeInfoHandler;
class GToolTipFrame;
class QFrame;
class KVDStyleOptionViewItem;
class OstrelHeaderView;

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
    virtual void headerViewSyncRowsInserted(const QModelIndex &parent, int first, int last);
    virtual void headerViewSyncRowsRemoved(const QModelIndex &parent, int first, int last);
    void deleteOriginalHeaderView(OstrelHeaderView *header);
    void giveModelToCornerWidget();

    GSpan span(int row, int column) const;
    bool hasSpans() const;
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
    enum CalcRowsMode { CalcAllRows = 0, CalcVisibleRows = 1, CalcVisibleRowsToPosition = 2 };
    int columnUpdateTimerId = 0;
    int rowUpdateTimerId = 0;
    int rowColumnUpdateTimerId = 0;
    QList<int> columnsToUpdate;
    QList<int> rowsToUpdate;
    GInfoFrame *resizeInfoFrame = nullptr;
    QFrame *resizeInfoLineFrame = nullptr;
    int resizeStartPos = 0;
    int resizeEndPos = 0;
    void calculateFixedRegion();
    void applySortingToHorizontalHeader();
    int lastVisualRow() const;
    int lastVisualCol() const;
    QModelIndex visualIndex(const QModelIndex &index) const;
    QModelIndex logicalIndex(const QModelIndex &index) const;
    QRect visualRect(const QModelIndex &index) const;
    QRect visualRectForRowColNo(const QRect &cells) const;
    bool isVisibleIndex(const QModelIndex &index);
    bool isCoverByFixedColumn(int visualColumn, int x, bool addGrid) const;
    bool isCoverByFixedRow(int visualRow, int y, bool addGrid) const;
    void calcLeftAndRight(int &left, int &right, int x, bool all) const;
    void calcTopAndBottom(int &top, int &bottom, int y, CalcRowsMode mode) const;
    void calcVisualFixRowOrCol(int first, int last, int &out1, int &out2, bool rows) const;
    void reCalcNoramlRowCol(int &row, int rowEnd, int &col, int colEnd) const;
    int columnVisualPosition(int visualColumn) const;
    int rowVisualPosition(int visualRow) const;
    int visualColumnWidth(int visual) const;
    int visualRowHeight(int visual) const;
    int getValidVisualIndex(const OstrelHeaderView *header, int pos) const;
    bool isVisualColumnHiddenOrDisabled(int visualRow, int visualColumn) const;
    bool isVisualRowHiddenOrDisabled(int visualRow, int visualColumn) const;
    int getVisualCol(int column) const;
    int getVisualRow(int row) const;
    int lastVisualRowInDirtyArea() const;
    bool isVisualDirtyArea(int firstRow, int lastRow, int firstCol, int lastCol) const;
    QRect viewportScrollArea(Qt::Orientation orientation) const;
    int colCountBackwardsInViewPort(const QSize &size);
    int rowCountBackwardsInViewPort(const QSize &size);
    void updateAfterRefreshDisplayColRow();
    QRect updateRegionByColumnsToUpdate() const;
    QRect updateRegionByRowsToUpdate() const;
    void refreshDisplayRows();
    void viewportUpdateAll();
    void calcSuitRowHeight();
    void calcSuitColWidths();
    void calcFitColWidths();
    void doCalcSuitRowHeight(int fromVisual, int toVisual, const QList<int> &columns);
    void doCalcSuitColWidth(int fromVisual, int toVisual);
    void doAdjustFitColWidths();
    void calcAdjustColsWidth(int available, int fitDefaultTotal, QMap<int, int> &widths) const;
    QList<int> colsForSuitRowHeightInViewport() const;
    int calcSuitHeight(const QList<int> &columns, int row) const;
    int calcSuitWidth(int column, bool byAllRows) const;
    int getDefaultRowHeight(int row) const;
    int getDefaultColWidth(int column, int fallback) const;
    int getFitColsTotalDefaultWidth(const QList<int> &columns, const OstrelHeaderView *header) const;
    int getNotFitColsTotalWidth(const QList<int> &columns, const OstrelHeaderView *header) const;
    bool isDependToCalcSuitRowHeight(int column) const;
    bool isToCalcSuitColWidth(int column) const;
    int calcSizeHintForColumn(int column, CalcRowsMode mode) const;
    virtual int calcSizeHintForRow(int row, const QList<int> &columns) const;
    int widthHintForIndex(const QModelIndex &index, int hint, const QStyleOptionViewItem &option) const;
    int heightHintForIndex(const QModelIndex &index, int hint, QStyleOptionViewItem &option) const;
    int widthHintForIndex(int visualRow, int column, int hint, const QStyleOptionViewItem &option) const;
    void creatResizeInfoLineFrame();
    void initResizeInfoLineFrame(Qt::Orientation orientation);
    void initResizeInfoFrame(Qt::Orientation orientation);
    void initSectionResizingInfoFrame(const QPoint &pos, Qt::Orientation orientation);
    void setResizeStartPosition(Qt::Orientation orientation);
    void updateSectionResizingInfoFrameText(Qt::Orientation orientation);
    void calcResizeInfoLineFramePosition(Qt::Orientation orientation);
    bool selectRows(int start, int end, bool anchor);
    bool selectColumns(int start, int end, bool anchor);
    void selectRow(int row, bool anchor);
    void selectColumn(int column, bool anchor);
    virtual bool doSelectRows(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              QItemSelectionModel::SelectionFlags command);
    void setSelectionByIndex(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             QItemSelectionModel::SelectionFlags command);
    QRegion visualRegionForSelectionWithSelectionBounding(const QItemSelection &selection) const;
    QRect visualRectForSelection() const;
    QRect visualBoundingRectForSelection(int width) const;
    QItemSelection getItemSelectionAccordingToSelectState(int behavior) const;
    void trimHiddenSelections(int &top, int &left, int &bottom, int &right) const;
    void clearSelection();
    void clearSelectionModel();
    void setCurRangeRowAndCol(const QPoint &position);
    int dealWithMoveUp(int row, int column) const;
    int dealWithMoveDown(int row, int column, int bottom) const;
    QPoint dealWithMoveLeft(int row, int column, int right, int bottom,
                            OstrelAbstractItemView::CursorAction action) const;
    QPoint dealWithMoveRight(int row, int column, int right, int bottom,
                             OstrelAbstractItemView::CursorAction action) const;
    QPoint dealWithMoveHome(int row, int column, int right, int bottom, Qt::KeyboardModifiers modifiers) const;
    QPoint dealWithMoveEnd(int row, int column, int right, int bottom, Qt::KeyboardModifiers modifiers) const;
    QModelIndex getUpPageCursorIndex() const;
    QModelIndex getDownPageCursorIndex(int bottom) const;
    QModelIndex getLeftPageCursorIndex() const;
    QModelIndex getRightPageCursorIndex(int right) const;
    bool isCellEnabled(int visualRow, int visualColumn) const;
    void adjustRightToLeftCursorAction(OstrelAbstractItemView::CursorAction &action) const;
    bool isBoolCell(const QModelIndex &index) const;
    bool inLinkCell(const QPoint &position) const;
    void dealWithSpecialMousePressOperations(const QModelIndex &index, QMouseEvent *event);
    void CallPlatformMouseDoubleClick(QObject *target, QMouseEvent *event);
    void updateEditorGeometry(OstrelDefaultItemDelegate *delegate, QWidget *editor,
                              const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updatePersistentEditor();
    QRect updateRectWithShowEditorScope(const QModelIndex &index, int drawType) const;
    void recoverCursor();

    bool enterPressAfterEnterClose = false;
    QPointer<QWidget> ellipsisButton;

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
    // Merged cells, range filling and moving, and cell comments.
    KVDBaseMergeInfoHandler *mergeInfoHandler = nullptr;
    IKVDTableViewCommentManager *commentManager = nullptr;
    GCommentFrame *commentFrame = nullptr;
    GSpan *spanInfoAt(int column, int row) const;
    bool isSpansCellHidden(GSpan *span) const;
    bool spanContainsSection(const OstrelHeaderView *header, int logical, int spanLogical, int span) const;
    void spanTopRowLeftColumn(const GSpan &span, int &row, int &column) const;
    QRect visualSpanRectIncludeBoundingLineWidth(const GSpan &span) const;
    QRegion visualSelectionRangeByAreaWithHasSpans(const QItemSelectionRange &range, const QRect &area) const;
    QList<GSpan *> getVisibleSpansAccordingToIsSectionMove(int firstVisualRow, int firstVisualColumn,
                                                           int lastVisualRow, int lastVisualColumn) const;
    void adjustRectWidthBySpan(const QModelIndex &index, QRect &rect) const;
    void updateSpansWhenInsertedRows(const QModelIndex &parent, int first, int last);
    void updateSpansWhenRemovedRows(const QModelIndex &parent, int first, int last);
    void updateSpansWhenInsertedColumns(const QModelIndex &parent, int first, int last);
    void updateSpansWhenRemovedColumns(const QModelIndex &parent, int first, int last);
    QRect calcRangeFillingDestRect(const QRect &source, const QPoint &end) const;
    QRect calcRangeMovingRegion() const;
    void initRangeAction();
    bool inRangeFillingHandle(const QPoint &position) const;
    bool inRangeMovingRegion(const QPoint &position) const;
    bool canDoRangeFill(const QPoint &position) const;
    bool shouldDoRangeMove(const QPoint &position) const;
    bool shouldSetRangeMoveMouseShape(const QPoint &position) const;
    bool isInRangeFilling() const;
    bool isInRangeMoving() const;
    QCursor getRangeFillMouseShape(const QCursor &current, bool ownCursor) const;
    void setRangeMoveMouseShape(bool ownCursor);
    virtual QCursor getCursorFromPixmap(const QString &path, Qt::CursorShape shape) const;
    void dealWithRangeFillingOnMouseMove(bool ownCursor, const QPoint &position);
    void dealWithRangeMovingOnMouseMove(const QPoint &position);
    void getRangeFillingCurRowAndCol(int row, int column, const QPoint &position);
    void updateRangeFillingRect(int oldRow, int oldColumn);
    void updateTempRangeRect();
    bool initRangeMovingDest();
    void doRangeFillOnVertical(const QRect &source, int first, int last);
    void doRangeFillOnHorizontal(const QRect &source, int first, int last);
    void doRangeMoving(const QRect &source, const QRect &dest);
    void completeRangeMoving();
    void initRangeValuesAndUpdateViewport();
    virtual IKVDTableViewCommentManager *getTableViewCommentManager();
    void deleteAllComment();
    void drawComment(const QPersistentModelIndex &index);
    void hideCommentFrame();
    void markColumnsResizeMode(const QList<int> &columns, int mode);
    // The corner of the selection that carries the fill handle.
    enum RangeFillHandlePositon { HandleAtBottomLeft = 0, HandleAtBottomRight = 1, HandleAtTopRight = 2 };
    RangeFillHandlePositon getRangeFillHandlePosition() const { return RangeFillHandlePositon(rangeFillHandlePosition); }
    void setRangeFillHandlePosition(RangeFillHandlePositon position) { rangeFillHandlePosition = position; }
    // Copy as text and HTML.
    QString cellCopyText(const QModelIndex &index) const;
    QString getContentsFromSelection(const QRect &rect) const;
    QString getHtmlContentsFromSelection(const QRect &rect) const;
    void insertOneRowCopyText(int row, int firstColumn, int lastColumn, QString &out) const;
};


#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemView.h"
#include "OstrelHeaderView.h"

#include <QLine>
#include <QPen>
#include <QPixmap>

using GIntList = QList<int>;

class KVDBaseMergeInfoHandler;
class KVDTableViewPrivate;
class GInfoFrame;
class OstrelHeaderView;

// The grid of the suite.
class KVDTABLEVIEW_EXPORT KVDTableView : public OstrelAbstractItemView
{
    Q_OBJECT
    Q_PROPERTY(bool cornerButtonEnabled READ isCornerButtonEnabled WRITE setCornerButtonEnabled)
    Q_PROPERTY(int fixedRowCount READ fixedRowCount WRITE setFixedRowCount)
    Q_PROPERTY(int fixedColCount READ fixedColCount WRITE setFixedColCount)
    Q_PROPERTY(bool sortingEnabled READ isSortingEnabled WRITE setSortingEnabled)
public:
    // Directions a range may be filled in.
    enum RangeFillingStyle {
        FillInRow = 1,
        FillInColumn = 2,
        FillNoDirection = 4,
        rfsHorizontal = FillInRow,
        rfsVertical = FillInColumn,
        rfsInEditing = FillNoDirection
    };
    Q_DECLARE_FLAGS(RangeFillingStyles, RangeFillingStyle)

    explicit KVDTableView(QWidget *parent = nullptr);
    ~KVDTableView() override;

    EditStyleDrawType editStyleDrawType() const;
    void setEditStyleDrawType(EditStyleDrawType type);
    void setEnterJump(bool on);
    bool isEnterJump() const;
    void setEnterJumpPro(bool on);
    bool isEnterJumpPro() const;
    void setCloseEditorOnFocusOut(bool close, bool keepOnWindowDeactivation);
    bool closeEditorOnFocusOut() const;
    void setUseComboBoxCompleter(bool on);
    bool useComboBoxCompleter() const;

    bool isLegalData() const override;
    void setLegalData(bool legal) override;
    void syncStateToDelegate(OstrelDefaultItemDelegate *delegate) override;

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(KVDItemSelectionModel *selectionModel) override;
    OstrelHeaderView *horizontalHeader() const;
    OstrelHeaderView *verticalHeader() const;
    virtual void setHorizontalHeader(OstrelHeaderView *header);
    virtual void setVerticalHeader(OstrelHeaderView *header);
    void setCornerWidget(QWidget *widget);
    QWidget *cornerWidget() const;
    bool isCornerButtonEnabled() const;
    void setCornerButtonEnabled(bool enable);

    virtual void setFixedColCount(int count);
    void setFixedRowCount(int count);
    int fixedColCount() const;
    int fixedRowCount() const;
    int firstVisualRow() const;
    virtual void zoomTableView(double factor);

    int rowAt(int y) const;
    int columnAt(int x) const;
    int rowViewportPosition(int row) const;
    int columnViewportPosition(int column) const;
    int rowHeight(int row) const;
    int columnWidth(int column) const;
    void setRowHeight(int row, int height, bool isManual = false);
    void setColumnWidth(int column, int width);
    bool isRowHidden(int row) const;
    bool isColumnHidden(int column) const;
    void setRowHidden(int row, bool hide);
    void setColumnHidden(int column, bool hide);
    bool showGrid() const;
    void setShowGrid(bool show);

    RangeFillingStyles rangeFillingStyle() const;
    void setRangeFillingStyle(RangeFillingStyles style);
    QModelIndexList indexesFromRect(QRect cells, int &rowCount, int &columnCount) const;
    virtual bool canRangeFill(const QRect &cells);
    virtual void setSrcIndexDataToDestIndex(const QModelIndex &source, QModelIndex &destination);
    virtual void changeCurRangeRowAndCol(int row, int column);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    QModelIndex indexAtPos(const QPoint &point) const override;
    void doItemsLayout() override;
    // Which header views updateHeaderView repaints.
    enum UpdateHeaderViewType { UpdateVerticalHeaderView = 0, UpdateHorizontalHeaderView = 1, UpdateBothHeaderViews = 2 };
    void setSortingEnabled(bool enable);
    bool isSortingEnabled() const;
    void updateHeaderView(UpdateHeaderViewType type);
    int firstVisualCol() const;
    int lastVisualRow() const;
    // The view row of an index: tree rows count in tree mode.
    int rowNo(const QModelIndex &index) const;
    int lastVisualCol() const;
    int visualRowAt(int y) const;
    int visualColumnAt(int x) const;
    QModelIndex topLeftIndex(const QRect &cells) const;
    QModelIndex bottomRightIndex(const QRect &cells) const;
    QModelIndex logicalIndex(QModelIndex index) const;
    QRect visualRectForRowColNo(const QRect &cells) const;
    bool isVisibleIndex(const QModelIndex &index) const;
    void update(const QModelIndex &index) override;
    void updateModelIndex(const QModelIndex &index);
    void updateRow(int row);
    void updateRow(const QModelIndex &index);
    void updateCol(int column);
    void updateAll();
    virtual void refreshDisplayColRow();
    void setDisplayResizeInfoFrame(bool display);
    bool allowSelectRow() const;
    void setAllowSelectRow(bool allow);
    bool allowSelectCol() const;
    void setAllowSelectCol(bool allow);
    QColor selectedCellBackgroundColor() const;
    QModelIndexList rangeToList(QRect cells) const;
    QModelIndexList selectedIndexes() const override;
    bool commitDataAndCloseEditorInIngnoreFocusOut();
    void forceCloseEditor();
    bool isShowEllipsisButton() const;
    void setShowEllipsisButton(bool show);
    bool canEditCell(int row, int column);

    // Sides of a cell, as its borders are drawn.
    enum GridPosition { gpRight = 1, gpBottom = 2, gpLeft = 3, gpTop = 4 };
    using SelectBorderWidth = int;
    using OstrelAbstractItemView::drawTopAndLeftBorderLine;

    void setSelectedCellBackgroundColor(const QColor &color);
    void setShowCurCellBackgroundColor(bool show);
    bool showCurCellBackgroundColor() const;
    void setAlwaysShowRowSelectedBgColor(bool on);
    bool alwaysShowRowSelectedBgColor() const;
    void setUseBlendColor(bool on);
    void setWordWrap(bool on);
    void setHighlightSections(bool highlight);
    bool highlightSections() const;
    bool showHorizontalGridLine() const;
    void setShowHorizontalGridLine(bool show);
    bool showVerticalGridLine() const;
    void setShowVerticalGridLine(bool show);
    void setGridLineWidth(int width) override;
    void setGridLineColor(const QColor &color) override;
    void setGridColor(const QColor &color) override;
    void setDrawTopAndLeftBorderLine(bool draw) override;
    QColor selectedBoundLineColor() const;
    void setSelectedBoundLineColor(const QColor &color);
    QColor NoFocusSelectedBoundLineColor() const;
    void setNoFocusSelectedBoundLineColor(const QColor &color);
    int selectedBoundLineWidth() const;
    void setSelectedBoundLineWidth(SelectBorderWidth width);
    int selectBorderWidthWithFillHandle() const;
    void setSelectBorderWidthWithFillHandle(SelectBorderWidth width);
    int currentGridLineWidth() const;
    QPen currentGridPen() const;
    QStyleOptionViewItem viewOptions() const override;

public slots:
    virtual void hideRow(int row);
    void hideColumn(int column);
    void showRow(int row);
    void showColumn(int column);
    void selectRow(int row);
    void selectColumn(int column);
    virtual void columnResized(int column, int oldSize, int newSize, bool byUser);
    virtual void rowResized(int row, int oldSize, int newSize, bool byUser);
    void sortByColumn(int column, Qt::SortOrder order);
    void resizeColumnToContents(int column);
    void resizeRowToContents(int row);
    void resizeColumnsToContents();
    void resizeRowsToContents();
    void selectRows(int startVisual, int endVisual);
    void selectColumns(int startVisual, int endVisual);
    void setCurrentIndex(const QModelIndex &index) override;
    void setCurrentIndex(int row, int column);
    void clearSelection();
    bool edit(const QModelIndex &index) override;

signals:
    void onEllipsisButtonClick();

protected slots:
    void canRowMoved(int from, int to, bool &canMove);
    void rowMoved(int row, int oldIndex, int newIndex);
    void canColumnMoved(int from, int to, bool &canMove);
    void columnMoved(int column, int oldIndex, int newIndex);
    void rowCountChanged(int oldCount, int newCount);
    void columnCountChanged(int oldCount, int newCount);
    virtual void doOnCornerButtonClicked();
    void updateGeometries() override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void commitData(QWidget *editor, bool &canCloseEditor) override;
    void closeEditor(QWidget *editor, bool &canCloseEditor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateEditorGeometries() override;

private slots:
    void _q_selectRow(int row);
    void _q_selectColumn(int column);
    void _q_showSectionResizingInfoFrame(QPoint &position, Qt::Orientation orientation,
                                         OstrelHeaderView::ResizeState state);
    void _q_tableColumnsInserted(const QModelIndex &parent, int first, int last);
    void _q_tableColumnsRemoved(const QModelIndex &parent, int first, int last);
    void _q_tableRowsInserted(const QModelIndex &parent, int first, int last);
    void _q_tableRowsRemoved(const QModelIndex &parent, int first, int last);
    void _q_selectRows(int left, int top, int right, int bottom);
    void _q_selectColumns(int left, int top, int right, int bottom);

protected:
    KVDTableView(KVDTableViewPrivate &d, QWidget *parent);

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool moveCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                     QItemSelectionModel::SelectionFlags command, MoveReason reason) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QModelIndex &from, const QModelIndex &to,
                      QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    QModelIndex visualIndex(const QModelIndex &index) const override;
    void doModelConnect(QAbstractItemModel *model) const override;
    void doModelDisconnect(QAbstractItemModel *model) const override;
    void doReset() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    virtual void updateVerticalHeaderGeometry(int width);
    virtual void updateHorizontalHeaderGeometry(int height);
    virtual void updateConrnerWidgetGeometry(int width, int height);
    virtual void updateHorizontalScrollBar(const QSize &viewportSize);
    virtual void updateVerticalScrollBar(const QSize &viewportSize);
    virtual QAbstractItemModel *itemModel() const;
    virtual void resetEllipsisButtonLocation();
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    int sizeHintForRow(int row) const override;
    int sizeHintForColumn(int column) const override;
    // Called with the rows now on screen; subclasses build per-row data from them.
    virtual void rebuildGridRows(const QList<QModelIndex> &rows);
    virtual void afterManualChangedRowHeight(int row, int height);
    virtual void afterManualChangedColWidth(int column, int width);
    void adjustVisualRow(int &first, int &last) const;
    void adjustVisualCol(int &first, int &last) const;
    void adjustVisualRect(int &top, int &left, int &bottom, int &right) const;
    void adjustColumnByLayoutDirection(int &left, int &right) const;
    void adjustCurrentDirtyArea(int lastRow, int lastCol, QRect &rect) const;
    int getHorizontalHiddenSectionCountBeforeIndex(int visual) const;
    int getVerticalHiddenSectionCountBeforeIndex(int visual) const;
    virtual void afterCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    virtual void afterExpandedChanged(int row, bool expanded, bool emitSignal);
    virtual void onMousePress(QMouseEvent *event);
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool inBoolCell(const QPoint &point);
    bool setBoolEditValue(QModelIndex &index);
    bool isEditorInFixedColAfterHScroll();
    bool isEditorInFixedRowAfterVScroll();

    void paintEvent(QPaintEvent *event) override;
    void paint(QPainter &painter, const QRegion &region);
    QPixmap grapSingleCell(int row, int column);
    virtual void drawCellBorderLine(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                    QRegion &borderRegion);
    void drawCellBorderLine(QPainter *painter, const QRect &rect, const QModelIndex &index, QRegion &borderRegion,
                            GridPosition side);
    virtual void drawTopAndLeftBorderLine(QPainter &painter);

private:
    void drawCooperateEditBorderLines(QPainter &painter);
    void showCooperativeEditorInfo(const QModelIndex &index);
    bool shouldDoEditorDraw(const QModelIndex &index) const;
    void resetEnterJumpPreState();
    KVDTableViewPrivate *d_func() const;
    int calcSuitHeight(const QList<int> &columns, int row) const;
    int calcSuitWidth(int column) const;
    void scrollHorizontalPerPixelTo(const QModelIndex &index, ScrollHint hint, int cellWidth);
    void scrollHorizontalPerItemTo(const QModelIndex &index, ScrollHint hint, int cellWidth);
    void scrollVerticalTo(const QModelIndex &index, ScrollHint hint, int cellHeight);
    void scrollVerticalPerPixelTo(const QModelIndex &index, ScrollHint hint, int cellHeight);
    void scrollVerticalPerItemTo(const QModelIndex &index, ScrollHint hint, int cellHeight);
    int firstVisualIndexAfterHorizontalScroll(const QModelIndex &index, ScrollHint hint, int cellWidth) const;
    int firstVisualIndexAfterVerticalScroll(const QModelIndex &index, ScrollHint hint, int cellHeight) const;
    void updateFirstLine(int dx, int dy);
    virtual QString getInfoFrameTextAndUpdateStyle(GInfoFrame *frame, int size);
    void dealWithKeyEnterPress(QKeyEvent *event);
    void processEnterJumpAfterCloseEdit(QAbstractItemDelegate::EndEditHint hint);
    bool openEditOrScrollContent(QKeyEvent *event);
    void setCellData(const QModelIndex &index, const QVariant &value);
    void processScrollBarAfterCanNotCloseEditor();
    bool isLinkCell(OstrelDefaultItemDelegate *delegate, const QModelIndex &index) const;

    void calcTopRowAndAlternateBase(int bottomRow, int &topRow, bool &alternateBase);
    void drawSelectionBorderLines(QPainter &painter);
    void drawSelectionBorderLines(QPainter &painter, const QPoint &offset);
    void drawRangeFillingState(QPainter &painter, const QPoint &offset);
    void drawRangeMovingState(QPainter &painter);
    int cellMargin(const QModelIndex &index, Margin margin) const;
    int cellMarginByGrid(const QModelIndex &index, GridPosition side) const;
    void appendHideCellBorder(const QRect &rect, QList<QLine> &lines);
    void adjustCommonBorder(const QLine &line, QList<QLine> &lines);
    void adjustCommonBorder(const QLine &line, QList<QLine> &lines, const QLine &other);
    void adjustCommonBorder(const QRect &rect, QList<QLine> &lines);
    static void paintThroughDelegate(OstrelDefaultItemDelegate *delegate, QPainter *painter,
                                     const KVDStyleOptionViewItem *option, const QModelIndex &index);

    friend class OstrelDefaultItemDelegate;
    friend class KVDTableViewPrivate;

public:
    int rowSpan(int row, int column) const;
    int columnSpan(int row, int column) const;
    QModelIndex spanAt(int row, int column);
    bool allowRangeMoving() const;
    void setAllowRangeMoving(bool allow);
    void setResizeRowsToContentsForAll(bool forAll, bool byAllColumns);
    bool resizeRowsToContentsForAll() const;
    bool resizeRowsByAllColumns() const;
    void setResizeColumnsToContentsForAll(bool forAll, bool byAllRows);
    void setColsForResizeRowsToContents(const QList<int> &columns);
    QList<int> colsForResizeRowsToContents() const;
    void setColsForResizeColumnsToContents(const QList<int> &columns);
    QList<int> colsForResizeColumnsToContents() const;
    void setColsForFitColumnWidth(const QList<int> &columns);
    QList<int> colsForFitColumnWidth() const;
    bool allowCopy() const;
    void setAllowCopy(bool allow);
    bool allowPaste() const;
    void setAllowPaste(bool allow);
    QString copyTextFromSelections(bool *unused, bool withHtml);
    bool pasteFromClipboard();
    void addComment(const QModelIndex &index, QString text);
    void editComment(const QModelIndex &index);
    void deleteComment(const QModelIndex &index);
    bool isShowComment(const QModelIndex &index);
    void showOrHideCommentPersistent(const QModelIndex &index, bool show);
    void showOrHideAllCommentPersistent(bool show);
    void setCommentsUpdatesEnabled(bool enable);
    void setCanInputCommentTextSize(int size);
    void setCommentShowToolTip(const QString &text);

public slots:
    KVDBaseMergeInfoHandler *mergeInfoHandler();
    void setMergeInfoHandler(KVDBaseMergeInfoHandler *pHandler);

signals:
    void rangeFilling();
    void rangeFilled();
    void commentFrameEditFocusOut();
    void expanded(int index);
    void collapsed(int index);
    // Emitted by the paper views, which fit their columns to the page.
    void columnNewWidths(GIntList *newWidths);
    void enableFitColWidths(bool enable);

protected:
    void bindMergeCell();
    virtual void doRangeFill(QRect source, QPoint end);
    virtual void fillSrcToDest(const QRect &source, const QRect &dest);
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void onDrawComment(const QModelIndex &index, bool &canShow);

private:
    void dealWithCurCommet(const QPoint &pos);
    bool copyOrPastOperation(QKeyEvent *event);
    bool checkSelectionCopyEnable(const QList<QModelIndex> &indexes) const;
    void fillCellsOnClipBoardText(int row, int column, QString &text, int &rowCount, int &colCount);
    QString getContentsFromOrderedIndexList(const QList<QModelIndex> &indexes);

    friend class KVDBaseMergeInfoHandler;
    friend class KVDMergeIDHandler;
    friend class KVDSpanInfoHandler;
    friend class KVDTableViewCommentManager;
};


Q_DECLARE_OPERATORS_FOR_FLAGS(KVDTableView::RangeFillingStyles)

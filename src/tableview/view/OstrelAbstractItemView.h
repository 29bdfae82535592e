#pragma once

#include "kvdtableview_global.h"

#include "MoveReason.h"
#include "OstrelDefaultItemDelegate.h"

#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <QStyleOptionViewItem>

class IKVDCooperativeOfficeInterface;
class KVDEditData;
class KVDEvent;
class KVDItemSelectionModel;
class KVDStyleOptionViewItem;
class OstrelAbstractItemViewPrivate;

// The item view base of every grid, header and footer: Qt's item view
// behaviour on a scroll area of our own, with every repaint and scroll of the
// viewport going through virtual operations that subclasses redirect.
class KVDTABLEVIEW_EXPORT OstrelAbstractItemView : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(bool autoScroll READ hasAutoScroll WRITE setAutoScroll)
    Q_PROPERTY(int autoScrollMargin READ autoScrollMargin WRITE setAutoScrollMargin)
    Q_PROPERTY(EditTriggers editTriggers READ editTriggers WRITE setEditTriggers)
    Q_PROPERTY(bool tabKeyNavigation READ tabKeyNavigation WRITE setTabKeyNavigation)
    Q_PROPERTY(bool alternatingRowColors READ alternatingRowColors WRITE setAlternatingRowColors)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(SelectionBehavior selectionBehavior READ selectionBehavior WRITE setSelectionBehavior)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(Qt::TextElideMode textElideMode READ textElideMode WRITE setTextElideMode)
    Q_PROPERTY(ScrollMode verticalScrollMode READ verticalScrollMode WRITE setVerticalScrollMode)
    Q_PROPERTY(ScrollMode horizontalScrollMode READ horizontalScrollMode WRITE setHorizontalScrollMode)

public:
    enum SelectionMode { NoSelection, SingleSelection, MultiSelection, ExtendedSelection, ContiguousSelection };
    Q_ENUM(SelectionMode)
    enum SelectionBehavior { SelectItems, SelectRows, SelectColumns };
    Q_ENUM(SelectionBehavior)
    enum ScrollHint { EnsureVisible, PositionAtTop, PositionAtBottom, PositionAtCenter };
    Q_ENUM(ScrollHint)
    enum EditTrigger {
        NoEditTriggers = 0,
        CurrentChanged = 1,
        DoubleClicked = 2,
        SelectedClicked = 4,
        EditKeyPressed = 8,
        AnyKeyPressed = 16,
        AllEditTriggers = 31
    };
    Q_DECLARE_FLAGS(EditTriggers, EditTrigger)
    Q_FLAG(EditTriggers)
    enum ScrollMode { ScrollPerItem, ScrollPerPixel };
    Q_ENUM(ScrollMode)
    enum DragDropMode { NoDragDrop, DragOnly, DropOnly, DragDrop, InternalMove };
    Q_ENUM(DragDropMode)
    enum State { NoState, DraggingState, DragSelectingState, EditingState, ExpandingState, CollapsingState };
    enum DropIndicatorPosition { OnItem, AboveItem, BelowItem, OnViewport };
    enum CursorAction {
        MoveUp, MoveDown, MoveLeft, MoveRight, MoveHome, MoveEnd,
        MovePageUp, MovePageDown, MoveNext, MovePrevious
    };
    // Where the editor look of cells is drawn.
    enum EditStyleDrawType { NoneDraw = 0, CurrentCellDraw = 1, CurrentRowDraw = 2, CurrentColumnDraw = 3, AllCellsDraw = 4 };

    explicit OstrelAbstractItemView(QWidget *parent = nullptr);
    ~OstrelAbstractItemView() override;

    // Null while the view holds no model of its own.
    QAbstractItemModel *model() const;
    virtual void setModel(QAbstractItemModel *model);
    KVDItemSelectionModel *selectionModel() const;
    virtual void setSelectionModel(KVDItemSelectionModel *selectionModel);

    void setItemDelegate(OstrelDefaultItemDelegate *delegate);
    OstrelDefaultItemDelegate *itemDelegate() const;
    void setItemDelegateForRow(int row, OstrelDefaultItemDelegate *delegate);
    OstrelDefaultItemDelegate *itemDelegateForRow(int row) const;
    void setItemDelegateForColumn(int column, OstrelDefaultItemDelegate *delegate);
    OstrelDefaultItemDelegate *itemDelegateForColumn(int column) const;
    OstrelDefaultItemDelegate *itemDelegate(const QModelIndex &index) const;

    QModelIndex rootIndex() const;
    QModelIndex currentIndex() const;

    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const;
    void setSelectionBehavior(SelectionBehavior behavior);
    SelectionBehavior selectionBehavior() const;
    void setEditTriggers(EditTriggers triggers);
    EditTriggers editTriggers() const;
    void setVerticalScrollMode(ScrollMode mode);
    ScrollMode verticalScrollMode() const;
    virtual void setHorizontalScrollMode(ScrollMode mode);
    ScrollMode horizontalScrollMode() const;
    int verticalScrollbarValue() const;
    void setVerticalScrollBarValue(int value);
    int horizontalScrollbarValue() const;
    void setHorizontalScrollbarValue(int value);
    void setAutoScroll(bool enable);
    bool hasAutoScroll() const;
    void setAutoScrollMargin(int margin);
    int autoScrollMargin() const;
    void setTabKeyNavigation(bool enable);
    bool tabKeyNavigation() const;
    void setAlternatingRowColors(bool enable);
    bool alternatingRowColors() const;
    void setIconSize(const QSize &size);
    QSize iconSize() const;
    void setTextElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode textElideMode() const;
    void setAllowSelectAll(bool allow);
    bool allowSelectAll() const;
    void setSearchModel(bool on);
    bool isSearchModel() const;
    void setMouseMoveRefresh(bool on);
    bool mouseMoveRefresh() const;
    void setWrapItemText(bool on);
    bool wordWrap() const;
    virtual void setDrawTopAndLeftBorderLine(bool draw);
    bool drawTopAndLeftBorderLine() const;
    void setAlwaysShowEditorPro(bool on);
    bool alwaysShowEditorPro() const;

    QColor gridColor() const;
    virtual void setGridColor(const QColor &color);
    virtual void setGridLineColor(const QColor &color);
    QColor gridLineColor() const;
    virtual void setGridLineWidth(int width);
    virtual int gridLineWidth() const;
    void clearStyleCache();

    virtual void keyboardSearch(const QString &search);
    virtual QStyleOptionViewItem viewOptions() const;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Forwarded to the default delegate, which owns the hover hint.
    void setIsShowHint(bool show, bool showText, bool onlyWhenElided);
    void setShowHintDelay(int milliseconds);
    void setToolTipFrameHide();

    bool dragEnabled() const;
    void setDragEnabled(bool enable);
    bool dragDropOverwriteMode() const;
    void setDragDropOverwriteMode(bool overwrite);
    bool showDropIndicator() const;
    void setDropIndicatorShown(bool enable);
    Qt::DropAction defaultDropAction() const;
    void setDefaultDropAction(Qt::DropAction action);
    void setDragDropMode(DragDropMode mode);
    DragDropMode dragDropMode() const;

    virtual void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) = 0;
    virtual QModelIndex modelIndex(int row, int column) const;
    virtual int rowCount(const QModelIndex &parent = QModelIndex()) const;
    virtual bool canStartDrag(const QList<QModelIndex> &indexes);
    virtual QRect visualRect(const QModelIndex &index) const = 0;
    virtual QModelIndex indexAt(const QPoint &point) const = 0;
    virtual QModelIndex indexAtPos(const QPoint &point) const;
    virtual int sizeHintForRow(int row) const;
    virtual int sizeHintForColumn(int column) const;
    QSize sizeHintForIndex(const QModelIndex &index) const;

    void openPersistentEditor(const QModelIndex &index);
    void closePersistentEditor(const QModelIndex &index);
    void setIndexWidget(const QModelIndex &index, QWidget *widget);
    QWidget *indexWidget(const QModelIndex &index) const;
    QModelIndex editorModelIndex() const;
    bool isEditing() const;
    // False after a refused or failed commit.
    bool lastSetDataOk() const;

    virtual bool isLegalData() const;
    virtual void setLegalData(bool legal);
    virtual void syncStateToDelegate(OstrelDefaultItemDelegate *delegate);

public slots:
    virtual void reset();
    virtual void setRootIndex(const QModelIndex &index);
    virtual void doItemsLayout();
    virtual void selectAll();
    virtual bool edit(const QModelIndex &index);
    virtual void setCurrentIndex(const QModelIndex &index);
    void scrollToTop();
    void scrollToBottom();
    virtual void update(const QModelIndex &index);
    bool commitDataAndCloseEditor();
    void editorCopy();
    void editorCut();
    void editorPaste();
    void editorDelete();

signals:
    void pressed(const QModelIndex &index);
    void clicked(const QModelIndex &index);
    void doubleClicked(const QModelIndex &index);
    void activated(const QModelIndex &index);
    void entered(const QModelIndex &index);
    void viewportEntered();
    void onQueryImageRatioMode(const QModelIndex &index, OstrelDefaultItemDelegate::GAspectRatioMode &ratioMode);
    void onQueryFloatOrDoubleViewFormat(const QModelIndex &index, QString &text);
    void onCommitEditor(const QModelIndex &index, const QVariant &data, bool &commit);
    void onCloseEditor(const QModelIndex &index, const QVariant &data, bool &close);
    void onPressEnter(OstrelAbstractItemView::CursorAction &direction);
    void canShowComment(const QModelIndex &index, bool &canShow);
    void onEditorCanCopy(bool yes);
    void onEditorCanCut(bool yes);
    void onEditorCanPaste(bool yes);
    void onEditorCanDelete(bool yes);
    void isInEditing(bool yes);
    void onEditorCopy();
    void onEditorCut();
    void onEditorPaste();
    void onEditorDelete();
    void viewportUpdating();
    void viewportUpdated();

protected slots:
    virtual void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QVector<int> &roles = QVector<int>());
    virtual void rowsInserted(const QModelIndex &parent, int start, int end);
    virtual void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end);
    virtual void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    virtual void currentChanged(const QModelIndex &current, const QModelIndex &previous);
    virtual void updateEditorData();
    virtual void updateEditorGeometries();
    virtual void updateGeometries();
    virtual void verticalScrollbarAction(int action);
    virtual void horizontalScrollbarAction(int action);
    virtual void verticalScrollbarValueChanged(int value);
    virtual void horizontalScrollbarValueChanged(int value);
    virtual void closeEditor(QWidget *editor, bool &canCloseEditor, QAbstractItemDelegate::EndEditHint hint);
    virtual void commitData(QWidget *editor, bool &canCloseEditor);
    virtual void editorDestroyed(QObject *editor);
    virtual void doSelectionChanged();
    virtual void doEditorCopyAvailable(bool yes);
    virtual void doCursorPositionChanged(int oldPos, int newPos);
    virtual void doCursorPositionChanged();

private slots:
    void _q_columnsAboutToBeRemoved(const QModelIndex &parent, int start, int end);
    void _q_rowsRemoved(const QModelIndex &parent, int start, int end);
    void _q_columnsRemoved(const QModelIndex &parent, int start, int end);
    void _q_columnsInserted(const QModelIndex &parent, int start, int end);
    void _q_modelDestroyed();
    void _q_layoutChanged();
    void _q_headerDataChanged();
    void showToolTip(const QModelIndex &index);

protected:
    OstrelAbstractItemView(OstrelAbstractItemViewPrivate &d, QWidget *parent);

    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent *event) override;

    virtual bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event);
    virtual void startDrag(Qt::DropActions supportedActions);
    DropIndicatorPosition dropIndicatorPosition() const;
    int verticalStepsPerItem() const;
    int horizontalStepsPerItem() const;

    void doGMPrev(KVDEvent *event);
    void doGMNext(KVDEvent *event);
    void doGMFirst(KVDEvent *event);
    void doGMLast(KVDEvent *event);
    void doGMSetColRow(KVDEvent *event);
    void doGMQueryFirst(KVDEvent *event);
    void doGMQueryPrev(KVDEvent *event);
    void doGMQueryLast(KVDEvent *event);
    void doGMQueryNext(KVDEvent *event);
    void doGMQuerySetSel(KVDEvent *event);
    virtual bool moveCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                             QItemSelectionModel::SelectionFlags command, MoveReason reason);
    virtual QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) = 0;
    virtual int horizontalOffset() const = 0;
    virtual int verticalOffset() const = 0;
    virtual bool isIndexHidden(const QModelIndex &index) const = 0;
    virtual void setSelection(const QModelIndex &from, const QModelIndex &to,
                              QItemSelectionModel::SelectionFlags command) = 0;
    virtual QModelIndex visualIndex(const QModelIndex &index) const;
    virtual QRegion visualRegionForSelection(const QItemSelection &selection) const = 0;
    virtual QModelIndexList selectedIndexes() const;
    virtual QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event = nullptr) const;

    virtual void beforeReset();
    virtual void doReset();
    virtual void afterReset();
    virtual void sendEditEvent(KVDEditData *data);
    virtual void doModelConnect(QAbstractItemModel *model) const;
    virtual void doModelDisconnect(QAbstractItemModel *model) const;
    virtual void viewportUpdate(const QRegion &region) const;
    virtual void viewportUpdate() const;
    virtual void viewportScroll(int dx, int dy, const QRect &rect);
    virtual void viewportScroll(int dx, int dy);

    IKVDCooperativeOfficeInterface *getCooperativeOfficeIntf() const;
    void scheduleDelayedItemsLayout();
    void executeDelayedItemsLayout();
    State state() const;
    void setState(State state);
    bool dragSelectingState() const;
    void startAutoScroll();
    void stopAutoScroll();
    void doAutoScroll();
    void scrollDirtyRegion(int dx, int dy);
    bool setNewCurrentSelection(QKeyEvent *event, const QPersistentModelIndex &newCurrent);
    QPoint dirtyRegionOffset() const;
    void setDirtyRegion(const QRegion &region);

    OstrelAbstractItemViewPrivate *d_ptr;

private:
    static void bindDelegate(OstrelDefaultItemDelegate *delegate, OstrelAbstractItemView *view);
    static bool delegateAcceptedValue(const OstrelDefaultItemDelegate *delegate);
    static void selectEditorText(OstrelDefaultItemDelegate *delegate, QWidget *editor);
    static void hideDelegateHint(OstrelDefaultItemDelegate *delegate);
    static void tellDelegateMouseLeft(OstrelDefaultItemDelegate *delegate, bool left);
    static void paintDelegateItem(OstrelDefaultItemDelegate *delegate, QPainter *painter,
                                  const KVDStyleOptionViewItem *option, const QModelIndex &index);

    friend class OstrelAbstractItemViewPrivate;
    friend class OstrelDefaultItemDelegate;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OstrelAbstractItemView::EditTriggers)

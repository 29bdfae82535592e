#pragma once

#include "OstrelAbstractItemView.h"

#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QStyle>

class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QScrollBar;

class KVDEvent;
class KVDItemSelectionModel;
class KVDPrivateCalledPlatform;

struct GEditorInfo
{
    QPointer<QWidget> widget;
    bool isStatic = false;
};

class OstrelAbstractItemViewPrivate
{
public:
    OstrelAbstractItemViewPrivate();
    virtual ~OstrelAbstractItemViewPrivate();

    virtual QModelIndex modelIndex(int row, int column) const;
    virtual void setModel(QAbstractItemModel *model);
    virtual int rowNo(const QModelIndex &index) const { return index.row(); }
    virtual int columnNo(const QModelIndex &index) const { return index.column(); }
    virtual int rowCount() const;
    virtual int columnCount() const;
    virtual void doCommitDataAndCloseEditor(bool &ok);
    virtual void updateEditorGeometry(OstrelDefaultItemDelegate *delegate, QWidget *editor,
                                      const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual void releaseEditor(QWidget *editor) const;
    virtual QPoint offset() const;
    virtual bool isIndexEnabled(const QModelIndex &index) const;
    virtual bool selectionAllowed(const QModelIndex &index) const;
    virtual void adjustViewOptionsForIndex(QStyleOptionViewItem &, const QModelIndex &) const {}
    virtual void setOptionRect(QStyleOptionViewItem &, const QModelIndex &) const {}
    virtual void updateEditorData(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void updateEditorData(const QModelIndex &index);
    virtual bool doUpdateCurrentAndSelection(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                             QStyle *style, QKeyEvent *event);
    virtual bool needChangeCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                   QItemSelectionModel::SelectionFlags &command, QStyle *style,
                                   QKeyEvent *event) const;
    virtual void updateCurrentAndSelection(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                           QItemSelectionModel::SelectionFlags command, QKeyEvent *event);
    virtual void updatePressedPosition(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                       QItemSelectionModel::SelectionFlags command);
    virtual void updatePressedIndex(const QModelIndex &newIndex, QKeyEvent *event);
    virtual void updateSelection(const QModelIndex &index, QItemSelectionModel::SelectionFlags command);
    virtual void selectAll(QItemSelectionModel::SelectionFlags command);
    virtual void doSelect(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          QItemSelectionModel::SelectionFlags command);
    virtual int convertKey2CursorAction(int key, bool tabKeyNavigation) const;
    virtual void dealwithScrollByKey(int action, const QModelIndex &next, Qt::KeyboardModifiers modifiers);
    virtual bool changeCurrentSelectionByKeyEvent(QKeyEvent *event, const QModelIndex &current);
    virtual void dealWithNonSelectionKeyEvent(QKeyEvent *event);
    virtual bool dropOn(QDropEvent *event, int *row, int *column, QModelIndex *index);
    virtual OstrelAbstractItemView::DropIndicatorPosition position(const QPoint &pos, const QRect &rect,
                                                                   const QModelIndex &index) const;
    virtual QList<QPair<QRect, QModelIndex>> draggablePaintPairs(const QModelIndexList &indexes, QRect *rect) const;

    void init();
    // True when the message is consumed here and must not reach the scroll area.
    bool answerMessage(KVDEvent *event);
    void dealWithSelectionAndAutoScroll(const QModelIndex &index, QMouseEvent *event);
    void setSelectionAndScrollToOnMouseMove(const QModelIndex &index, QMouseEvent *event, const QPoint &pos);
    bool canDecode(QDropEvent *event) const;
    bool droppingOnItself(QDropEvent *event, const QModelIndex &index) const;
    bool dropOnSelf(QDropEvent *event) const;
    QModelIndexList selectedDraggableIndexes() const;
    QPixmap renderToPixmap(const QModelIndexList &indexes, QRect *rect) const;
    void paintDropIndicator(QPainter *painter) const;
    void clearOrRemove();
    bool isIndexSelectable(const QModelIndex &index) const;
    bool isIndexDragEnabled(const QModelIndex &index) const;
    bool isIndexDropEnabled(const QModelIndex &index) const;
    void fetchMore();
    QModelIndex enabledAncestor(const QModelIndex &parent) const;
    QModelIndex survivingRow(const QModelIndex &current, int start, int end) const;
    QModelIndex survivingColumn(const QModelIndex &current, int start, int end) const;
    void checkMouseMove(const QPersistentModelIndex &index);
    void setHoverIndex(const QPersistentModelIndex &index);
    void startAutoScroll();
    void stopAutoScroll();
    bool shouldAutoScroll(const QPoint &pos, const QRect &area) const;
    void scrollVerticalScrollBar(int value, QScrollBar *bar, const QRect &area, const QPoint &pos) const;
    void scrollHorizontalScrollBar(int value, QScrollBar *bar, const QRect &area, const QPoint &pos) const;
    void scrollContentsBy(int dx, int dy);
    void scrollContentsBy(int dx, int dy, const QRect &rect);
    void scrollDirtyRegion(int dx, int dy);
    void setDirtyRegion(const QRegion &region);
    QRect clipRect() const;
    QRect effectiveRectFor(const QRect &rect) const;
    QColor gridLineColor(QStyle *style, QStyle::State state, const QColor &fallback) const;
    int gridLineWidth(QStyle *style, QStyle::State state, const QWidget *widget, int fallback) const;
    void layoutChildren();
    QStyleOptionViewItem viewOptionsV4() const;
    bool isNewSelect(Qt::KeyboardModifiers &modifiers, const QModelIndex &index, const QEvent *event) const;
    bool keyPressEventFlag(Qt::KeyboardModifiers &modifiers, const QEvent *event,
                           QItemSelectionModel::SelectionFlags &command) const;
    bool mouseMoveEventFlag(Qt::KeyboardModifiers &modifiers, const QEvent *event,
                            QItemSelectionModel::SelectionFlags &command) const;
    bool mouseButtonPressEventFlag(Qt::KeyboardModifiers &modifiers, const QModelIndex &index,
                                   const QEvent *event, QItemSelectionModel::SelectionFlags &command) const;
    QItemSelectionModel::SelectionFlags mouseButtonReleaseEventFlag(Qt::KeyboardModifiers &modifiers,
                                                                    const QModelIndex &index,
                                                                    const QEvent *event) const;
    QItemSelectionModel::SelectionFlags multiSelectionCommand(const QModelIndex &index, const QEvent *event) const;
    QItemSelectionModel::SelectionFlags extendedSelectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const;
    QItemSelectionModel::SelectionFlags contiguousSelectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const;
    bool isEmptyModel() const;
    bool isIndexValid(const QModelIndex &index) const;
    void doDelayedItemsLayout(int delay = 0);
    void executePostedLayout() const;
    void interruptDelayedItemsLayout() const;
    void doLayoutAndScroll();
    void updateDirtyRegion();
    OstrelDefaultItemDelegate *delegateForIndex(const QModelIndex &index) const;
    int delegateRefCount(const OstrelDefaultItemDelegate *delegate) const;
    void doDelegateConnect(OstrelDefaultItemDelegate *delegate);
    void doDelegateDisconnect(OstrelDefaultItemDelegate *delegate);
    void clearRowAndColumnDelegate();
    void setRowOrColumnDelegate(QMap<int, QPointer<OstrelDefaultItemDelegate>> &map, int key,
                                OstrelDefaultItemDelegate *delegate);
    const GEditorInfo &editorForIndex(const QModelIndex &index) const;
    bool hasEditor(const QModelIndex &index) const;
    QModelIndex indexForEditor(QWidget *editor) const;
    void addEditor(const QModelIndex &index, QWidget *editor, bool isStatic);
    void removeEditor(QWidget *editor);
    bool shouldEdit(OstrelAbstractItemView::EditTrigger trigger, const QModelIndex &index) const;
    bool shouldForwardEvent(OstrelAbstractItemView::EditTrigger trigger, const QEvent *event) const;
    bool sendDelegateEvent(const QModelIndex &index, QEvent *event) const;
    bool openEditor(const QModelIndex &index, QEvent *event);
    QWidget *editor(const QModelIndex &index);
    void installEventFilterWidthEdit(QWidget *editor, OstrelDefaultItemDelegate *delegate);
    void setModelData(OstrelDefaultItemDelegate *delegate, QWidget *editor, const QModelIndex &index, bool &ok);
    void setLegitimacyOfData(OstrelDefaultItemDelegate *delegate, bool &ok);
    void removeNonPersistentEditor(QWidget *editor);
    void setEditorFocus(QWidget *editor);
    void resetEditorFocus();
    void checkPersistentEditorFocus();
    void dealWithEndEditHint(QAbstractItemDelegate::EndEditHint hint);
    QItemSelectionModel::SelectionFlags behaviorFlags() const;
    void controlEditorNormalActions(const QModelIndex &index);
    void setEditorActSignals(QWidget *editor);
    void resetActAvailable(QWidget *editor);
    void disableEditorActions();
    bool editorHasSelText(QWidget *editor) const;
    bool editorReadOnly(QWidget *editor) const;
    bool connectEditorSignal(QWidget *sender, const char *signal, QObject *receiver, const char *slot);
    bool isComment(const QPersistentModelIndex &index) const;

    OstrelAbstractItemView *q_ptr = nullptr;
    QAbstractItemModel *model = nullptr;
    QPointer<OstrelDefaultItemDelegate> itemDelegate;
    QMap<int, QPointer<OstrelDefaultItemDelegate>> rowDelegates;
    QMap<int, QPointer<OstrelDefaultItemDelegate>> columnDelegates;
    QPointer<KVDItemSelectionModel> selectionModel;
    int selectionMode = OstrelAbstractItemView::ExtendedSelection;
    int selectionBehavior = OstrelAbstractItemView::SelectItems;
    QHash<QWidget *, QPersistentModelIndex> editorIndexHash;
    QHash<QPersistentModelIndex, GEditorInfo> indexEditorHash;
    QSet<QWidget *> persistent;
    QPersistentModelIndex enteredIndex;
    QPersistentModelIndex pressedIndex;
    QPersistentModelIndex currentSelectionStartIndex;
    int ctrlDragSelectionFlag = QItemSelectionModel::NoUpdate;
    bool noSelectionOnMousePress = false;
    bool lastPressToggled = false;
    int pressedModifiers = 0;
    QPoint pressedPosition = QPoint(-1, -1);
    bool pressedAlreadySelected = false;
    int state = OstrelAbstractItemView::NoState;
    int editTriggers = OstrelAbstractItemView::DoubleClicked | OstrelAbstractItemView::EditKeyPressed;
    int lastTrigger = OstrelAbstractItemView::NoEditTriggers;
    QPersistentModelIndex root;
    bool tabKeyNavigation = true;
    bool dragEnabled = false;
    int dragDropMode = OstrelAbstractItemView::NoDragDrop;
    bool overwrite = false;
    bool showDropIndicator = true;
    Qt::DropAction defaultDropAction = Qt::IgnoreAction;
    QString keyboardInput;
    QElapsedTimer keyboardInputTime;
    QPersistentModelIndex hover;
    QRect dropIndicatorRect;
    int dropIndicatorPosition = OstrelAbstractItemView::OnItem;
    bool viewportEnteredNeeded = false;
    bool shouldClearStatusTip = false;
    bool autoScroll = true;
    int autoScrollMargin = 16;
    bool alternatingColors = true;
    QSize iconSize = QSize(-1, -1);
    int textElideMode = Qt::ElideRight;
    QRegion updateRegion;
    QPoint scrollDelayOffset;
    QBasicTimer updateTimer;
    QBasicTimer delayedEditing;
    QBasicTimer delayedReset;
    QBasicTimer delayedAutoScroll;
    QBasicTimer autoScrollTimer;
    int autoScrollCount = 0;
    QBasicTimer fetchMoreTimer;
    bool shouldScrollToCurrentOnShow = false;
    int verticalScrollMode = OstrelAbstractItemView::ScrollPerItem;
    int horizontalScrollMode = OstrelAbstractItemView::ScrollPerItem;
    bool currentIndexSet = false;
    bool wrapItemText = false;
    mutable bool delayedPendingLayout = true;
    bool allowSelectAll = true;
    bool isSearchModel = false;
    bool mouseMoveRefresh = false;
    bool drawTopAndLeftBorderLine = true;
    QModelIndex editorModelIndex;
    mutable QBasicTimer delayedLayout;
    bool alwaysShowEditorPro = false;
    QWidget *pendingIndexWidget = nullptr;
    KVDPrivateCalledPlatform *inputFilter = nullptr;
    bool lastSetDataOk = true;
    QHash<int, int> userGridLineWidths;
    mutable QHash<int, int> gridLineWidthCache;
    QHash<int, QColor> userGridLineColors;
    mutable QHash<int, QColor> gridLineColorCache;
    // True while the last row or column selection toggled cells in.
    bool isInMutiSelect = false;
};

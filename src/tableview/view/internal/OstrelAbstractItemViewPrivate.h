#pragma once

#include "OstrelAbstractItemView.h"

#include <QBasicTimer>
#include <QColor>
#include <QHash>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegion>
#include <QSet>

class KVDItemSelectionModel;

struct OstrelEditorInfo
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
    virtual void releaseEditor(QWidget *editor) const;
    virtual QPoint offset() const;
    virtual bool isIndexEnabled(const QModelIndex &index) const;
    virtual bool selectionAllowed(const QModelIndex &index) const { return index.isValid(); }
    virtual void adjustViewOptionsForIndex(QStyleOptionViewItem &, const QModelIndex &) const {}
    virtual void setOptionRect(QStyleOptionViewItem &, const QModelIndex &) const {}
    virtual void updateEditorData(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void updateEditorData(const QModelIndex &index);

    void init();
    bool isEmptyModel() const;
    bool isIndexValid(const QModelIndex &index) const;
    void doDelayedItemsLayout(int delay = 0);
    void executePostedLayout() const;
    void interruptDelayedItemsLayout() const;
    void doLayoutAndScroll();
    void updateDirtyRegion();
    QAbstractItemDelegate *delegateForIndex(const QModelIndex &index) const;
    QWidget *editorForIndex(const QModelIndex &index) const;
    QModelIndex indexForEditor(QWidget *editor) const;
    void addEditor(const QModelIndex &index, QWidget *editor, bool isStatic);
    void removeEditor(QWidget *editor);
    QWidget *editor(const QModelIndex &index, const QStyleOptionViewItem &options);
    bool shouldEdit(OstrelAbstractItemView::EditTrigger trigger, const QModelIndex &index) const;
    void removeNonPersistentEditor(QWidget *editor);
    void setEditorFocus(QWidget *editor);
    void dealWithEndEditHint(QAbstractItemDelegate::EndEditHint hint);
    QItemSelectionModel::SelectionFlags behaviorFlags() const;
    void clearRowColumnDelegates();
    bool delegateVerdict(QAbstractItemDelegate *delegate) const;

    OstrelAbstractItemView *q_ptr = nullptr;
    QAbstractItemModel *model = nullptr;
    QPointer<QAbstractItemDelegate> itemDelegate;
    QMap<int, QPointer<QAbstractItemDelegate>> rowDelegates;
    QMap<int, QPointer<QAbstractItemDelegate>> columnDelegates;
    QPointer<KVDItemSelectionModel> selectionModel;
    int selectionMode = OstrelAbstractItemView::ExtendedSelection;
    int selectionBehavior = OstrelAbstractItemView::SelectItems;
    QHash<QWidget *, QPersistentModelIndex> editorIndexHash;
    QHash<QPersistentModelIndex, OstrelEditorInfo> indexEditorHash;
    QSet<QWidget *> persistent;
    QPersistentModelIndex enteredIndex;
    QPersistentModelIndex pressedIndex;
    QPersistentModelIndex currentSelectionStartIndex;
    int pressedModifiers = 0;
    QPoint pressedPosition = QPoint(-1, -1);
    bool pressedAlreadySelected = false;
    int state = OstrelAbstractItemView::NoState;
    int editTriggers = OstrelAbstractItemView::DoubleClicked | OstrelAbstractItemView::EditKeyPressed;
    int lastTrigger = OstrelAbstractItemView::NoEditTriggers;
    QPersistentModelIndex root;
    bool tabKeyNavigation = true;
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
    bool lastSetDataOk = true;
    QHash<int, int> userGridLineWidths;
    mutable QHash<int, int> gridLineWidthCache;
    QHash<int, QColor> userGridLineColors;
    mutable QHash<int, QColor> gridLineColorCache;
};

#pragma once

#include "OstrelTableView.h"
#include "OstrelTreeDrawInfo.h"
#include "internal/KVDTableViewPrivate.h"

class OstrelTableViewPrivate : public KVDTableViewPrivate
{
public:
    ~OstrelTableViewPrivate() override;

    OstrelTableView *tq() const { return static_cast<OstrelTableView *>(q_ptr); }
    bool hasTree() const { return isTree && treeDrawInfo; }

    void setModel(QAbstractItemModel *model) override;
    QModelIndex modelIndex(int row, int column) const override;
    int rowNo(const QModelIndex &index) const override;
    int rowCount() const override;
    void doSelect(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                  QItemSelectionModel::SelectionFlags command) override;
    void adjustViewOptionsForIndex(QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool selectionAllowed(const QModelIndex &index) const override;
    void headerViewSyncRowsInserted(const QModelIndex &parent, int first, int last) override;
    void headerViewSyncRowsRemoved(const QModelIndex &parent, int first, int last) override;
    bool doSelectRows(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                      QItemSelectionModel::SelectionFlags command) override;
    void setHorizontalHeaderView(OstrelHeaderView *header) override;
    void setVerticalHeaderView(OstrelHeaderView *header) override;
    virtual bool expandOrCollapseItemAtPos(const QPoint &pos);
    virtual bool doExpand(int row, bool emitSignal);
    virtual bool doCollapse(int row, bool emitSignal);

    bool isRowExpanded(int row) const;
    bool isRowCollapsed(int row) const;
    static bool isTopLevelAndNoChild(const GTreeViewItem &item);
    int itemDecorationAt(const QPoint &point) const;
    bool allowExpandOrCollapse(const QPoint &point) const;
    void doExpandOrCollapseItem(int row, bool expand, bool emitSignal);
    void doSetIsTree(bool tree);
    void setOptionTreeCellState(QStyleOptionViewItem *option, const QModelIndex &index) const;
    void expandOrCollapseAll(bool expand);

    bool isTree = false;
    bool addChildToSelection = true;
    int treeColumn = 0;
    OstrelTreeDrawInfo *treeDrawInfo = nullptr;
    int treeDecorationStyle = OstrelTableView::DefaultTreeDecoration;
    bool pressOnDecoration = false;
    int hoverDecorationRow = -1;
};

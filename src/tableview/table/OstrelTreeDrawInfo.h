#pragma once

#include "kvdtableview_global.h"

#include "GTreeViewItem.h"

#include <QObject>
#include <QSet>
#include <QVector>

class QAbstractItemModel;
class OstrelHeaderView;
class OstrelTreeDrawInfoPrivate;

// The rows of a tree in depth-first order, with the expand state of every node.
class KVDTABLEVIEW_EXPORT OstrelTreeDrawInfo : public QObject
{
public:
    explicit OstrelTreeDrawInfo(QObject *parent = nullptr);
    ~OstrelTreeDrawInfo() override;

    void setModel(QAbstractItemModel *model);
    void setRootIndex(const QModelIndex &index);
    void reset();
    void init(bool visible);
    void setHeader(OstrelHeaderView *header);
    OstrelHeaderView *header() const;
    void setTreeColumn(int column);
    int treeColumn() const;
    void setIsRememberExpandState(bool remember);
    bool isRememberExpandState() const;

    QVector<GTreeViewItem> &viewItems();
    void setViewItems(const QVector<GTreeViewItem> &items);
    int rowNo(const QModelIndex &index) const;
    QModelIndex modelIndex(int row, int column) const;
    int lastChildRow(int row) const;

    void expandItem(int row);
    int collapseItem(int row);
    void doExpandItem(int row, QSet<int> &rows);
    int doCollapseItem(int row, QSet<int> &rows);
    void expandAll();
    void collapseAll();

    int insertViewItem(int parentRow, const QModelIndex &index);
    void removeViewItem(int row);
    void moveViewItem(int sourceParentRow, int sourceFirst, int sourceLast, int destParentRow, int destChild);
    void onRowInserted(const QModelIndex &parent, int first, int last);
    void onRowRemoved(const QModelIndex &parent, int first, int last);

protected:
    OstrelTreeDrawInfo(OstrelTreeDrawInfoPrivate *dd, QObject *parent);

    OstrelTreeDrawInfoPrivate *d_ptr;

private:
    Q_DISABLE_COPY(OstrelTreeDrawInfo)
};

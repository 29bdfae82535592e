#pragma once

#include "OstrelTreeDrawInfo.h"

#include <QHash>
#include <QPersistentModelIndex>

class OstrelTreeDrawInfoPrivate
{
public:
    virtual ~OstrelTreeDrawInfoPrivate() = default;

    void build(bool visible);
    void addChildren(const QModelIndex &parent, int parentRow, int level, bool visible, int &row);
    void showChildren(int row, QSet<int> &rows);
    void rebuildRowOfIndex();
    int childRow(int parentRow, int child) const;
    void refreshIndexes(int parentRow, int startRow, int skipRow = -1);
    QModelIndex parentIndexOf(int parentRow) const;
    bool expandStateOf(const QModelIndex &index, bool fallback) const;

    QVector<GTreeViewItem> viewItems;
    OstrelHeaderView *header = nullptr;
    QAbstractItemModel *model = nullptr;
    int treeColumn = 0;
    bool rememberExpandState = false;
    OstrelTreeDrawInfo *q_ptr = nullptr;
    QHash<QModelIndex, int> rowOfIndex;
    QPersistentModelIndex rootIndex;
};

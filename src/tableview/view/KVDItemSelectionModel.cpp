#include "KVDItemSelectionModel.h"

#include "OstrelAbstractItemView.h"

#include <QPair>
#include <QPersistentModelIndex>
#include <QSet>

KVDItemSelectionModel::KVDItemSelectionModel(QAbstractItemModel *model)
    : QItemSelectionModel(model)
{
}

KVDItemSelectionModel::KVDItemSelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
}

QModelIndexList KVDItemSelectionModel::getSelectedColumns(int row) const
{
    QModelIndexList result;
    QSet<QPair<QPersistentModelIndex, int>> seen;
    // A view may number its rows apart from the model's, so it makes the cells.
    const auto *view = qobject_cast<const OstrelAbstractItemView *>(parent());
    const QItemSelection ranges = selection();
    for (const QItemSelectionRange &range : ranges) {
        const QModelIndex parentIndex = view ? view->rootIndex() : range.parent();
        for (int column = range.left(); column <= range.right(); ++column) {
            const QPair<QPersistentModelIndex, int> key(QPersistentModelIndex(parentIndex), column);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            if (isColumnSelected(column, parentIndex))
                result.append(view ? view->modelIndex(row, column) : model()->index(row, column, parentIndex));
        }
    }
    return result;
}

#pragma once

#include "kvdtableview_global.h"

#include <QItemSelectionModel>

// The selection model of the grids.
class KVDTABLEVIEW_EXPORT KVDItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
public:
    explicit KVDItemSelectionModel(QAbstractItemModel *model = nullptr);
    KVDItemSelectionModel(QAbstractItemModel *model, QObject *parent);

    // The cells of row in every column selected as a whole, each once.
    QModelIndexList getSelectedColumns(int row) const;
};

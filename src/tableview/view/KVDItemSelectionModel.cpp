#include "KVDItemSelectionModel.h"

KVDItemSelectionModel::KVDItemSelectionModel(QAbstractItemModel *model)
    : QItemSelectionModel(model)
{
}

KVDItemSelectionModel::KVDItemSelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
}

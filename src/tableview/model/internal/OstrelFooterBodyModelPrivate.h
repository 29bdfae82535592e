#pragma once

#include "internal/OstrelAbstractItemModelPrivate.h"

#include <QAbstractItemModel>

class OstrelFooterBodyModelPrivate : public OstrelAbstractItemModelPrivate
{
public:
    // The source's index with that row, column and internal pointer; only
    // the source may make its indexes, so its protected maker is reached
    // through a member pointer.
    static QModelIndex sourceIndex(const QAbstractItemModel *source, int row, int column, void *pointer)
    {
        struct Maker : QAbstractItemModel
        {
            using QAbstractItemModel::createIndex;
        };
        using MakeIndex = QModelIndex (QAbstractItemModel::*)(int, int, void *) const;
        return (source->*static_cast<MakeIndex>(&Maker::createIndex))(row, column, pointer);
    }

    QAbstractItemModel *sourceModel = nullptr;
    int footerRowCount = 1;
};

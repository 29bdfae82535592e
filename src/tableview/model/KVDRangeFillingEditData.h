#pragma once

#include "KVDEditData.h"

#include <QModelIndex>

class KVDTABLEVIEW_EXPORT KVDRangeFillingEditData : public KVDEditData
{
public:
    KVDRangeFillingEditData(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    KVDRangeFillingEditData(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QModelIndex &endIndex);
    KVDRangeFillingEditData(EDIT_TYPE type, const QModelIndex &topLeft, const QModelIndex &bottomRight);
    KVDRangeFillingEditData(const KVDRangeFillingEditData &other);
    KVDRangeFillingEditData &operator=(const KVDRangeFillingEditData &other);

    QModelIndex getTopLeft() const;
    QModelIndex getBottomRight() const;
    QModelIndex getEndIndex() const;
    void setEndIndex(const QModelIndex &index);
};

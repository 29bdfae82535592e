#pragma once

#include "KVDEditData.h"

#include <QModelIndex>
#include <QVariant>

class KVDTABLEVIEW_EXPORT KVDItemEditData : public KVDEditData
{
public:
    KVDItemEditData(EDIT_TYPE type, const QModelIndex &index);
    // The edited value is not copied.
    KVDItemEditData(const KVDItemEditData &other);
    KVDItemEditData &operator=(const KVDItemEditData &other);
    // Kind, cell and editor; neither value nor colour.
    bool operator==(const KVDItemEditData &other) const;

    QModelIndex getEditIndex() const;
    void setEditIndex(const QModelIndex &index);
    QVariant getEditData() const;
    void setEditData(const QVariant &data);
};

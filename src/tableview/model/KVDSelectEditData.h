#pragma once

#include "KVDEditData.h"

#include <QModelIndex>

class KVDTABLEVIEW_EXPORT KVDSelectEditData : public KVDEditData
{
public:
    KVDSelectEditData(EDIT_TYPE type, const QModelIndex &index);
    KVDSelectEditData(const KVDSelectEditData &other);
    KVDSelectEditData &operator=(const KVDSelectEditData &other);

    QModelIndex getSelectIndex() const;
    void setSelectIndex(const QModelIndex &index);
};

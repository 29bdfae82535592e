#pragma once

#include <KVDItemStyleData.h>

#include <QPersistentModelIndex>
#include <QSet>
#include <QVariant>

class OstrelAbstractItemModel;
class OstrelEmptyItemModel;

class OstrelAbstractItemModelPrivate
{
public:
    virtual ~OstrelAbstractItemModelPrivate() = default;

    bool indexValid(const QModelIndex &index) const;
    QVariant getItemStyleData() const;

    bool setCheckData(const QModelIndex &index, const QVariant &value);
    bool recursiveCheck(const QModelIndex &index, const QVariant &value);
    bool recursiveCheckParent(const QModelIndex &index, const QVariant &value);
    void recursiveCheckParentPartCheck(const QModelIndex &index);
    void clearCheckSets();

    // Null once the program is exiting.
    static OstrelEmptyItemModel *staticEmptyModel();

    OstrelAbstractItemModel *q_ptr = nullptr;
    bool checkBoxShown = false;
    bool recursiveChecking = false;
    bool tristate = false;
    // Persistent, so that moved or removed rows take their check marks along.
    QSet<QPersistentModelIndex> checked;
    QSet<QPersistentModelIndex> partiallyChecked;
    QSet<QPersistentModelIndex> excluded;
    KVDItemStyleData itemStyleData;
};

#pragma once

#include "VYNDefaultItemDelegate.h"

// Cell delegate of the cross grids: tells expand and virtual columns apart.
class VYNDBCONTROL_EXPORT VYNCrossItemDelegate : public VYNDefaultItemDelegate
{
    Q_OBJECT
public:
    explicit VYNCrossItemDelegate(QObject *parent = nullptr);

    bool isExpandCol(const QModelIndex &index) const;
    bool isVirtualColumn(const QModelIndex &index) const;
    // The horizontal record's id of the cell's column; -1 when there is none.
    int getExpandColHorzTableID(const QModelIndex &index) const;
};

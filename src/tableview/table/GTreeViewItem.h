#pragma once

#include <QModelIndex>

// One row of a tree laid out flat, depth first.
struct GTreeViewItem
{
    GTreeViewItem()
        : expanded(1)
        , hasChildren(0)
        , hasMoreSiblings(0)
        , total(0)
        , hidden(0)
    {
    }

    int parentItem = -1;
    uint expanded : 1;
    uint hasChildren : 1;
    uint hasMoreSiblings : 1;
    // Every descendant row, hidden or not.
    uint total : 28;
    // An ancestor is collapsed.
    uint hidden : 1;
    quint16 level = 0;
    QModelIndex index;
};

Q_DECLARE_TYPEINFO(GTreeViewItem, Q_MOVABLE_TYPE);

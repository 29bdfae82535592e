#pragma once

#include "kvdtableview_global.h"

#include <QMap>
#include <QStyleOptionViewItem>

// The view-item option of the grids: tree level and branch area besides Qt's own.
class KVDTABLEVIEW_EXPORT KVDStyleOptionViewItem : public QStyleOptionViewItem
{
public:
    enum StyleOptionVersion { Version = 5 };

    KVDStyleOptionViewItem()
    {
        version = Version;
    }
    KVDStyleOptionViewItem(const KVDStyleOptionViewItem &other) = default;
    KVDStyleOptionViewItem &operator=(const KVDStyleOptionViewItem &other) = default;

    // Below 0 for a cell that is not a tree cell.
    int treeLevel = -1;
    QRect branchRect;
    QMap<int, bool> levelFlags;

    static bool isKVDOption(const QStyleOptionViewItem &option)
    {
        return option.version > 4 && option.type == QStyleOption::SO_ViewItem;
    }
};

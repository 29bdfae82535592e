#pragma once

#include "VYNSelectInfoList.h"

#include <QList>
#include <QMap>

#include <memory>

class IVYNRecord;

// The selection before (undo) and after (redo) an action, as the selection
// command keeps it.
struct VYNDBCONTROL_EXPORT VYNSelectRecordCommandData
{
    void clear();

    VYNSelectInfoList undoList;
    VYNSelectInfoList redoList;
    // Record id to the columns selected in its row.
    QMap<int, QList<int>> columns;
    std::shared_ptr<IVYNRecord> currentRecord;
};

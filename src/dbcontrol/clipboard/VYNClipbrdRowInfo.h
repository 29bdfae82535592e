#pragma once

#include "VYNClipbrdCellInfo.h"

#include <QList>

// One copied row with its cells, filled by the derived clipboards.
struct VYNClipbrdRowInfo
{
    IVYNRecordPtr record;
    QList<VYNClipbrdCellInfo> cells;
};

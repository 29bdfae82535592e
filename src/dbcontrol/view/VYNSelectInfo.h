#pragma once

#include "vyndbcontrol_global.h"

#include <QList>

// One selected record of a grid, kept by id so that it survives model resets.
struct VYNDBCONTROL_EXPORT VYNSelectInfo
{
    VYNSelectInfo() = default;
    VYNSelectInfo(int recordID, const QList<int> &columns, bool focus, int reserved = -1)
        : recordID(recordID), columns(columns), focus(focus), reserved(reserved)
    {}

    int recordID = -1;
    // Logical columns selected in the record's row; empty names no particular
    // cell.
    QList<int> columns;
    // The record was the current record.
    bool focus = false;
    // Always -1; never read.
    int reserved = -1;
};

#pragma once

#include "IVYNRecord.h"

// One amount column of an e-tender page: its position (from 0) and the expand
// column shown there, which may be null. Keys compare by position alone, so a
// map keeps the column of the key inserted first.
struct VYNExpandColumnKey
{
    VYNExpandColumnKey() = default;
    VYNExpandColumnKey(int position, IVYNRecordPtr column)
        : position(position)
        , column(std::move(column))
    {
    }

    bool operator<(const VYNExpandColumnKey &other) const { return position < other.position; }
    bool operator==(const VYNExpandColumnKey &other) const { return position == other.position; }

    int position = 0;
    IVYNRecordPtr column;
};

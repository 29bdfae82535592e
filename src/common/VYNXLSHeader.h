#pragma once

#include "VYNXLSCellInfo.h"

// A header cell found by its name; kind is the caller's marker.
struct VYNXLSHeader : public VYNXLSCellInfo
{
    QString name;
    int kind = 0;
};

#pragma once

#include "vyncoreex_global.h"

#include <QString>

// One working period on a project for the usage data: how long it was open and
// how large it was at the latest measurement.
class VYNCOREEX_EXPORT VYNProjectStatus
{
public:
    VYNProjectStatus();

    // Compact JSON, keys in ascending order; the duration in whole seconds.
    QString toJsonStr() const;

    // Milliseconds since the program started.
    static int clock();

    int startClock;
    int endClock;
    QString region;
    int billElementCount = 0;
    int billItemCount = 0;
    int pdfCount = 0;
    int pdfPages = 0;
    QString projectGuid;
};

#pragma once

#include "vynbusinessdelegates_global.h"

// Whether the bill of quantities reports must be refreshed before printing.
class VYNBUSINESSDELEGATES_EXPORT IVYNEtenderReportDelegate
{
public:
    IVYNEtenderReportDelegate() = default;
    IVYNEtenderReportDelegate(const IVYNEtenderReportDelegate &) = default;
    IVYNEtenderReportDelegate &operator=(const IVYNEtenderReportDelegate &) = default;
    virtual ~IVYNEtenderReportDelegate() = default;

    virtual bool refreshBQReportBeforePrint() = 0;
    virtual void resetRefreshBQReportBeforePrint() = 0;
};

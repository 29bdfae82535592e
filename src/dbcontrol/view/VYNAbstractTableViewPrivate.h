#pragma once

#include "vyndbcontrol_global.h"

#include <QRect>

// State of a record grid that subclasses extend by deriving from this class.
class VYNDBCONTROL_EXPORT VYNAbstractTableViewPrivate
{
public:
    VYNAbstractTableViewPrivate() = default;
    virtual ~VYNAbstractTableViewPrivate() = default;

    bool allowCut = false;
    // The grid's row-height fitting switches, kept by blockCalcSuitRowHeight.
    bool savedResizeRowsToContentsForAll = false;
    bool savedResizeRowsByAllColumns = false;

    // Range fill under way.
    QRect rangeFillSource;
    int rangeFillEndRow = -1;
};

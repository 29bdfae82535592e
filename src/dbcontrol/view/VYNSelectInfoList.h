#pragma once

#include "VYNSelectInfo.h"

#include <QList>

// A grid's record selection; wholeRows tells whether it covered whole rows.
struct VYNDBCONTROL_EXPORT VYNSelectInfoList
{
    QList<VYNSelectInfo> infos;
    bool wholeRows = false;
};

#pragma once

#include "VYNExpandColumnCommandItem.h"

#include <QList>

// The expand columns of one expand-column command, in order.
struct VYNDBCONTROL_EXPORT VYNExpandColumnCommandData
{
    QList<VYNExpandColumnCommandItem> items;
};

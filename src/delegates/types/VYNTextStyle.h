#pragma once

#include "vynbusinessdelegates_global.h"

#include <QColor>
#include <QFont>

// The text style of one item type of a grid.
struct VYNBUSINESSDELEGATES_EXPORT VYNTextStyle
{
    QFont font;
    QColor fontColor;
    QColor backColor;
};

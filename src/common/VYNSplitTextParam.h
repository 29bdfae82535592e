#pragma once

#include "vyncommon_global.h"

#include <QFont>
#include <QString>

// What to split: the text, the line width in pixels, the font and the spacing in
// whole pixels that the splitter adds per line or per gap.
struct VYNCOMMON_EXPORT VYNSplitTextParam
{
    QString text;
    double width = 0;
    QFont font;
    int lineSpacing = 0;
};

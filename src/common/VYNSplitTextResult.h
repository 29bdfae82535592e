#pragma once

#include "vyncommon_global.h"

#include <QList>
#include <QPair>
#include <QString>

// Lines of a split text: each line with its layout height and with its natural
// width, the lines joined with U+2028, and the total height in pixels.
struct VYNCOMMON_EXPORT VYNSplitTextResult
{
    QList<QPair<QString, double>> lineHeights;
    QList<QPair<QString, double>> lineWidths;
    QString text;
    double height = 0;
};

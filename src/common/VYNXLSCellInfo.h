#pragma once

#include <QRect>
#include <QString>

// A text over a range of cells: left and top are the first column and row, 0-based.
struct VYNXLSCellInfo
{
    QRect rect;
    QString text;
};

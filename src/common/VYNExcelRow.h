#pragma once

#include <QList>

class VYNCell;

// A row of a sheet's cell index.
struct VYNExcelRow
{
    int row = 0;
    QList<VYNCell *> cells;
    int level = -1;
};

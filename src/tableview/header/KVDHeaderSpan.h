#pragma once

#include <QString>

// One caption cell of a multi-level header. Rows and columns are levels and
// logical sections: levels are rows in a column header, columns in a row header.
struct KVDHeaderSpan
{
    int firstRow = -1;
    int firstColumn = -1;
    int lastRow = -1;
    int lastColumn = -1;
    QString text;
    QString id;
    int sourceSection = -1;
    bool hovered = false;

    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
};

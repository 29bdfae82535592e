#pragma once

#include "IVYNRecord.h"

#include <QString>

// The request to obtain an item's detail in an expand column: the given
// detail when there is one, else a new row holding value and text.
struct VYNExpandColDetailParams
{
    IVYNRecordPtr billItem;
    IVYNRecordPtr expandColumn;
    IVYNRecordPtr detail;
    // A number as text, for the value field of the column's kind.
    QString value;
    // For the expression field of the column's kind.
    QString text;
};

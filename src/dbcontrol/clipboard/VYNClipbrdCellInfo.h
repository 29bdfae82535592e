#pragma once

#include "IVYNRecordPtrList.h"

#include <QString>

class IVYNField;

// One copied cell of a row, as the derived clipboards keep it.
struct VYNClipbrdCellInfo
{
    IVYNRecordPtr record;
    std::shared_ptr<IVYNField> field;
    QString fieldName;
    bool isExpandCol = false;
    IVYNRecordPtr horzRecord;
    IVYNRecordPtr detailRecord;
    int value = 1;
};

#include "VYNSelectRecordCommandData.h"

void VYNSelectRecordCommandData::clear()
{
    undoList = VYNSelectInfoList();
    redoList = VYNSelectInfoList();
    columns.clear();
    currentRecord.reset();
}

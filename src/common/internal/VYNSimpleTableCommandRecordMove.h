#pragma once

#include "vyncommon_global.h"

#include "VYNSimpleTableCommand.h"

class IVYNSimpleTableImpl;

class VYNCOMMON_EXPORT VYNSimpleTableCommandRecordMove : public VYNSimpleTableCommand
{
public:
    VYNSimpleTableCommandRecordMove(IVYNSimpleTableImpl *table, int from, int to);
    ~VYNSimpleTableCommandRecordMove() override;

    void undo() override;

private:
    IVYNSimpleTableImpl *m_table;
    int m_from;
    int m_to;
};

#include "VYNSimpleTableCommandRecordMove.h"

#include "IVYNSimpleTableImpl.h"

VYNSimpleTableCommandRecordMove::VYNSimpleTableCommandRecordMove(IVYNSimpleTableImpl *table, int from, int to)
    : VYNSimpleTableCommand(Move)
    , m_table(table)
    , m_from(from)
    , m_to(to)
{
}

VYNSimpleTableCommandRecordMove::~VYNSimpleTableCommandRecordMove() = default;

void VYNSimpleTableCommandRecordMove::undo()
{
    m_table->move(m_to, m_from);
}

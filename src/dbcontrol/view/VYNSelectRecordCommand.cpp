#include "VYNSelectRecordCommand.h"

#include "VYNSelectRecordObserver.h"

VYNSelectRecordCommand::VYNSelectRecordCommand(std::shared_ptr<VYNSelectRecordObserver> observer)
    : m_observer(std::move(observer))
{}

VYNSelectRecordCommand::VYNSelectRecordCommand(std::shared_ptr<VYNSelectRecordObserver> observer,
                                               VYNSelectRecordCommandData &data)
    : m_observer(std::move(observer)), m_data(data)
{}

// A view that is gone leaves the command without effect; it still succeeds so
// that the rest of its group is undone.
bool VYNSelectRecordCommand::undo(IVYNSQLiteModel *)
{
    if (m_observer)
        m_observer->undo(m_data);
    return true;
}

bool VYNSelectRecordCommand::redo(IVYNSQLiteModel *)
{
    if (m_observer)
        m_observer->redo(m_data);
    return true;
}

unsigned int VYNSelectRecordCommand::cmdID()
{
    return ID;
}

#include "VYNExpandColumnCommand.h"

#include <algorithm>

VYNExpandColumnCommand::VYNExpandColumnCommand(std::shared_ptr<IVYNExpandColumnObserver> observer)
    : m_observer(std::move(observer))
{}

VYNExpandColumnCommand::VYNExpandColumnCommand(std::shared_ptr<IVYNExpandColumnObserver> observer,
                                               VYNExpandColumnCommandData &data)
    : m_observer(std::move(observer)), m_data(data)
{}

void VYNExpandColumnCommand::addCommandData(const QString &onlyName, const int &columnIndex, const int &action,
                                            std::shared_ptr<IVYNRecord> record, int width, bool keepCurrentCell)
{
    VYNExpandColumnCommandItem item;
    item.onlyName = onlyName;
    item.columnIndex = columnIndex;
    item.action = action;
    item.record = std::move(record);
    item.width = width;
    item.keepCurrentCell = keepCurrentCell;
    m_data.items.append(item);
}

// Restored columns are moved into place from left to right, so that each
// lands at its recorded index.
void VYNExpandColumnCommand::indexAscendingSort()
{
    std::sort(m_data.items.begin(), m_data.items.end(),
              [](const VYNExpandColumnCommandItem &a, const VYNExpandColumnCommandItem &b) {
                  return a.columnIndex < b.columnIndex;
              });
}

// A view that is gone leaves the command without effect; it still succeeds so
// that the rest of its group is undone.
bool VYNExpandColumnCommand::undo(IVYNSQLiteModel *)
{
    if (m_observer)
        m_observer->undo(m_data);
    return true;
}

bool VYNExpandColumnCommand::redo(IVYNSQLiteModel *)
{
    if (m_observer)
        m_observer->redo(m_data);
    return true;
}

unsigned int VYNExpandColumnCommand::cmdID()
{
    return ID;
}

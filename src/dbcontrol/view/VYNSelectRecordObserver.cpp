#include "VYNSelectRecordObserver.h"

#include "VYNAbstractTableView.h"

VYNSelectRecordObserver::VYNSelectRecordObserver(VYNAbstractTableView *view) : m_view(view) {}

void VYNSelectRecordObserver::undo(VYNSelectRecordCommandData &data)
{
    if (m_view)
        m_view->undo(data);
}

void VYNSelectRecordObserver::redo(VYNSelectRecordCommandData &data)
{
    if (m_view)
        m_view->redo(data);
}

void VYNSelectRecordObserver::clear()
{
    m_view = nullptr;
}

#include "VYNExpandColumnObserver.h"

VYNExpandColumnObserver::VYNExpandColumnObserver(IVYNExpandColumnObserver *view) : m_view(view) {}

void VYNExpandColumnObserver::undo(VYNExpandColumnCommandData &data)
{
    if (m_view)
        m_view->undo(data);
}

void VYNExpandColumnObserver::redo(VYNExpandColumnCommandData &data)
{
    if (m_view)
        m_view->redo(data);
}

void VYNExpandColumnObserver::clear()
{
    m_view = nullptr;
}

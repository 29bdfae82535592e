#include "VYNExpandColLocationMgr.h"

VYNExpandColLocationMgr::VYNExpandColLocationMgr() = default;

VYNExpandColLocationMgr::~VYNExpandColLocationMgr()
{
    m_locations.clear();
}

void VYNExpandColLocationMgr::appendExpandColLocation(int expandColumnId, QString location)
{
    m_locations.insert(expandColumnId, location);
}

QString VYNExpandColLocationMgr::getExpandColLocation(int expandColumnId)
{
    return m_locations.take(expandColumnId);
}

bool VYNExpandColLocationMgr::hasExpandColLocation(int expandColumnId)
{
    return m_locations.contains(expandColumnId);
}

void VYNExpandColLocationMgr::clearExpandColLocation()
{
    m_locations.clear();
}

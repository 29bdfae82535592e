#include "VYNXLSHeaders.h"

VYNXLSHeaders::~VYNXLSHeaders()
{
    clear();
}

VYNXLSHeader *VYNXLSHeaders::append(const VYNXLSHeader &header)
{
    if (VYNXLSHeader *existing = findHeader(header.name))
        return existing;
    m_headers.append(new VYNXLSHeader(header));
    return m_headers.last();
}

VYNXLSHeader *VYNXLSHeaders::headers(int index) const
{
    return index >= 0 && index < m_headers.size() ? m_headers.at(index) : nullptr;
}

int VYNXLSHeaders::indexOf(const QString &name) const
{
    for (int i = 0; i < m_headers.size(); ++i) {
        if (m_headers.at(i)->name == name)
            return i;
    }
    return -1;
}

VYNXLSHeader *VYNXLSHeaders::findHeader(const QString &name) const
{
    return headers(indexOf(name));
}

void VYNXLSHeaders::clear()
{
    qDeleteAll(m_headers);
    m_headers.clear();
}

int VYNXLSHeaders::count() const
{
    return m_headers.size();
}

QRect VYNXLSHeaders::coords() const
{
    QRect united;
    for (const VYNXLSHeader *header : m_headers)
        united = united.united(header->rect);
    return united;
}

int VYNXLSHeaders::rowCount() const
{
    return coords().height();
}

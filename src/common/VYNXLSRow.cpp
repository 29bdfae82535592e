#include "VYNXLSRow.h"

#include "VYNXLSHeaders.h"
#include "VYNXLSSheet.h"

VYNXLSRow::VYNXLSRow(VYNXLSSheet *sheet, int row, const QString &flag) : m_sheet(sheet), m_row(row), m_flag(flag)
{
}

VYNXLSRow::~VYNXLSRow()
{
    m_parent = nullptr;
    m_children.clear();
}

int VYNXLSRow::row() const
{
    return m_row;
}

int VYNXLSRow::displayRow() const
{
    return m_row + 1;
}

QString &VYNXLSRow::rowFlag()
{
    return m_flag;
}

VYNXLSSheet *VYNXLSRow::sheet() const
{
    return m_sheet;
}

VYNXLSCell VYNXLSRow::cells(int col)
{
    return m_sheet->cells(m_row, col);
}

VYNXLSCell VYNXLSRow::cellByName(const QString &name)
{
    const VYNXLSHeader *header = m_sheet->headers()->findHeader(name);
    return header ? cells(header->rect.left()) : VYNXLSCell();
}

void VYNXLSRow::appendChildRow(VYNXLSRow *child)
{
    m_children.append(child);
}

VYNXLSRow *VYNXLSRow::child(int index) const
{
    return index >= 0 && index < count() ? m_children.at(index) : nullptr;
}

QList<VYNXLSRow *> VYNXLSRow::childs() const
{
    return m_children;
}

int VYNXLSRow::count() const
{
    return m_children.size();
}

void VYNXLSRow::setParentRow(VYNXLSRow *parent)
{
    m_parent = parent;
}

VYNXLSRow *VYNXLSRow::parentRow() const
{
    return m_parent;
}

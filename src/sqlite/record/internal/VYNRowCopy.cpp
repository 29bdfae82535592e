#include "VYNRowCopy.h"

#include "VYNRowLayout.h"
#include "vynrowblock.h"

#include <utility>

VYNRowCopy::VYNRowCopy(const QSqlRecord &row)
    : m_row(new QSqlRecord(row))
{
}

VYNRowCopy VYNRowCopy::ofBlock(const vynrowblock::Block *block)
{
    VYNRowCopy copy;
    if (block)
        copy.m_block = vynrowblock::clone(block);
    return copy;
}

VYNRowCopy::VYNRowCopy(const VYNRowCopy &other)
    : m_block(other.m_block ? vynrowblock::clone(other.m_block) : nullptr)
    , m_row(other.m_row ? new QSqlRecord(*other.m_row) : nullptr)
{
}

VYNRowCopy::VYNRowCopy(VYNRowCopy &&other) noexcept
    : m_block(std::exchange(other.m_block, nullptr))
    , m_row(std::exchange(other.m_row, nullptr))
{
}

VYNRowCopy &VYNRowCopy::operator=(VYNRowCopy other) noexcept
{
    std::swap(m_block, other.m_block);
    std::swap(m_row, other.m_row);
    return *this;
}

VYNRowCopy::~VYNRowCopy()
{
    vynrowblock::destroy(m_block);
    delete m_row;
}

QSqlRecord VYNRowCopy::record() const
{
    if (!m_block)
        return m_row ? *m_row : QSqlRecord();
    QSqlRecord row = m_block->layout->emptyRecord();
    for (int i = 0; i < row.count(); ++i)
        row.setValue(i, vynrowblock::value(m_block, i));
    return row;
}

int VYNRowCopy::count() const
{
    if (m_block)
        return m_block->layout->count();
    return m_row ? m_row->count() : 0;
}

QString VYNRowCopy::fieldName(int index) const
{
    if (m_block)
        return index >= 0 && index < m_block->layout->count() ? m_block->layout->name(index) : QString();
    return m_row ? m_row->fieldName(index) : QString();
}

QVariant VYNRowCopy::value(int index) const
{
    if (m_block)
        return vynrowblock::value(m_block, index);
    return m_row ? m_row->value(index) : QVariant();
}

QVariant VYNRowCopy::value(const QString &name) const
{
    if (m_block)
        return vynrowblock::value(m_block, m_block->layout->indexOf(name));
    return m_row ? m_row->value(name) : QVariant();
}

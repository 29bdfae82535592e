#include "IVYNSimpleTableSchemaImpl.h"

IVYNSimpleTableSchema::~IVYNSimpleTableSchema() = default;

IVYNSimpleTableSchemaImpl::~IVYNSimpleTableSchemaImpl() = default;

QString IVYNSimpleTableSchemaImpl::name() const
{
    return m_name;
}

void IVYNSimpleTableSchemaImpl::setName(const QString &name)
{
    m_name = name;
}

void IVYNSimpleTableSchemaImpl::addField(const QString &name)
{
    if (hasField(name))
        return;
    m_fields.append(name);
    updatePositions();
}

void IVYNSimpleTableSchemaImpl::removeField(const QString &name)
{
    if (m_fields.removeOne(name))
        updatePositions();
}

void IVYNSimpleTableSchemaImpl::renameField(const QString &oldName, const QString &newName)
{
    if (!hasField(oldName) || oldName == newName || hasField(newName))
        return;
    const int position = m_positions.value(oldName);
    m_fields.removeAt(position);
    insertField(position, newName);
}

bool IVYNSimpleTableSchemaImpl::hasField(const QString &name) const
{
    return m_positions.contains(name);
}

int IVYNSimpleTableSchemaImpl::fieldCount() const
{
    return m_fields.size();
}

QString IVYNSimpleTableSchemaImpl::fields(int index) const
{
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : QString();
}

void IVYNSimpleTableSchemaImpl::insertField(int position, const QString &name)
{
    m_fields.insert(qBound(0, position, m_fields.size()), name);
    updatePositions();
}

void IVYNSimpleTableSchemaImpl::updatePositions()
{
    m_positions.clear();
    for (int i = 0; i < m_fields.size(); ++i)
        m_positions.insert(m_fields.at(i), i);
}

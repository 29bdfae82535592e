#include "VYNDictCustomItem.h"

VYNDictCustomItem::~VYNDictCustomItem() = default;

bool VYNDictCustomItem::contains(const QString &name) const
{
    return m_values.contains(name);
}

bool VYNDictCustomItem::isEmpty() const
{
    return m_values.isEmpty();
}

void VYNDictCustomItem::clear()
{
    m_values.clear();
}

void VYNDictCustomItem::append(const QString &name, const QString &value)
{
    setValue(name, value);
}

void VYNDictCustomItem::remove(const QString &name)
{
    m_values.remove(name);
}

void VYNDictCustomItem::assign(const VYNCustomItem *other)
{
    if (const auto *dict = dynamic_cast<const VYNDictCustomItem *>(other))
        m_values = dict->m_values;
}

QString VYNDictCustomItem::take(const QString &name, const QString &defaultValue)
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return defaultValue;
    const QString value = it.value();
    m_values.erase(it);
    return value;
}

QList<VYNCustomItem::Pair> VYNDictCustomItem::toList() const
{
    QList<Pair> pairs;
    pairs.reserve(m_values.size());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        pairs.append(qMakePair(it.key(), it.value()));
    return pairs;
}

QString VYNDictCustomItem::getValue(const QString &name) const
{
    return m_values.value(name);
}

void VYNDictCustomItem::setValue(const QString &name, const QString &value)
{
    m_values.insert(name, value);
}

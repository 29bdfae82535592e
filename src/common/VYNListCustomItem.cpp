#include "VYNListCustomItem.h"

VYNListCustomItem::~VYNListCustomItem() = default;

bool VYNListCustomItem::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

bool VYNListCustomItem::isEmpty() const
{
    return m_pairs.isEmpty();
}

void VYNListCustomItem::clear()
{
    m_pairs.clear();
}

void VYNListCustomItem::append(const QString &name, const QString &value)
{
    m_pairs.append(qMakePair(name, value));
}

void VYNListCustomItem::remove(const QString &name)
{
    const int index = indexOf(name);
    if (index >= 0)
        m_pairs.removeAt(index);
}

void VYNListCustomItem::assign(const VYNCustomItem *other)
{
    if (const auto *list = dynamic_cast<const VYNListCustomItem *>(other))
        m_pairs = list->m_pairs;
}

QString VYNListCustomItem::take(const QString &name, const QString &defaultValue)
{
    const int index = indexOf(name);
    if (index < 0)
        return defaultValue;
    return m_pairs.takeAt(index).second;
}

QList<VYNCustomItem::Pair> VYNListCustomItem::toList() const
{
    return m_pairs;
}

int VYNListCustomItem::count() const
{
    return m_pairs.size();
}

int VYNListCustomItem::indexOf(const QString &name) const
{
    for (int i = 0; i < m_pairs.size(); ++i) {
        if (m_pairs.at(i).first == name)
            return i;
    }
    return -1;
}

QString VYNListCustomItem::values(const int &index) const
{
    return index >= 0 && index < m_pairs.size() ? m_pairs.at(index).second : QString();
}

QString VYNListCustomItem::names(const int &index) const
{
    return index >= 0 && index < m_pairs.size() ? m_pairs.at(index).first : QString();
}

QString VYNListCustomItem::getValue(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 ? m_pairs.at(index).second : QString();
}

void VYNListCustomItem::setValue(const QString &name, const QString &value)
{
    const int index = indexOf(name);
    if (index >= 0)
        m_pairs[index].second = value;
    else
        append(name, value);
}

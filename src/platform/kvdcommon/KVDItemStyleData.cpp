#include "KVDItemStyleData.h"

KVDItemStyleData::KVDItemStyleData() = default;

KVDItemStyleData::KVDItemStyleData(std::shared_ptr<IKVDItemStyleObject> object)
    : m_object(std::move(object))
{
}

KVDItemStyleData::KVDItemStyleData(const KVDItemStyleData &other) = default;

KVDItemStyleData &KVDItemStyleData::operator=(const KVDItemStyleData &other) = default;

KVDItemStyleData::~KVDItemStyleData() = default;

QVariant KVDItemStyleData::value(int role, const KVDItemStyleState &state) const
{
    return m_object ? m_object->value(role, state) : QVariant();
}

void KVDItemStyleData::addChangeListener(IKVDItemStyleDataChangeEvent *listener) const
{
    if (m_object && listener)
        m_object->addChangeListener(listener);
}

void KVDItemStyleData::removeChangeListener(IKVDItemStyleDataChangeEvent *listener) const
{
    if (m_object && listener)
        m_object->removeChangeListener(listener);
}

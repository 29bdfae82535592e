#pragma once

#include "kvdcommon_global.h"

#include "IKVDItemStyleObject.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

// A copyable handle, possibly empty, on a shared cell style object; every copy
// shares the object, which lives as long as its last handle.
class KVDCOMMON_EXPORT KVDItemStyleData
{
public:
    KVDItemStyleData();
    explicit KVDItemStyleData(std::shared_ptr<IKVDItemStyleObject> object);
    KVDItemStyleData(const KVDItemStyleData &other);
    KVDItemStyleData &operator=(const KVDItemStyleData &other);
    ~KVDItemStyleData();

    bool isEmpty() const { return !m_object; }
    IKVDItemStyleObject *object() const { return m_object.get(); }

    // An invalid value when empty.
    QVariant value(int role, const KVDItemStyleState &state) const;
    void addChangeListener(IKVDItemStyleDataChangeEvent *listener) const;
    void removeChangeListener(IKVDItemStyleDataChangeEvent *listener) const;

    bool operator==(const KVDItemStyleData &other) const { return m_object == other.m_object; }
    bool operator!=(const KVDItemStyleData &other) const { return m_object != other.m_object; }

private:
    std::shared_ptr<IKVDItemStyleObject> m_object;
};

Q_DECLARE_METATYPE(KVDItemStyleData)

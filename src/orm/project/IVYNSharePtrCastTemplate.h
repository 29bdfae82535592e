#pragma once

#include "IVYNRecord.h"

#include <cstddef>
#include <memory>

// A shared record seen as a typed record: holds the shared pointer and gives
// the record as T through a run-time cast (null when empty or not a T).
template <class T, class P = std::shared_ptr<IVYNRecord>>
class IVYNSharePtrCastTemplate
{
public:
    IVYNSharePtrCastTemplate() = default;
    IVYNSharePtrCastTemplate(const P &pointer)
        : m_pointer(pointer)
    {
    }
    IVYNSharePtrCastTemplate(std::nullptr_t) {}
    IVYNSharePtrCastTemplate(const IVYNSharePtrCastTemplate &other)
        : m_pointer(other.m_pointer)
    {
    }
    virtual ~IVYNSharePtrCastTemplate() = default;

    IVYNSharePtrCastTemplate &operator=(const IVYNSharePtrCastTemplate &other)
    {
        if (m_pointer != other.m_pointer)
            m_pointer = other.m_pointer;
        return *this;
    }

    bool isNull() const { return !m_pointer; }
    explicit operator bool() const { return static_cast<bool>(m_pointer); }
    bool operator==(std::nullptr_t) const { return !m_pointer; }
    bool operator!=(std::nullptr_t) const { return static_cast<bool>(m_pointer); }

    T *get() const { return m_pointer ? dynamic_cast<T *>(m_pointer.get()) : nullptr; }
    T *operator->() const { return get(); }
    P sharedPtr() const { return m_pointer; }

private:
    P m_pointer;
};

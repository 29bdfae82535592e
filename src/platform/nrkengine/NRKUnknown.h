#pragma once

#include "nrkengine_global.h"

#include <atomic>
#include <utility>

// Reference counting shared by the engine's callback and function interfaces.
class NRKENGINE_EXPORT INRKUnknown
{
public:
    virtual ~INRKUnknown();
    virtual int addRef() = 0;
    virtual int release() = 0;
};

// Counts the references the engine's handles hold but leaves the lifetime to the
// owner, so a callback object may live on the stack of the code that uses it.
class NRKENGINE_EXPORT NRKUnknownImpl : public virtual INRKUnknown
{
public:
    int addRef() override;
    int release() override;
    int refCount() const { return m_refCount.load(); }

private:
    std::atomic<int> m_refCount{0};
};

// A counted reference to an engine interface; empty when built from nullptr.
template <class Interface>
class NRKHandle
{
public:
    NRKHandle() = default;
    NRKHandle(Interface *object)
        : m_object(object)
    {
        if (m_object)
            m_object->addRef();
    }
    NRKHandle(const NRKHandle &other)
        : NRKHandle(other.m_object)
    {
    }
    NRKHandle(NRKHandle &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    NRKHandle &operator=(NRKHandle other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~NRKHandle()
    {
        if (m_object)
            m_object->release();
    }

    Interface *get() const { return m_object; }
    Interface *operator->() const { return m_object; }
    bool isEmpty() const { return m_object == nullptr; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Interface *m_object = nullptr;
};

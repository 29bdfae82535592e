#pragma once

#include <utility>

// Holds one reference to a reference-counted object (anything with AddRef and
// Release). Taking a raw pointer adds a reference; attach adopts one.
template <class T>
class GComPtr
{
public:
    GComPtr() = default;
    GComPtr(T *object)
        : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    GComPtr(const GComPtr &other)
        : GComPtr(other.m_object)
    {
    }
    GComPtr(GComPtr &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~GComPtr() { reset(); }

    GComPtr &operator=(GComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Adopts a reference the caller already holds.
    void attach(T *object)
    {
        reset();
        m_object = object;
    }
    // Gives the reference up to the caller.
    T *detach() { return std::exchange(m_object, nullptr); }
    void reset()
    {
        if (T *object = std::exchange(m_object, nullptr))
            object->Release();
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

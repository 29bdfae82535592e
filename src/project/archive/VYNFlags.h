#pragma once

#include <QtGlobal>

// A set of values of an enumeration held in one 32-bit integer, tested like QFlags:
// a value is set when all its bits are, and 0 only in the empty set.
template <typename Enum>
class VYNFlags
{
public:
    constexpr VYNFlags() = default;
    constexpr VYNFlags(Enum value) : m_value(qint32(value)) {}

    constexpr bool testFlag(Enum value) const
    {
        return (m_value & qint32(value)) == qint32(value) && (qint32(value) != 0 || m_value == 0);
    }
    VYNFlags &setFlag(Enum value, bool on = true)
    {
        m_value = on ? (m_value | qint32(value)) : (m_value & ~qint32(value));
        return *this;
    }
    constexpr VYNFlags operator|(Enum value) const { return fromInt(m_value | qint32(value)); }
    VYNFlags &operator|=(Enum value) { return setFlag(value); }
    constexpr qint32 toInt() const { return m_value; }
    constexpr bool operator==(VYNFlags other) const { return m_value == other.m_value; }
    constexpr bool operator!=(VYNFlags other) const { return m_value != other.m_value; }

    static constexpr VYNFlags fromInt(qint32 value)
    {
        VYNFlags flags;
        flags.m_value = value;
        return flags;
    }

private:
    qint32 m_value = 0;
};

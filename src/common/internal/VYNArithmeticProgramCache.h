#pragma once

#include "VYNArithmeticProgram.h"

#include <QHash>
#include <QString>

#include <unordered_map>

// The parsed forms of the expressions a thread evaluated last, by their text as
// typed. Bounded: when full, the half used longest ago goes.
class VYNArithmeticProgramCache
{
public:
    static constexpr int DefaultCapacity = 2048;

    explicit VYNArithmeticProgramCache(int capacity = DefaultCapacity);

    // The calling thread's own cache, so evaluating takes no lock.
    static VYNArithmeticProgramCache &local();

    // Null when the expression is not held. Valid until an insert drops it.
    const VYNArithmeticProgram *find(const QString &expression);
    const VYNArithmeticProgram &insert(const QString &expression, VYNArithmeticProgram program);

    int size() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }

private:
    struct Entry
    {
        VYNArithmeticProgram program;
        quint64 lastUse;
    };

    struct TextHash
    {
        size_t operator()(const QString &text) const { return qHash(text); }
    };

    void dropOlderHalf();

    std::unordered_map<QString, Entry, TextHash> m_entries;
    quint64 m_clock = 0;
    int m_capacity;
};

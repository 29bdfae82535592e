#include "VYNArithmeticProgramCache.h"

#include <algorithm>
#include <vector>

VYNArithmeticProgramCache::VYNArithmeticProgramCache(int capacity)
    : m_capacity(std::max(capacity, 2))
{
    m_entries.reserve(size_t(m_capacity));
}

VYNArithmeticProgramCache &VYNArithmeticProgramCache::local()
{
    thread_local VYNArithmeticProgramCache cache;
    return cache;
}

const VYNArithmeticProgram *VYNArithmeticProgramCache::find(const QString &expression)
{
    const auto found = m_entries.find(expression);
    if (found == m_entries.end())
        return nullptr;
    found->second.lastUse = ++m_clock;
    return &found->second.program;
}

const VYNArithmeticProgram &VYNArithmeticProgramCache::insert(const QString &expression, VYNArithmeticProgram program)
{
    m_entries.erase(expression);
    if (int(m_entries.size()) >= m_capacity)
        dropOlderHalf();
    const auto inserted = m_entries.emplace(expression, Entry{std::move(program), ++m_clock});
    return inserted.first->second.program;
}

void VYNArithmeticProgramCache::dropOlderHalf()
{
    std::vector<quint64> uses;
    uses.reserve(size_t(m_entries.size()));
    for (const auto &entry : m_entries)
        uses.push_back(entry.second.lastUse);
    const auto middle = uses.begin() + std::ptrdiff_t(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    const quint64 newestDropped = *middle;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.lastUse <= newestDropped)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

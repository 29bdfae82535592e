#pragma once

#include "kvdtableview_global.h"

#include "KVDHeaderSpan.h"

#include <QVector>

// The spans of one multi-level header in insertion order; a span's index in
// this list is the index every header operation takes.
class KVDTABLEVIEW_EXPORT GHeaderSpanCollection
{
public:
    enum Relation { Inside = 0, Touching = 1, Below = 2, Above = 3, RightOf = 4, LeftOf = 5, SizeMismatch = 6,
                    Unrelated = 7 };

    GHeaderSpanCollection() = default;
    GHeaderSpanCollection(const GHeaderSpanCollection &other);
    GHeaderSpanCollection &operator=(const GHeaderSpanCollection &other);
    ~GHeaderSpanCollection();

    // Takes the record: merges it into a touching span with the same caption
    // (and deletes it) or appends it.
    void addSpan(KVDHeaderSpan *span);
    int spanAt(int row, int column) const;
    int count() const { return m_spans.count(); }
    KVDHeaderSpan *span(int index) const { return index >= 0 && index < m_spans.count() ? m_spans.at(index) : nullptr; }
    void clear();

    static Relation relation(const KVDHeaderSpan &existing, const KVDHeaderSpan &added);

private:
    void parseSpanInternal(int removeIndex, bool remove, int index);
    bool parseSpanRelationRecursively(KVDHeaderSpan *span, bool recursive, int index);

    QVector<KVDHeaderSpan *> m_spans;
    bool m_ownsSpans = true;
};

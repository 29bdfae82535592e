#include "GHeaderSpanCollection.h"

// Copies share the records; the copy takes over the ownership flag as well.
GHeaderSpanCollection::GHeaderSpanCollection(const GHeaderSpanCollection &other)
    : m_spans(other.m_spans)
    , m_ownsSpans(other.m_ownsSpans)
{
}

GHeaderSpanCollection &GHeaderSpanCollection::operator=(const GHeaderSpanCollection &other)
{
    if (this != &other) {
        m_spans = other.m_spans;
        m_ownsSpans = other.m_ownsSpans;
    }
    return *this;
}

GHeaderSpanCollection::~GHeaderSpanCollection() { clear(); }

void GHeaderSpanCollection::clear()
{
    if (m_ownsSpans)
        qDeleteAll(m_spans);
    m_spans.clear();
}

void GHeaderSpanCollection::addSpan(KVDHeaderSpan *span)
{
    if (!span)
        return;
    if (parseSpanRelationRecursively(span, false, -1))
        delete span;
    else
        m_spans.append(span);
}

int GHeaderSpanCollection::spanAt(int row, int column) const
{
    for (int i = 0; i < m_spans.count(); ++i) {
        if (m_spans.at(i)->contains(row, column))
            return i;
    }
    return -1;
}

GHeaderSpanCollection::Relation GHeaderSpanCollection::relation(const KVDHeaderSpan &e, const KVDHeaderSpan &n)
{
    if (e.text != n.text || (e.text.isEmpty() && n.text.isEmpty()))
        return Unrelated;
    if (n.lastColumn + 1 < e.firstColumn || n.lastRow + 1 < e.firstRow || e.lastColumn < n.firstColumn - 1
        || e.lastRow < n.firstRow - 1)
        return Unrelated;
    if (n.firstRow >= e.firstRow && n.lastRow <= e.lastRow && n.firstColumn >= e.firstColumn
        && n.lastColumn <= e.lastColumn)
        return Inside;
    if (e.firstColumn == n.lastColumn + 1)
        return e.rowCount() != n.rowCount() ? SizeMismatch : LeftOf;
    if (n.firstColumn == e.lastColumn + 1)
        return e.rowCount() != n.rowCount() ? SizeMismatch : RightOf;
    if (e.firstRow == n.lastRow + 1)
        return e.columnCount() != n.columnCount() ? SizeMismatch : Above;
    if (n.firstRow == e.lastRow + 1)
        return e.columnCount() != n.columnCount() ? SizeMismatch : Below;
    return Touching;
}

void GHeaderSpanCollection::parseSpanInternal(int removeIndex, bool remove, int index)
{
    if (remove && removeIndex >= 0 && removeIndex < m_spans.count()) {
        KVDHeaderSpan *gone = m_spans.takeAt(removeIndex);
        if (m_ownsSpans)
            delete gone;
        if (index > removeIndex)
            --index;
    }
    if (index >= 0 && index < m_spans.count())
        parseSpanRelationRecursively(m_spans.at(index), true, index);
}

bool GHeaderSpanCollection::parseSpanRelationRecursively(KVDHeaderSpan *n, bool recursive, int index)
{
    // A caption never joins a neighbour when the caption right above it differs:
    // the group above starts at this column.
    for (const KVDHeaderSpan *s : qAsConst(m_spans)) {
        if (s->lastRow + 1 == n->firstRow && s->firstColumn == n->firstColumn && s->text != n->text)
            return false;
    }
    for (int i = m_spans.count() - 1; i >= 0; --i) {
        KVDHeaderSpan *e = m_spans.at(i);
        switch (relation(*e, *n)) {
        case Inside:
            if (!recursive)
                return true;
            break;
        case Below:
            e->lastRow = n->lastRow;
            parseSpanInternal(index, recursive, i);
            return true;
        case Above:
            e->firstRow = n->firstRow;
            parseSpanInternal(index, recursive, i);
            return true;
        case RightOf:
            e->lastColumn = n->lastColumn;
            parseSpanInternal(index, recursive, i);
            return true;
        case LeftOf:
            e->firstColumn = n->firstColumn;
            parseSpanInternal(index, recursive, i);
            return true;
        default:
            break;
        }
    }
    return false;
}

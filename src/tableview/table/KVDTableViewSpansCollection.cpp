#include "internal/GSpanCollection.h"

#include <QSet>

GSpanCollection::~GSpanCollection() { clear(); }

void GSpanCollection::clear()
{
    index.clear();
    qDeleteAll(spans);
    spans.clear();
}

void GSpanCollection::addSpan(GSpan *span)
{
    spans.append(span);
    auto it = index.lowerBound(-span->top);
    if (it == index.end() || it.key() != -span->top) {
        SubIndex subIndex;
        if (it != index.end()) {
            // The blocks of the row above that reach down here belong to the new row too.
            for (auto entry = it.value().cbegin(); entry != it.value().cend(); ++entry) {
                if (entry.value()->bottom >= span->top)
                    subIndex.insert(entry.key(), entry.value());
            }
        }
        it = index.insert(-span->top, subIndex);
    }
    while (-it.key() <= span->bottom) {
        it.value().insert(-span->left, span);
        if (it == index.begin())
            break;
        --it;
    }
}

void GSpanCollection::updateSpan(GSpan *span, int oldHeight)
{
    if (oldHeight < span->height()) {
        auto it = index.lowerBound(-(span->top + oldHeight - 1));
        while (it != index.end() && -it.key() <= span->bottom) {
            it.value().insert(-span->left, span);
            if (it == index.begin())
                break;
            --it;
        }
    } else if (oldHeight > span->height()) {
        const int oldBottom = span->top + oldHeight - 1;
        auto it = index.lowerBound(-qMax(span->bottom, span->top));
        QList<int> emptied;
        while (it != index.end() && -it.key() <= oldBottom) {
            if (-it.key() > span->bottom) {
                it.value().remove(-span->left);
                if (it.value().isEmpty())
                    emptied.append(it.key());
            }
            if (it == index.begin())
                break;
            --it;
        }
        for (int key : qAsConst(emptied))
            index.remove(key);
    }
    if (span->right == span->left - 1 && span->bottom == span->top - 1) {
        spans.removeOne(span);
        delete span;
    }
}

GSpan *GSpanCollection::spanAt(int x, int y) const
{
    const auto it = index.lowerBound(-y);
    if (it == index.end())
        return nullptr;
    const auto entry = it.value().lowerBound(-x);
    if (entry == it.value().end())
        return nullptr;
    GSpan *span = entry.value();
    return span->right >= x && span->bottom >= y ? span : nullptr;
}

QList<GSpan *> GSpanCollection::spansInRect(int x, int y, int w, int h) const
{
    QList<GSpan *> found;
    if (index.isEmpty())
        return found;
    QSet<GSpan *> seen;
    auto it = index.lowerBound(-y);
    if (it == index.end())
        --it;
    while (-it.key() <= y + h) {
        const SubIndex &subIndex = it.value();
        if (!subIndex.isEmpty()) {
            auto entry = subIndex.lowerBound(-x);
            if (entry == subIndex.end())
                --entry;
            while (-entry.key() <= x + w) {
                GSpan *span = entry.value();
                if (span->bottom >= y && span->right >= x && !seen.contains(span)) {
                    seen.insert(span);
                    found.append(span);
                }
                if (entry == subIndex.begin())
                    break;
                --entry;
            }
        }
        if (it == index.begin())
            break;
        --it;
    }
    return found;
}

void GSpanCollection::updateInsertedRows(int start, int end)
{
    if (spans.isEmpty())
        return;
    const int delta = end - start + 1;
    for (GSpan *span : qAsConst(spans)) {
        if (span->bottom >= start) {
            span->bottom += delta;
            if (span->top >= start)
                span->top += delta;
        }
    }
    QMap<int, SubIndex> moved;
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        const int y = -it.key();
        moved.insert(y >= start ? -(y + delta) : it.key(), it.value());
    }
    index = moved;
}

void GSpanCollection::updateInsertedColumns(int start, int end)
{
    if (spans.isEmpty())
        return;
    const int delta = end - start + 1;
    for (GSpan *span : qAsConst(spans)) {
        if (span->right >= start) {
            span->right += delta;
            if (span->left >= start)
                span->left += delta;
        }
    }
    for (auto it = index.begin(); it != index.end(); ++it) {
        SubIndex moved;
        for (auto entry = it.value().cbegin(); entry != it.value().cend(); ++entry) {
            const int left = -entry.key();
            moved.insert(left >= start ? -(left + delta) : entry.key(), entry.value());
        }
        it.value() = moved;
    }
}

namespace {

// Shrinks or marks every block for the sections start..end taken away; returns the marked ones,
// already taken out of the list.
QList<GSpan *> cutSpans(QList<GSpan *> &spans, int start, int end, bool rows)
{
    const int delta = end - start + 1;
    QList<GSpan *> marked;
    for (auto it = spans.begin(); it != spans.end();) {
        GSpan *span = *it;
        int &low = rows ? span->top : span->left;
        int &high = rows ? span->bottom : span->right;
        if (high < start) {
        } else if (low < start) {
            high = high <= end ? start - 1 : high - delta;
        } else if (high > end) {
            low = low <= end ? start : low - delta;
            high -= delta;
        } else {
            span->willBeDeleted = true;
        }
        if (span->top == span->bottom && span->left == span->right)
            span->willBeDeleted = true;
        if (span->willBeDeleted) {
            marked.append(span);
            it = spans.erase(it);
        } else {
            ++it;
        }
    }
    return marked;
}

} // namespace

bool GSpanCollection::cleanSpanSubIndex(SubIndex &subIndex, int y, bool update)
{
    if (subIndex.isEmpty())
        return true;
    bool noneStarts = true;
    SubIndex kept;
    for (auto entry = subIndex.cbegin(); entry != subIndex.cend(); ++entry) {
        GSpan *span = entry.value();
        if (span->willBeDeleted)
            continue;
        kept.insert(update ? -span->left : entry.key(), span);
        if (span->top == y)
            noneStarts = false;
    }
    subIndex = kept;
    return noneStarts;
}

void GSpanCollection::updateRemovedColumns(int start, int end)
{
    if (spans.isEmpty())
        return;
    const QList<GSpan *> marked = cutSpans(spans, start, end, false);
    if (spans.isEmpty()) {
        qDeleteAll(marked);
        index.clear();
        return;
    }
    for (auto it = index.begin(); it != index.end();) {
        if (cleanSpanSubIndex(it.value(), -it.key(), true))
            it = index.erase(it);
        else
            ++it;
    }
    qDeleteAll(marked);
}

void GSpanCollection::updateRemovedRows(int start, int end)
{
    if (spans.isEmpty())
        return;
    const int delta = end - start + 1;
    const QList<GSpan *> marked = cutSpans(spans, start, end, true);
    if (spans.isEmpty()) {
        qDeleteAll(marked);
        index.clear();
        return;
    }
    QMap<int, SubIndex> rebuilt;
    // From the smallest start row to the greatest, that is from the last key back.
    auto it = index.end();
    while (it != index.begin()) {
        --it;
        const int y = -it.key();
        SubIndex &subIndex = it.value();
        if (y < start) {
            if (!cleanSpanSubIndex(subIndex, y, false))
                rebuilt.insert(it.key(), subIndex);
        } else if (y <= end) {
            SubIndex kept;
            bool startsAtStart = false;
            for (auto entry = subIndex.cbegin(); entry != subIndex.cend(); ++entry) {
                if (entry.value()->willBeDeleted)
                    continue;
                kept.insert(entry.key(), entry.value());
                if (entry.value()->top == start)
                    startsAtStart = true;
            }
            if (startsAtStart) {
                SubIndex &target = rebuilt[-start];
                for (auto entry = kept.cbegin(); entry != kept.cend(); ++entry)
                    target.insert(entry.key(), entry.value());
            }
        } else if (y == end + 1) {
            SubIndex &target = rebuilt[-(y - delta)];
            for (auto entry = subIndex.cbegin(); entry != subIndex.cend(); ++entry) {
                if (!entry.value()->willBeDeleted)
                    target.insert(entry.key(), entry.value());
            }
        } else {
            rebuilt.insert(-(y - delta), subIndex);
        }
    }
    index = rebuilt;
    qDeleteAll(marked);
}

#pragma once

#include "internal/GSpan.h"

#include <QList>
#include <QMap>

// The merged blocks of one grid. Each row sub-index holds, keyed by minus the left column, every
// block covering its start row, so that a cell's block is found with two look-ups.
class GSpanCollection
{
public:
    using SubIndex = QMap<int, GSpan *>;

    GSpanCollection() = default;
    ~GSpanCollection();
    GSpanCollection(const GSpanCollection &) = delete;
    GSpanCollection &operator=(const GSpanCollection &) = delete;

    void addSpan(GSpan *span);
    void updateSpan(GSpan *span, int oldHeight);
    GSpan *spanAt(int x, int y) const;
    QList<GSpan *> spansInRect(int x, int y, int w, int h) const;
    void clear();
    bool isEmpty() const { return spans.isEmpty(); }
    void updateInsertedRows(int start, int end);
    void updateInsertedColumns(int start, int end);
    void updateRemovedRows(int start, int end);
    void updateRemovedColumns(int start, int end);

    QList<GSpan *> spans;
    QMap<int, SubIndex> index;

private:
    bool cleanSpanSubIndex(SubIndex &subIndex, int y, bool update);
};

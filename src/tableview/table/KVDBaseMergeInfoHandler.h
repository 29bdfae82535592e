#pragma once

#include "kvdtableview_global.h"

#include <QList>

class GSpanCollection;
class KVDBaseMergeInfoHandlerPrivate;
class KVDTableView;
struct GSpan;

// Works out which cells of a grid are merged; the grid owns its handler and asks it for spans.
class KVDTABLEVIEW_EXPORT KVDBaseMergeInfoHandler
{
public:
    explicit KVDBaseMergeInfoHandler(KVDTableView *table);
    virtual ~KVDBaseMergeInfoHandler();
    KVDBaseMergeInfoHandler(const KVDBaseMergeInfoHandler &) = delete;
    KVDBaseMergeInfoHandler &operator=(const KVDBaseMergeInfoHandler &) = delete;

    void setTable(KVDTableView *table);
    GSpanCollection *spans() const;
    GSpan *spanAt(int x, int y) const;
    bool hasSpans() const;
    QList<GSpan *> getVisibleSpansAccordingToIsSectionMove(int firstVisualRow, int firstVisualColumn,
                                                           int lastVisualRow, int lastVisualColumn,
                                                           bool sectionMoved) const;

protected:
    KVDBaseMergeInfoHandler(KVDBaseMergeInfoHandlerPrivate &d, KVDTableView *table);

    virtual void calcMergeInfo();
    virtual void calcAndSetSpan(int startRow, int endRow, int startCol, int endCol, bool includeCollapsedRows);
    virtual bool calcSpanInfo(int row, int col, GSpan &span) = 0;
    virtual void calcStartRowAndCol(int &row, int &col);
    void setSpan(int row, int column, int rowSpan, int columnSpan);
    void clearSpans();
    KVDTableView *table() const;

    KVDBaseMergeInfoHandlerPrivate *d_ptr;

    friend class KVDTableView;
    friend class KVDTableViewPrivate;
};

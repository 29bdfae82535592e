#pragma once

#include "KVDBaseMergeInfoHandler.h"

// Merges the blocks the model reports for its cells as rectangles.
class KVDTABLEVIEW_EXPORT KVDSpanInfoHandler : public KVDBaseMergeInfoHandler
{
public:
    explicit KVDSpanInfoHandler(KVDTableView *table);

protected:
    bool calcSpanInfo(int row, int col, GSpan &span) override;
    void calcStartRowAndCol(int &row, int &col) override;
};

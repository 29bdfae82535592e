#pragma once

#include "KVDBaseMergeInfoHandler.h"

// Merges touching cells that carry the same non-zero merge id.
class KVDTABLEVIEW_EXPORT KVDMergeIDHandler : public KVDBaseMergeInfoHandler
{
public:
    explicit KVDMergeIDHandler(KVDTableView *table);

protected:
    bool calcSpanInfo(int row, int col, GSpan &span) override;
};

#pragma once

#include "internal/GSpanCollection.h"

class KVDBaseMergeInfoHandler;
class KVDTableView;

class KVDBaseMergeInfoHandlerPrivate
{
public:
    virtual ~KVDBaseMergeInfoHandlerPrivate() = default;

    KVDBaseMergeInfoHandler *q_ptr = nullptr;
    KVDTableView *table = nullptr;
    GSpanCollection collection;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

#include <QtGlobal>

// A record to take into a bill item's build-up as a new resource of type others.
struct VYNBUSINESSDELEGATES_EXPORT VYNOthersResourceRequest
{
    // Receives the line when parentItem is empty.
    IVYNRecordPtr billItem;
    // May be empty.
    IVYNRecordPtr parentItem;
    IVYNRecordPtr source;
    // Handed on unchanged to the base pricing item delegate.
    qint64 tag = 0;
};

#pragma once

#include "vyncommon_global.h"

#include <QString>

class VYNSplitTextUtilsIntf;

// Hands out one splitter per registered name ("VYNSplitTextUtils",
// "VYNSplitTextUtils_2610", "VYNSplitTextUtils_2672"), made on first request
// and kept for the life of the process.
class VYNCOMMON_EXPORT VYNSpiltTextUtilsFactory
{
public:
    using Creator = VYNSplitTextUtilsIntf *(*)();

    // Replaces a creator registered under the same name.
    static void RegisterClassW(const char *className, Creator creator);
    // The splitter of "VYNSplitTextUtils_<name>", or of "VYNSplitTextUtils" for an
    // empty name; null for a name nobody registered.
    static VYNSplitTextUtilsIntf *getOrCreateSpiltTextObject(QString name);
};

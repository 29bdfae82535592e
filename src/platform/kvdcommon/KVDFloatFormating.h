#pragma once

#include "kvdcommon_global.h"

#include <QString>

class KVDCOMMON_EXPORT KVDFloatFormating
{
public:
    // Pattern "0." or "###,0." followed by n '0': exactly n decimals (no point for
    // n = 0), thousands grouped with "," for the "###," form.
    static QString formatFloat(double value, const QString &pattern);
};

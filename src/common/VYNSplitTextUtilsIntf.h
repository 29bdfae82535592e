#pragma once

#include "VYNSplitTextParam.h"
#include "VYNSplitTextResult.h"
#include "vyncommon_global.h"

#include <QChar>
#include <QSet>

// Splits a text into lines that fit a width, keeping closing marks from starting
// a line. Splitters live for the whole process (VYNSpiltTextUtilsFactory).
class VYNCOMMON_EXPORT VYNSplitTextUtilsIntf
{
public:
    // Appends to result, so callers pass a fresh one; true when the joined text is not empty.
    bool splitText(const VYNSplitTextParam &param, VYNSplitTextResult &result);

protected:
    virtual bool doSplitText(const VYNSplitTextParam &param, VYNSplitTextResult &result) = 0;

    QSet<QChar> m_openingChars;
    QSet<QChar> m_closingChars;
};

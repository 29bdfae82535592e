#pragma once

#include "VYNSplitTextUtils_2610.h"

// The line rules of build 2672: only closing marks may not start a line, and an
// opening bracket before a word moves down with it.
class VYNCOMMON_EXPORT VYNSplitTextUtils_2672 : public VYNSplitTextUtils_2610
{
public:
    VYNSplitTextUtils_2672();

protected:
    QString adjustLineBreak(const QString &line, const QString &rest) override;
    bool cannotStartLine(QChar c) override;
};

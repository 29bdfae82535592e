#pragma once

#include "VYNSplitTextUtilsIntf.h"

#include <QPair>

// The line rules of build 2610: neither an opening nor a closing mark starts a
// line; spacing is added per gap between lines.
class VYNCOMMON_EXPORT VYNSplitTextUtils_2610 : public VYNSplitTextUtilsIntf
{
public:
    VYNSplitTextUtils_2610();

protected:
    bool doSplitText(const VYNSplitTextParam &param, VYNSplitTextResult &result) override;
    // Lays out the whole remaining text afresh and takes its first line, as the
    // break rule keeps it; height and width are those of the unshortened layout line.
    virtual bool takeFirstLine(const QString &text, QPair<QString, double> &heightEntry,
                               QPair<QString, double> &widthEntry, const VYNSplitTextParam &param);
    virtual QString adjustLineBreak(const QString &line, const QString &rest);
    virtual bool cannotStartLine(QChar c);

    // Cuts the line before its last word when the rest would start with a mark
    // that may not start a line; with openingMarkTravels an opening bracket glued
    // to the front of the word goes down with it.
    QString breakBeforeLastWord(const QString &line, const QString &rest, bool openingMarkTravels);
    bool isOpeningMark(QChar c) const;
    bool splitLines(const VYNSplitTextParam &param, VYNSplitTextResult &result, bool spacingPerLine);
};

#include "VYNSplitTextUtils_2610.h"

#include "kvdwidget.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

VYNSplitTextUtils_2610::VYNSplitTextUtils_2610()
{
    for (ushort c : {0x0020, 0x0028, 0x005B, 0x007B, 0xFF08, 0xFF3B, 0xFF5B})
        m_openingChars.insert(QChar(c));
    for (ushort c : {0x0021, 0x0025, 0x0029, 0x002C, 0x002E, 0x003A, 0x003B, 0x003F, 0x005D, 0x007D, 0xFF01, 0xFF05,
                     0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D})
        m_closingChars.insert(QChar(c));
}

bool VYNSplitTextUtils_2610::doSplitText(const VYNSplitTextParam &param, VYNSplitTextResult &result)
{
    return splitLines(param, result, false);
}

bool VYNSplitTextUtils_2610::splitLines(const VYNSplitTextParam &param, VYNSplitTextResult &result,
                                        bool spacingPerLine)
{
    const QChar separator(QChar::LineSeparator);
    QPair<QString, double> heightEntry;
    QPair<QString, double> widthEntry;
    QString remaining = replaceNewLine(param.text);
    bool separatorAdded = false;
    while (takeFirstLine(remaining, heightEntry, widthEntry, param)) {
        const QString &line = heightEntry.first;
        // A line that takes nothing would never use up the text.
        if (line.isEmpty())
            break;
        remaining.remove(0, line.length());
        result.lineHeights.append(heightEntry);
        result.lineWidths.append(widthEntry);
        result.text += line;
        result.height += heightEntry.second;
        separatorAdded = !line.endsWith(separator);
        if (separatorAdded)
            result.text += separator;
    }
    if (separatorAdded)
        result.text.chop(1);
    // A text ending in a line break has an empty last line of the same height.
    if (!result.text.isEmpty() && result.text.endsWith(separator))
        result.height += result.lineHeights.last().second;
    result.text = replaceNewLine(result.text);
    const int lines = result.lineHeights.size();
    result.height += (spacingPerLine ? lines : lines - 1) * param.lineSpacing;
    return !result.text.isEmpty();
}

bool VYNSplitTextUtils_2610::takeFirstLine(const QString &text, QPair<QString, double> &heightEntry,
                                           QPair<QString, double> &widthEntry, const VYNSplitTextParam &param)
{
    if (text.isEmpty())
        return false;
    QTextLayout layout(text, param.font);
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(param.width);
    layout.endLayout();

    const int end = line.textStart() + line.textLength();
    const QString kept = adjustLineBreak(text.mid(line.textStart(), line.textLength()), text.mid(end));
    heightEntry = qMakePair(kept, static_cast<double>(line.height()));
    widthEntry = qMakePair(kept, static_cast<double>(line.naturalTextWidth()));
    return true;
}

QString VYNSplitTextUtils_2610::adjustLineBreak(const QString &line, const QString &rest)
{
    return breakBeforeLastWord(line, rest, false);
}

QString VYNSplitTextUtils_2610::breakBeforeLastWord(const QString &line, const QString &rest, bool openingMarkTravels)
{
    if (line.endsWith(QChar(QChar::LineSeparator)) || rest.isEmpty())
        return line;
    if (!cannotStartLine(rest.at(0)))
        return line;
    // Move the last word down with the mark that may not start the next line.
    int i = line.length();
    while (--i >= 0) {
        const QChar c = line.at(i);
        if (cannotStartLine(c))
            continue;
        if (i == 0 || !c.isLetterOrNumber())
            break;
        const QChar previous = line.at(i - 1);
        if (!previous.isLetterOrNumber() && !(openingMarkTravels && isOpeningMark(previous)))
            break;
    }
    return i > 0 ? line.left(i) : line;
}

bool VYNSplitTextUtils_2610::cannotStartLine(QChar c)
{
    return m_openingChars.contains(c) || m_closingChars.contains(c);
}

bool VYNSplitTextUtils_2610::isOpeningMark(QChar c) const
{
    return c != QLatin1Char(' ') && m_openingChars.contains(c);
}

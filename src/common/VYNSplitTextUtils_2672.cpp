#include "VYNSplitTextUtils_2672.h"

VYNSplitTextUtils_2672::VYNSplitTextUtils_2672()
{
    m_openingChars.insert(QChar(0x3010));
    m_closingChars.insert(QChar(0x3002));
    m_closingChars.insert(QChar(0x3010));
}

QString VYNSplitTextUtils_2672::adjustLineBreak(const QString &line, const QString &rest)
{
    return breakBeforeLastWord(line, rest, true);
}

bool VYNSplitTextUtils_2672::cannotStartLine(QChar c)
{
    return m_closingChars.contains(c);
}

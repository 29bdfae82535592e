#include "KVDFloatFormating.h"

#include "kvdcommon.h"

QString KVDFloatFormating::formatFloat(double value, const QString &pattern)
{
    const bool grouped = pattern.startsWith(QLatin1String("###,"));
    const int point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : pattern.size() - point - 1;

    QString text = QString::number(fRound(value, decimals), 'f', decimals);
    bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        dot = text.size();
    if (grouped) {
        for (int i = dot - 3; i > 0; i -= 3)
            text.insert(i, QLatin1Char(','));
    }
    // "-0.00" is shown as "0.00".
    bool allZero = true;
    for (QChar c : qAsConst(text)) {
        if (c.isDigit() && c != QLatin1Char('0'))
            allZero = false;
    }
    if (negative && !allZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

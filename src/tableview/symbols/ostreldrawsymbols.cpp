#include "ostreldrawsymbols.h"

#include "OstrelDiaDrawSymbol.h"
#include "OstrelMeterDrawSymbol.h"
#include "OstrelSymbolPos.h"
#include "ostreldiasymbols.h"

void drawDiaSymbol(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment, QRect &rect)
{
    OstrelDiaDrawSymbol().draw(painter, percent, text, alignment, rect);
}

void drawTextMx(QPainter *painter, const QString &text, Qt::Alignment alignment, QRect &rect)
{
    OstrelMeterDrawSymbol().drawText(painter, 100, text, alignment, rect);
}

bool includeDiaSymbol(const QString &text)
{
    auto found = ostreldiasymbols::findDiaSymbols(text);
    const bool any = !found.empty();
    ostreldiasymbols::deleteSymbols(found);
    return any;
}

bool includeM2M3(const QString &text)
{
    for (const char *unit : {"m2", "M2", "m3", "M3"}) {
        if (text.contains(QLatin1String(unit)))
            return true;
    }
    return false;
}

bool includeSharp(const QString &text)
{
    return text.contains(QLatin1Char('#'));
}

bool compare(OstrelSymbolPos *a, OstrelSymbolPos *b)
{
    return a->position <= b->position;
}

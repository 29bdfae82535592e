#pragma once

#include "kvdtableview_global.h"

#include <QRect>
#include <QString>

class QPainter;
struct OstrelSymbolPos;

// Diameter text with its symbols' pictures scaled by percent.
KVDTABLEVIEW_EXPORT void drawDiaSymbol(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                                       QRect &rect);
// Metre text with raised squares, cubes and "#".
KVDTABLEVIEW_EXPORT void drawTextMx(QPainter *painter, const QString &text, Qt::Alignment alignment, QRect &rect);
KVDTABLEVIEW_EXPORT bool includeDiaSymbol(const QString &text);
KVDTABLEVIEW_EXPORT bool includeM2M3(const QString &text);
KVDTABLEVIEW_EXPORT bool includeSharp(const QString &text);
// The order of found symbols: a does not start after b.
KVDTABLEVIEW_EXPORT bool compare(OstrelSymbolPos *a, OstrelSymbolPos *b);

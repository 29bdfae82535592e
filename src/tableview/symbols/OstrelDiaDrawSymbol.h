#pragma once

#include "OstrelCustomDrawSymbol.h"

// Diameter text: each code written as the diameter sign, a code and a blank is
// drawn as a small picture in the pen colour, the text around it as text.
class KVDTABLEVIEW_EXPORT OstrelDiaDrawSymbol : public OstrelCustomDrawSymbol
{
public:
    explicit OstrelDiaDrawSymbol(QObject *parent = nullptr);
    OstrelDiaDrawSymbol(const OstrelDiaDrawSymbol &) = default;
    OstrelDiaDrawSymbol(OstrelDiaDrawSymbol &&) = default;
    OstrelDiaDrawSymbol &operator=(const OstrelDiaDrawSymbol &) = default;
    OstrelDiaDrawSymbol &operator=(OstrelDiaDrawSymbol &&) = default;

    bool canHandle(const QString &text) override;
    void drawText(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                  QRect &rect) override;
    void draw(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment, QRect &rect);

private:
    void draw1Symbol(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment, QRect &rect,
                     int row);
    void drawBitMap(QPainter *painter, int percent, Qt::Alignment alignment, QRect &rect, int row);
    int getContentWidth(QPainter *painter, int percent, const QString &text);
    int getContentHeight(QPainter *painter, int percent, const QString &text);
    void innerDrawText(QPainter *painter, Qt::Alignment alignment, const QRect &rect, const QString &text);
};

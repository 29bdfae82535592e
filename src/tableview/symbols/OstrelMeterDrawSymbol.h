#pragma once

#include "OstrelCustomDrawSymbol.h"

// Metre text: "m2", "M2", "m3", "M3" are drawn as m with a raised 2 or 3, and
// "#" raised and smaller. Lines are cut to the rectangle's width.
class KVDTABLEVIEW_EXPORT OstrelMeterDrawSymbol : public OstrelCustomDrawSymbol
{
public:
    explicit OstrelMeterDrawSymbol(QObject *parent = nullptr);
    OstrelMeterDrawSymbol(const OstrelMeterDrawSymbol &) = default;
    OstrelMeterDrawSymbol(OstrelMeterDrawSymbol &&) = default;
    OstrelMeterDrawSymbol &operator=(const OstrelMeterDrawSymbol &) = default;
    OstrelMeterDrawSymbol &operator=(OstrelMeterDrawSymbol &&) = default;

    bool canHandle(const QString &text) override;
    // percent has no effect: the symbols are characters of the painter's font.
    void drawText(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                  QRect &rect) override;

protected:
    // The count of leading characters that make the next line within width;
    // width gets the width they take.
    int calcDrawLineLength(QPainter *painter, const QString &text, int &width);
    int calcDrawTextLength(QPainter *painter, const QString &text, int, int);
    int calcM2M3Length(QPainter *painter);

private:
    void interDrawText(QPainter *painter, const QString &text, Qt::Alignment alignment, int x, int y, int width,
                       int &height);
    void drawLine(QPainter *painter, const QString &text, int x, int y, int &width, int &height);
    void drawM2M3(QPainter *painter, int x, int y, QChar ch);
    void drawSharp(QPainter *painter, int x, int y, QChar ch);
    QString replaceSymbolText(const QString &text);
    bool isTextM2M3(QChar ch);
    bool isTextSharp(QChar ch);
};

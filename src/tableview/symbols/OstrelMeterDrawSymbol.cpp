#include "OstrelMeterDrawSymbol.h"

#include "ostreldrawsymbols.h"

#include "kvdcommon.h"

#include <QPainter>

namespace {
const QChar squarePlaceholder(0x5F0D);
const QChar cubePlaceholder(0x5F0E);

// The painter's font at 0.7 of its size, for the raised characters.
QFont raisedFont(const QFont &font)
{
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.7);
    else if (font.pixelSize() > 0)
        small.setPixelSize(qMax(1, int(font.pixelSize() * 0.7)));
    return small;
}

void drawRaised(QPainter *painter, int x, int y, const QString &text)
{
    painter->save();
    painter->setFont(raisedFont(painter->font()));
    painter->drawText(x, y + painter->fontMetrics().boundingRect(text).height(), text);
    painter->restore();
}

void drawPlain(QPainter *painter, int x, int y, QChar ch)
{
    painter->drawText(x, y + painter->fontMetrics().boundingRect(ch).height(), QString(ch));
}
}

OstrelMeterDrawSymbol::OstrelMeterDrawSymbol(QObject *parent)
    : OstrelCustomDrawSymbol(parent)
{
}

bool OstrelMeterDrawSymbol::canHandle(const QString &text)
{
    return includeM2M3(text) || includeSharp(text);
}

void OstrelMeterDrawSymbol::drawText(QPainter *painter, int, const QString &text, Qt::Alignment alignment,
                                     QRect &rect)
{
    int height = 0;
    interDrawText(painter, replaceSymbolText(text), alignment, rect.left(), rect.top(), rect.right() - rect.left(),
                  height);
}

int OstrelMeterDrawSymbol::calcDrawLineLength(QPainter *painter, const QString &text, int &width)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int available = width;
    int used = 0;
    int count = 0;
    for (const QChar ch : text) {
        const int advance = isTextM2M3(ch) ? calcM2M3Length(painter) : metrics.horizontalAdvance(ch);
        // A character wider than the whole line still gets a line of its own.
        if (count > 0 && used + advance > available)
            break;
        used += advance;
        ++count;
        if (ch == QLatin1Char('\n'))
            break;
    }
    width = used;
    return count;
}

int OstrelMeterDrawSymbol::calcDrawTextLength(QPainter *painter, const QString &text, int, int)
{
    return painter->fontMetrics().horizontalAdvance(text);
}

int OstrelMeterDrawSymbol::calcM2M3Length(QPainter *painter)
{
    const QFontMetrics metrics = painter->fontMetrics();
    return metrics.horizontalAdvance(QLatin1Char('m')) + metrics.horizontalAdvance(QLatin1Char('3'));
}

void OstrelMeterDrawSymbol::interDrawText(QPainter *painter, const QString &text, Qt::Alignment alignment, int x,
                                          int y, int width, int &height)
{
    height = 0;
    if (width < 1)
        return;
    QString rest = text;
    while (!rest.isEmpty()) {
        int used = width;
        const int count = calcDrawLineLength(painter, rest, used);
        if (count <= 0)
            break;
        int start = x;
        if (!(alignment & Qt::AlignLeft)) {
            if (alignment & Qt::AlignRight)
                start = x + (width - used);
            else
                start = x + (width - used) / 2;
        }
        const QString line = trimRight(copy(rest, 0, count));
        int lineWidth = 0;
        int lineHeight = 0;
        drawLine(painter, line, start, y, lineWidth, lineHeight);
        y += lineHeight;
        height += lineHeight;
        rest = copy(rest, count, rest.size() - count);
    }
}

void OstrelMeterDrawSymbol::drawLine(QPainter *painter, const QString &text, int x, int y, int &width, int &height)
{
    const QFontMetrics metrics = painter->fontMetrics();
    width = 0;
    height = 0;
    for (const QChar ch : text) {
        if (isTextM2M3(ch)) {
            drawM2M3(painter, x + width, y, ch);
            width += calcM2M3Length(painter);
        } else if (isTextSharp(ch)) {
            drawSharp(painter, x + width, y, ch);
            width += metrics.horizontalAdvance(ch);
        } else {
            drawPlain(painter, x + width, y, ch);
            width += metrics.horizontalAdvance(ch);
        }
        height = qMax(height, metrics.boundingRect(ch).height());
    }
}

void OstrelMeterDrawSymbol::drawM2M3(QPainter *painter, int x, int y, QChar ch)
{
    if (!isTextM2M3(ch)) {
        drawPlain(painter, x, y, ch);
        return;
    }
    drawPlain(painter, x, y, QLatin1Char('m'));
    drawRaised(painter, x + painter->fontMetrics().horizontalAdvance(QLatin1Char('m')), y,
               ch == squarePlaceholder ? QStringLiteral("2") : QStringLiteral("3"));
}

void OstrelMeterDrawSymbol::drawSharp(QPainter *painter, int x, int y, QChar ch)
{
    if (isTextSharp(ch))
        drawRaised(painter, x, y, QString(ch));
    else
        drawPlain(painter, x, y, ch);
}

QString OstrelMeterDrawSymbol::replaceSymbolText(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("m2"), QString(squarePlaceholder));
    result.replace(QLatin1String("M2"), QString(squarePlaceholder));
    result.replace(QLatin1String("m3"), QString(cubePlaceholder));
    result.replace(QLatin1String("M3"), QString(cubePlaceholder));
    return result;
}

bool OstrelMeterDrawSymbol::isTextM2M3(QChar ch)
{
    return ch == squarePlaceholder || ch == cubePlaceholder;
}

bool OstrelMeterDrawSymbol::isTextSharp(QChar ch)
{
    return ch == QLatin1Char('#');
}

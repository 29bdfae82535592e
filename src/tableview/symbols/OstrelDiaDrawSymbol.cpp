#include "OstrelDiaDrawSymbol.h"

#include "OstrelSymbolPos.h"
#include "ostreldiasymbols.h"
#include "ostreldrawsymbols.h"

#include "kvdcommon.h"

#include <QImage>
#include <QPainter>
#include <QTextOption>

using namespace ostreldiasymbols;

namespace {
// The picture of a row with its opaque black turned into the pen colour.
QImage symbolPicture(int row, const QColor &penColor)
{
    QImage picture(picturePath(row));
    if (picture.isNull())
        return picture;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb pen = penColor.rgba();
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == qRgba(0, 0, 0, 255))
                line[x] = pen;
        }
    }
    return picture;
}

QSize pictureSize(int row)
{
    return QImage(picturePath(row)).size();
}

// The symbol starting at index, or null.
const OstrelSymbolPos *symbolAt(const std::vector<OstrelSymbolPos *> &symbols, int index)
{
    for (const OstrelSymbolPos *symbol : symbols) {
        if (symbol->position == index)
            return symbol;
    }
    return nullptr;
}
}

OstrelDiaDrawSymbol::OstrelDiaDrawSymbol(QObject *parent)
    : OstrelCustomDrawSymbol(parent)
{
}

bool OstrelDiaDrawSymbol::canHandle(const QString &text)
{
    return includeDiaSymbol(text);
}

void OstrelDiaDrawSymbol::drawText(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                                   QRect &rect)
{
    draw(painter, percent, text, alignment, rect);
}

void OstrelDiaDrawSymbol::draw(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                               QRect &rect)
{
    auto symbols = findDiaSymbols(text);
    QRect r = rect;
    const int width = getContentWidth(painter, percent, text);
    const int height = getContentHeight(painter, percent, text);
    if (!(alignment & Qt::AlignLeft)) {
        if (alignment & Qt::AlignRight)
            r.setLeft(rect.right() - width);
        else if (alignment & Qt::AlignHCenter)
            r.setLeft((rect.left() + rect.right() - width) / 2);
    }
    if (!(alignment & Qt::AlignTop)) {
        if (alignment & Qt::AlignBottom) {
            r.setTop(rect.bottom() - height);
        } else if (alignment & Qt::AlignVCenter) {
            r.setTop((rect.top() + rect.bottom() - height) / 2);
            r.setBottom((rect.top() + rect.bottom() + height) / 2);
        }
    }
    const QFontMetrics metrics = painter->fontMetrics();
    int b = 0;
    for (const OstrelSymbolPos *symbol : symbols) {
        if (symbol->position < b)
            continue;
        const QString before = copy(text, b, symbol->position - b);
        if (!before.isEmpty()) {
            r.setRight(rect.right());
            painter->drawText(QRectF(r), before, QTextOption());
            r.setLeft(r.left() + metrics.horizontalAdvance(before));
        }
        b = symbol->position + pattern(symbol->symbolIndex).size();
        drawBitMap(painter, percent, alignment, r, symbol->symbolIndex);
    }
    if (b < text.size()) {
        r.setRight(rect.right());
        painter->drawText(QRectF(r), copy(text, b, text.size() - b), QTextOption());
    }
    deleteSymbols(symbols);
}

void OstrelDiaDrawSymbol::draw1Symbol(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                                      QRect &rect, int row)
{
    QImage picture(picturePath(row));
    if (picture.isNull())
        return;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    const int contentWidth = getContentWidth(painter, percent, text);
    int left = rect.left();
    if (alignment & Qt::AlignRight)
        left = rect.right() - contentWidth;
    else if (alignment & Qt::AlignHCenter)
        left = (rect.left() + rect.right() - contentWidth) / 2;
    const int top = (rect.top() + rect.bottom() - picture.height()) / 2;
    const QRect target(left, top, percent * picture.width() / 100, percent * picture.height() / 100);
    painter->drawImage(target, picture);
    const QString after = text.mid(text.indexOf(pattern(row)) + pattern(row).size());
    if (alignment & Qt::AlignRight)
        innerDrawText(painter, alignment, QRect(QPoint(rect.left(), top), QPoint(target.left(), rect.bottom())), after);
    else
        innerDrawText(painter, alignment, QRect(QPoint(target.right() + 1, top), rect.bottomRight()), after);
}

void OstrelDiaDrawSymbol::drawBitMap(QPainter *painter, int percent, Qt::Alignment, QRect &rect, int row)
{
    const QImage picture = symbolPicture(row, painter->pen().color());
    if (picture.isNull())
        return;
    const Qt::BGMode mode = painter->backgroundMode();
    painter->setBackgroundMode(Qt::TransparentMode);
    const QRect target(QPoint(rect.left(), rect.top()),
                       QPoint(rect.left() + percent * picture.width() / 100,
                              rect.top() + percent * picture.height() / 100));
    painter->drawImage(target, picture);
    painter->setBackgroundMode(mode);
    rect.setLeft(target.right());
}

int OstrelDiaDrawSymbol::getContentWidth(QPainter *painter, int percent, const QString &text)
{
    auto symbols = findDiaSymbols(text);
    const QFontMetrics metrics = painter->fontMetrics();
    int width = 0;
    int i = 0;
    while (i < text.size()) {
        const OstrelSymbolPos *symbol = symbolAt(symbols, i);
        if (!symbol) {
            width += metrics.horizontalAdvance(text.at(i));
            ++i;
            continue;
        }
        for (; symbol; symbol = symbolAt(symbols, i)) {
            width += percent * pictureSize(symbol->symbolIndex).width() / 100;
            i = symbol->position + pattern(symbol->symbolIndex).size();
        }
    }
    deleteSymbols(symbols);
    return width;
}

int OstrelDiaDrawSymbol::getContentHeight(QPainter *painter, int percent, const QString &text)
{
    auto symbols = findDiaSymbols(text);
    const QFontMetrics metrics = painter->fontMetrics();
    int pictureHeight = 0;
    int textHeight = 0;
    int i = 0;
    while (i < text.size()) {
        if (const OstrelSymbolPos *symbol = symbolAt(symbols, i)) {
            pictureHeight = qMax(pictureHeight, percent * pictureSize(symbol->symbolIndex).height() / 100);
            i = symbol->position + pattern(symbol->symbolIndex).size();
            continue;
        }
        if (metrics.horizontalAdvance(text.at(i)) > textHeight)
            textHeight = metrics.height();
        ++i;
    }
    deleteSymbols(symbols);
    return qMax(pictureHeight, textHeight);
}

void OstrelDiaDrawSymbol::innerDrawText(QPainter *painter, Qt::Alignment, const QRect &rect, const QString &text)
{
    if (!text.isEmpty())
        painter->drawText(QRectF(rect), text, QTextOption());
}

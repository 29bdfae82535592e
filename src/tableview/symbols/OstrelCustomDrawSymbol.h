#pragma once

#include "kvdtableview_global.h"

#include <QRect>
#include <QString>

class QObject;
class QPainter;

// Draws a cell text whose engineering symbols no font supplies.
class KVDTABLEVIEW_EXPORT OstrelCustomDrawSymbol
{
public:
    explicit OstrelCustomDrawSymbol(QObject *parent = nullptr);
    virtual ~OstrelCustomDrawSymbol();

    virtual bool canHandle(const QString &text) = 0;
    // percent scales the symbols' pictures.
    virtual void drawText(QPainter *painter, int percent, const QString &text, Qt::Alignment alignment,
                          QRect &rect) = 0;

protected:
    OstrelCustomDrawSymbol(const OstrelCustomDrawSymbol &) = default;
    OstrelCustomDrawSymbol(OstrelCustomDrawSymbol &&) = default;
    OstrelCustomDrawSymbol &operator=(const OstrelCustomDrawSymbol &) = default;
    OstrelCustomDrawSymbol &operator=(OstrelCustomDrawSymbol &&) = default;
};

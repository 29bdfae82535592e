#pragma once

#include "VYNMicroFont.h"
#include "VYNXLSFormat.h"
#include "vyncommon_global.h"

#include <QColor>
#include <QString>

namespace libxl {
class IFormatT;
}

class VYNXLSRow;
class VYNXLSSheet;

// A cell address on a row object. The colours and font style are the caller's notes:
// they are not written to the book.
class VYNCOMMON_EXPORT VYNXLSCell
{
public:
    VYNXLSCell();
    VYNXLSCell(VYNXLSRow *row, int col);
    VYNXLSCell(const VYNXLSCell &other);
    VYNXLSCell(VYNXLSCell &&other) noexcept;
    VYNXLSCell &operator=(const VYNXLSCell &other);
    VYNXLSCell &operator=(VYNXLSCell &&other) noexcept;
    ~VYNXLSCell();

    bool isNull() const;
    int row() const;
    int col() const;
    int displayRow() const;
    VYNXLSRow *xlsRow() const;
    // An empty text is not written.
    void setValue(const QString &text);
    QString value() const;
    QString formula() const;
    void setFormula(const QString &formula);
    void setFormulaNum(const QString &formula, double value);
    VYNXLSFormat format() const;
    void setFormat(libxl::IFormatT *format);
    void setFontColor(const QColor &color);
    void setFillColor(const QColor &color);
    void setFontStyle(VYNMicroFont font);
    QColor getFontColor() const;
    QColor getFillColor() const;
    const VYNMicroFont &getFontStyle() const;
    bool isHasFontColor() const;
    bool isHasFillColor() const;
    bool isHasFontStyle() const;

private:
    VYNXLSSheet *sheet() const;

    VYNXLSRow *m_row = nullptr;
    int m_col = -1;
    bool m_hasFontColor = false;
    bool m_hasFillColor = false;
    bool m_hasFontStyle = false;
    QColor m_fontColor;
    QColor m_fillColor;
    VYNMicroFont m_fontStyle;
};

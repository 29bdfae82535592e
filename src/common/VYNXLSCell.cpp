#include "VYNXLSCell.h"

#include "VYNXLSRow.h"
#include "VYNXLSSheet.h"

VYNXLSCell::VYNXLSCell() = default;

VYNXLSCell::VYNXLSCell(VYNXLSRow *row, int col) : m_row(row), m_col(col)
{
}

VYNXLSCell::VYNXLSCell(const VYNXLSCell &other) = default;
VYNXLSCell::VYNXLSCell(VYNXLSCell &&other) noexcept = default;
VYNXLSCell &VYNXLSCell::operator=(const VYNXLSCell &other) = default;
VYNXLSCell &VYNXLSCell::operator=(VYNXLSCell &&other) noexcept = default;
VYNXLSCell::~VYNXLSCell() = default;

bool VYNXLSCell::isNull() const
{
    return !m_row || m_col < 0;
}

int VYNXLSCell::row() const
{
    return m_row ? m_row->row() : -1;
}

int VYNXLSCell::col() const
{
    return m_col;
}

int VYNXLSCell::displayRow() const
{
    return m_row ? m_row->displayRow() : 0;
}

VYNXLSRow *VYNXLSCell::xlsRow() const
{
    return m_row;
}

VYNXLSSheet *VYNXLSCell::sheet() const
{
    return isNull() ? nullptr : m_row->sheet();
}

void VYNXLSCell::setValue(const QString &text)
{
    if (!text.isEmpty() && sheet())
        sheet()->setValue(row(), m_col, text);
}

QString VYNXLSCell::value() const
{
    return sheet() ? sheet()->value(row(), m_col) : QString();
}

QString VYNXLSCell::formula() const
{
    return sheet() ? sheet()->formula(row(), m_col) : QString();
}

void VYNXLSCell::setFormula(const QString &formula)
{
    if (sheet())
        sheet()->setFormula(row(), m_col, formula);
}

void VYNXLSCell::setFormulaNum(const QString &formula, double value)
{
    if (sheet())
        sheet()->setFormulaNum(row(), m_col, formula, value);
}

VYNXLSFormat VYNXLSCell::format() const
{
    return sheet() ? sheet()->format(row(), m_col) : VYNXLSFormat();
}

void VYNXLSCell::setFormat(libxl::IFormatT *format)
{
    if (sheet())
        sheet()->setCellFormat(row(), m_col, format);
}

void VYNXLSCell::setFontColor(const QColor &color)
{
    m_fontColor = color;
    m_hasFontColor = true;
}

void VYNXLSCell::setFillColor(const QColor &color)
{
    m_fillColor = color;
    m_hasFillColor = true;
}

void VYNXLSCell::setFontStyle(VYNMicroFont font)
{
    m_fontStyle = font;
    m_hasFontStyle = true;
}

QColor VYNXLSCell::getFontColor() const
{
    return m_fontColor;
}

QColor VYNXLSCell::getFillColor() const
{
    return m_fillColor;
}

const VYNMicroFont &VYNXLSCell::getFontStyle() const
{
    return m_fontStyle;
}

bool VYNXLSCell::isHasFontColor() const
{
    return m_hasFontColor;
}

bool VYNXLSCell::isHasFillColor() const
{
    return m_hasFillColor;
}

bool VYNXLSCell::isHasFontStyle() const
{
    return m_hasFontStyle;
}

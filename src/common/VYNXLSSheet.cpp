#include "VYNXLSSheet.h"

#include "ISheetT.h"
#include "VYNXLSHeaders.h"
#include "VYNXLSRow.h"

VYNXLSSheet::VYNXLSSheet(VYNXLSReadWrite *book, libxl::ISheetT *sheet)
    : m_book(book), m_sheet(sheet), m_headers(new VYNXLSHeaders)
{
}

VYNXLSSheet::~VYNXLSSheet()
{
    clear();
    delete m_headers;
}

QString VYNXLSSheet::name() const
{
    return QString::fromWCharArray(m_sheet->name());
}

VYNXLSReadWrite *VYNXLSSheet::xlsReadWrite() const
{
    return m_book;
}

VYNXLSHeaders *VYNXLSSheet::headers() const
{
    return m_headers;
}

void VYNXLSSheet::writeHeaders()
{
    clear();
    doWriteHeaders();
}

void VYNXLSSheet::doWriteHeaders()
{
    const QRect all = m_headers->coords();
    if (all.isNull())
        return;
    for (int row = all.top(); row <= all.bottom(); ++row)
        insertRow(row, QStringLiteral("#HEADER_Flag_%1").arg(row));
    for (int i = 0; i < m_headers->count(); ++i)
        writeHeader(m_headers->headers(i));
}

void VYNXLSSheet::writeHeader(VYNXLSHeader *header)
{
    setCellInfo(header);
}

VYNXLSRow *VYNXLSSheet::appendRow(const QString &flag)
{
    const VYNXLSRow *last = lastRow();
    return insertRow(last ? last->row() + 1 : 0, flag);
}

VYNXLSRow *VYNXLSSheet::insertRow(int row, const QString &flag)
{
    if (VYNXLSRow *existing = m_rows.value(row))
        return existing;
    auto *created = new VYNXLSRow(this, row, flag);
    m_rows.insert(row, created);
    if (!flag.isEmpty())
        m_rowFlags.insert(flag, row);
    return created;
}

VYNXLSRow *VYNXLSSheet::rows(int row) const
{
    return m_rows.value(row);
}

VYNXLSRow *VYNXLSSheet::findRow(const QString &flag) const
{
    const auto it = m_rowFlags.constFind(flag);
    return it != m_rowFlags.constEnd() ? m_rows.value(*it) : nullptr;
}

VYNXLSCell VYNXLSSheet::cells(int row, int col) const
{
    VYNXLSRow *rowObject = rows(row);
    return rowObject ? VYNXLSCell(rowObject, col) : VYNXLSCell();
}

QString VYNXLSSheet::value(int row, int col) const
{
    const wchar_t *text = m_sheet->readStr(row, col);
    return text ? QString::fromWCharArray(text) : QString();
}

void VYNXLSSheet::setValue(int row, int col, const QString &text)
{
    m_sheet->writeStr(row, col, text.toStdWString().c_str());
}

QString VYNXLSSheet::formula(int row, int col) const
{
    const wchar_t *text = m_sheet->readFormula(row, col);
    return text ? QString::fromWCharArray(text) : QString();
}

void VYNXLSSheet::setFormula(int row, int col, const QString &formula)
{
    m_sheet->writeFormula(row, col, formula.toStdWString().c_str());
}

void VYNXLSSheet::setFormulaNum(int row, int col, const QString &formula, double value)
{
    m_sheet->writeFormulaNum(row, col, formula.toStdWString().c_str(), value);
}

double VYNXLSSheet::colWidth(int col) const
{
    return m_sheet->colWidth(col);
}

void VYNXLSSheet::setColWidth(int col, double width)
{
    m_sheet->setCol(col, col, width, nullptr, false);
}

double VYNXLSSheet::rowHeight(int row) const
{
    return m_sheet->rowHeight(row);
}

void VYNXLSSheet::setRowHeight(int row, double height)
{
    m_sheet->setRow(row, height, nullptr, false);
}

bool VYNXLSSheet::mergerCell(int firstRow, int lastRow, int firstCol, int lastCol)
{
    return m_sheet->setMerge(firstRow, lastRow, firstCol, lastCol);
}

bool VYNXLSSheet::mergerCell(const QRect &rect)
{
    if (rect.left() >= rect.right() && rect.top() >= rect.bottom())
        return false;
    return mergerCell(rect.top(), rect.bottom(), rect.left(), rect.right());
}

void VYNXLSSheet::setCellInfo(VYNXLSCellInfo *info)
{
    setValue(info->rect.top(), info->rect.left(), info->text);
    mergerCell(info->rect);
}

VYNXLSFormat VYNXLSSheet::format(int row, int col) const
{
    return checkRow(row) ? VYNXLSFormat(m_sheet->cellFormat(row, col)) : VYNXLSFormat();
}

void VYNXLSSheet::setCellFormat(int row, int col, libxl::IFormatT *format)
{
    m_sheet->setCellFormat(row, col, format);
}

void VYNXLSSheet::setProtect(bool protect)
{
    m_sheet->setProtect(protect, nullptr,
                        libxl::EnhancedProtection(libxl::PROT_SEL_UNLOCKED_CELLS | libxl::PROT_FORMAT_CELLS));
}

bool VYNXLSSheet::protect() const
{
    return m_sheet->protect();
}

void VYNXLSSheet::setSplit(int row, int col)
{
    m_sheet->split(row, col);
}

void VYNXLSSheet::clear()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_rowFlags.clear();
}

VYNXLSRow *VYNXLSSheet::lastRow() const
{
    return m_rows.isEmpty() ? nullptr : m_rows.last();
}

bool VYNXLSSheet::checkRow(int row) const
{
    return row > 0;
}

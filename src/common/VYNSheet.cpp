#include "VYNSheet.h"

#include "IBookT.h"
#include "ISheetT.h"
#include "VYNCell.h"
#include "VYNExcel.h"

#include <QStringList>

VYNSheet::VYNSheet(VYNExcel *excel, const QString &name) : m_excel(excel), m_sheet(nullptr)
{
    libxl::IBookT *book = m_excel ? m_excel->item() : nullptr;
    if (!book)
        return;
    m_sheet = book->addSheet(name.toStdWString().c_str());
    if (!m_sheet)
        return;
    m_sheet->setPrintGridlines(true);
    m_sheet->clear(0, 0xFFFFF, 0, 0x3FFF);
}

VYNSheet::~VYNSheet()
{
    clear(-1);
    libxl::ISheetT *sheet = item();
    if (!sheet)
        return;
    libxl::IBookT *book = m_excel->item();
    for (int i = 0; i < book->sheetCount(); ++i) {
        if (book->getSheet(i) == sheet) {
            book->delSheet(i);
            break;
        }
    }
}

QString VYNSheet::name()
{
    libxl::ISheetT *sheet = item();
    return sheet ? wchar_t2QString(sheet->name()) : QString();
}

VYNNotifyMode VYNSheet::notifyMode()
{
    return m_notifyMode;
}

void VYNSheet::setNotifyMode(const VYNNotifyMode &mode)
{
    m_notifyMode = mode;
}

VYNCell *VYNSheet::newCell(int row, int column, VYNExcelCellAtt att, bool ownFormat)
{
    return new VYNCell(this, row, column, att, ownFormat);
}

bool VYNSheet::append(VYNCell *cell)
{
    if (!cell || cells(cell->row(), cell->column()))
        return false;
    rows(cell->row()).cells.append(cell);
    return true;
}

void VYNSheet::remove(int row, int column)
{
    auto it = m_rows.find(row);
    if (it == m_rows.end())
        return;
    for (int i = 0; i < it->cells.size(); ++i) {
        VYNCell *cell = it->cells.at(i);
        if (cell->column() == column) {
            it->cells.removeAt(i);
            cell->clear();
            delete cell;
            return;
        }
    }
}

void VYNSheet::clear(int row)
{
    if (row == -1) {
        const QList<int> indexes = m_rows.keys();
        for (auto it = indexes.crbegin(); it != indexes.crend(); ++it)
            clear(*it);
        return;
    }
    auto it = m_rows.find(row);
    if (it == m_rows.end())
        return;
    const QList<VYNCell *> cells = it->cells;
    it->cells.clear();
    it->level = -1;
    qDeleteAll(cells);
}

VYNCell *VYNSheet::cells(const QString &id)
{
    const QStringList parts = id.split(QLatin1Char(','));
    return parts.size() == 2 ? cells(parts.at(0).toInt(), parts.at(1).toInt()) : nullptr;
}

VYNCell *VYNSheet::cells(int row, int column)
{
    for (VYNCell *cell : rows(row).cells) {
        if (cell->column() == column)
            return cell;
    }
    return nullptr;
}

void VYNSheet::newRows(int first, int last)
{
    for (int index = first; index <= last; ++index) {
        if (!m_rows.contains(index)) {
            VYNExcelRow row;
            row.row = index;
            m_rows.insert(index, row);
        }
    }
}

bool VYNSheet::setRowHeight(int row, double height)
{
    libxl::ISheetT *sheet = item();
    return sheet && sheet->setRow(row, height, nullptr, false);
}

VYNExcelRow &VYNSheet::rows(int index)
{
    newRows(index, index);
    return m_rows[index];
}

int VYNSheet::count()
{
    return m_rows.size();
}

bool VYNSheet::groupRows(int first, int last, bool collapsed)
{
    libxl::ISheetT *sheet = item();
    return sheet && sheet->groupRows(first, last, collapsed);
}

bool VYNSheet::groupCols(int first, int last, bool collapsed)
{
    libxl::ISheetT *sheet = item();
    return sheet && sheet->groupCols(first, last, collapsed);
}

bool VYNSheet::merge(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    libxl::ISheetT *sheet = item();
    return sheet && sheet->setMerge(firstRow, lastRow, firstColumn, lastColumn);
}

VYNExcel *VYNSheet::excel()
{
    return m_excel;
}

libxl::ISheetT *VYNSheet::item()
{
    // After close the book, and with it the sheet, is gone.
    return m_excel && m_excel->item() ? m_sheet : nullptr;
}

void VYNSheet::setNotifyEvent(VYNRowNotifyEvent event)
{
    m_notifyEvent = event;
}

bool VYNSheet::hideCols(QList<int> columns)
{
    libxl::ISheetT *sheet = item();
    if (!sheet)
        return false;
    for (int column : columns)
        sheet->setColHidden(column, true);
    return true;
}

libxl::IFormatT *VYNSheet::addFormat()
{
    return item() ? m_excel->addFormat() : nullptr;
}

libxl::IFontT *VYNSheet::addFont()
{
    return item() ? m_excel->addFont() : nullptr;
}

void VYNSheet::setCellFormat(int row, int column, libxl::IFormatT *format)
{
    libxl::ISheetT *sheet = item();
    if (sheet && format)
        sheet->setCellFormat(row, column, format);
}

void VYNSheet::notify(VYNExcelRow row, int value, VYNRowNotification kind)
{
    if (m_notifyEvent)
        m_notifyEvent(this, row, value, row, kind);
    const VYNExcelRow *found = nullptr;
    if (m_notifyMode == NotifyUpper) {
        for (int index = row.row - 1; index >= 0 && !found; --index) {
            const VYNExcelRow &other = rows(index);
            if (other.level > row.level)
                found = &other;
        }
    } else if (m_notifyMode == NotifyLower) {
        for (int index = row.row + 1; index < count() && !found; ++index) {
            const VYNExcelRow &other = rows(index);
            if (other.level > row.level)
                found = &other;
        }
    }
    if (found && m_notifyEvent)
        m_notifyEvent(this, row, value, *found, 2);
}

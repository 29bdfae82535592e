#include "VYNCell.h"

#include "IBookT.h"
#include "IFormatT.h"
#include "ISheetT.h"
#include "VYNExcel.h"
#include "VYNSheet.h"

namespace {

libxl::IBookT *bookOf(VYNSheet *sheet)
{
    return sheet && sheet->item() ? sheet->excel()->item() : nullptr;
}

} // namespace

VYNCell::VYNCell(VYNSheet *sheet, int row, int column, VYNExcelCellAtt, bool ownFormat)
    : m_sheet(sheet), m_id(QStringLiteral("%0,%1").arg(row).arg(column)), m_column(column), m_row(row)
{
    libxl::IBookT *book = bookOf(m_sheet);
    if (!ownFormat || !book)
        return;
    m_format = book->addFormat();
    m_font = book->addFont();
    m_format->setFont(m_font);
    m_sheet->item()->setCellFormat(m_row, m_column, m_format);
}

VYNCell::~VYNCell()
{
    clear();
}

QString VYNCell::id()
{
    return m_id;
}

QString VYNCell::code()
{
    QString letters;
    int n = m_column + 1;
    while (n > 0) {
        int q = n / 26;
        const int r = n % 26;
        if (r != 0) {
            letters.prepend(QChar(64 + r));
        } else if (q != 0) {
            letters.prepend(QLatin1Char('Z'));
            --q;
        }
        n = q;
    }
    return QStringLiteral("%0%1").arg(letters).arg(m_row + 1);
}

VYNSheet *VYNCell::sheet()
{
    return m_sheet;
}

int VYNCell::row()
{
    return m_row;
}

int VYNCell::column()
{
    return m_column;
}

libxl::IFontT *VYNCell::font()
{
    return bookOf(m_sheet) ? m_font : nullptr;
}

libxl::IFormatT *VYNCell::format()
{
    return bookOf(m_sheet) ? m_format : nullptr;
}

bool VYNCell::setWidth(double width)
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet && sheet->setCol(m_column, m_column, width, nullptr, false);
}

int VYNCell::colorPack(int red, int green, int blue)
{
    libxl::IBookT *book = bookOf(m_sheet);
    return book ? book->colorPack(red, green, blue) : 0;
}

void VYNCell::colorUnpack(int color, int *red, int *green, int *blue)
{
    if (libxl::IBookT *book = bookOf(m_sheet))
        book->colorUnpack(color, red, green, blue);
}

void VYNCell::link(QString &id)
{
    unlink(id);
    if (VYNCell *target = m_sheet ? m_sheet->cells(id) : nullptr) {
        m_links.insert(id, target);
        notify(target, CellLinked);
    }
}

void VYNCell::unlink(QString &id)
{
    if (VYNCell *target = m_links.take(id))
        notify(target, CellUnlinked);
}

void VYNCell::update()
{
    for (VYNCell *target : qAsConst(m_links))
        notify(target, CellUpdated);
}

void VYNCell::clear()
{
    m_links.clear();
    m_notifyEvent = nullptr;
}

bool VYNCell::asString(const QString &text)
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet && sheet->writeStr(m_row, m_column, text.toStdWString().c_str());
}

QString VYNCell::asString()
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet ? wchar_t2QString(sheet->readStr(m_row, m_column)) : QString();
}

bool VYNCell::asDouble(double value)
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet && sheet->writeNum(m_row, m_column, value);
}

double VYNCell::asDouble()
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet ? sheet->readNum(m_row, m_column) : 0.0;
}

QString VYNCell::asFormula()
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet ? wchar_t2QString(sheet->readFormula(m_row, m_column)) : QString();
}

bool VYNCell::asFormula(const QString &formula)
{
    libxl::ISheetT *sheet = m_sheet ? m_sheet->item() : nullptr;
    return sheet && sheet->writeFormula(m_row, m_column, formula.toStdWString().c_str());
}

VYNCellNotifyEvent VYNCell::notifyEvent()
{
    return m_notifyEvent;
}

void VYNCell::setNotifyEvent(VYNCellNotifyEvent event)
{
    m_notifyEvent = event;
}

void VYNCell::setFormat(libxl::IFormatT *format)
{
    if (m_sheet)
        m_sheet->setCellFormat(m_row, m_column, format);
}

void VYNCell::notify(VYNCell *target, VYNCellNotification kind)
{
    if (target->m_notifyEvent)
        target->m_notifyEvent(m_sheet, this, target, kind);
}

#include "KVDXlsDataSource.h"

#include "KVDXlsDataSourcePrivate.h"
#include "KVDXlsWorkbook.h"
#include "KVDXlsWorkbookPrivate.h"
#include "kvdxls.h"
#include "kvdxlsformat.h"

#include "IBookT.h"
#include "IFontT.h"
#include "IFormatT.h"
#include "ISheetT.h"

#include <QColor>
#include <QDateTime>
#include <QFont>

#include <string>

namespace {

QString text(const wchar_t *value)
{
    return value ? QString::fromWCharArray(value) : QString();
}

} // namespace

KVDXlsDataSource::KVDXlsDataSource(IKVDXlsWorkbook *workbook, int sheetIndex)
    : d(std::make_unique<KVDXlsDataSourcePrivate>())
{
    d->workbook = dynamic_cast<KVDXlsWorkbook *>(workbook);
    if (d->workbook) {
        d->workbook->AddRef();
        d->sheet = d->workbook->sheet(sheetIndex);
    }
}

KVDXlsDataSource::~KVDXlsDataSource()
{
    if (d->workbook)
        d->workbook->Release();
}

bool KVDXlsDataSource::setSheetIndex(int index)
{
    d->sheet = d->workbook ? d->workbook->sheet(index) : nullptr;
    return d->sheet != nullptr;
}

int KVDXlsDataSource::rowCount()
{
    return d->sheet ? d->sheet->lastRow() : 0;
}

int KVDXlsDataSource::columnCount()
{
    return d->sheet ? d->sheet->lastCol() : 0;
}

int KVDXlsDataSource::rowHeight(int row)
{
    if (!d->sheet || d->sheet->rowHidden(row))
        return 0;
    return int(d->sheet->rowHeight(row) * 96 / 72);
}

int KVDXlsDataSource::columnWidth(int column)
{
    if (!d->sheet || d->sheet->colHidden(column))
        return 0;
    return int(digitWidthToPixel(d->sheet->colWidth(column), d->workbook->maxDigitWidth()));
}

QString KVDXlsDataSource::sheetName()
{
    return d->sheet ? text(d->sheet->name()) : QString();
}

QVariant KVDXlsDataSource::displayData(int row, int column)
{
    if (!d->sheet)
        return QVariant();
    switch (d->sheet->cellType(row, column)) {
    case libxl::CELLTYPE_EMPTY:
    case libxl::CELLTYPE_BLANK:
        return QString();
    case libxl::CELLTYPE_STRING:
        return text(d->sheet->readStr(row, column));
    case libxl::CELLTYPE_BOOLEAN:
        return d->sheet->readBool(row, column);
    case libxl::CELLTYPE_NUMBER:
        break;
    default:
        return QVariant();
    }
    const double value = d->sheet->readNum(row, column);
    libxl::IFormatT *format = d->sheet->cellFormat(row, column);
    if (!format)
        return value;
    libxl::IBookT *book = d->workbook->d->book;
    QString formatText = text(book->customNumFormat(format->numFormat()));
    if (formatText.isEmpty())
        formatText = kvdxlsformat::builtInFormatText(format->numFormat());
    if (formatText.isEmpty())
        return value;
    if (d->sheet->isDate(row, column)) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
        book->dateUnpack(value, &year, &month, &day, &hour, &minute, &second, &msec);
        return kvdxlsformat::formatDateTimeText(QDate(year, month, day), QTime(hour, minute, second, msec),
                                                formatText);
    }
    return kvdxlsformat::formatNumberText(value, formatText);
}

QVariant KVDXlsDataSource::cellValue(int row, int column, int cellType)
{
    if (!d->sheet || row < 0 || column < 0)
        return QVariant();
    switch (cellType) {
    case libxl::CELLTYPE_NUMBER:
        return d->sheet->readNum(row, column);
    case libxl::CELLTYPE_STRING:
        return text(d->sheet->readStr(row, column));
    case libxl::CELLTYPE_BOOLEAN:
        return d->sheet->readBool(row, column);
    default:
        return QVariant();
    }
}

QVariant KVDXlsDataSource::styleData(int row, int column, int role)
{
    libxl::IFormatT *format = d->sheet ? d->sheet->cellFormat(row, column) : nullptr;
    if (!format)
        return QVariant();
    libxl::IFontT *font = format->font();
    switch (role) {
    case Qt::FontRole: {
        if (!font)
            return QVariant();
        QFont result(text(font->name()), font->size());
        result.setItalic(font->italic());
        result.setStrikeOut(font->strikeOut());
        result.setWeight(font->bold() ? 75 : 50);
        result.setUnderline(font->underline() != libxl::UNDERLINE_NONE);
        return result;
    }
    case Qt::TextAlignmentRole:
        return int(XLSAlignmentToQtAlignment(format->alignH(), format->alignV()));
    case Qt::BackgroundRole: {
        const int color = format->patternForegroundColor();
        libxl::IBookT *colorBook = d->workbook->d->colorBook;
        if (color <= 63 && color != -1 && colorBook) {
            int red = 0, green = 0, blue = 0;
            colorBook->colorUnpack(color, &red, &green, &blue);
            return QColor(red, green, blue);
        }
        return QColor(255, 255, 255);
    }
    case Qt::ForegroundRole: {
        if (!font)
            return QVariant();
        int color = font->color();
        if (color == -1)
            color = libxl::COLOR_BLACK;
        libxl::IBookT *colorBook = d->workbook->d->colorBook;
        if (color > 63 || !colorBook)
            return QVariant();
        int red = 0, green = 0, blue = 0;
        colorBook->colorUnpack(color, &red, &green, &blue);
        return QColor(red, green, blue);
    }
    default:
        return QVariant();
    }
}

QVariant KVDXlsDataSource::editData(int row, int column)
{
    if (d->sheet && d->sheet->isFormula(row, column))
        return QString(QLatin1Char('=') + text(d->sheet->readFormula(row, column)));
    return displayData(row, column);
}

bool KVDXlsDataSource::setCellData(int row, int column, const QVariant &value)
{
    if (!d->sheet)
        return false;
    switch (value.userType()) {
    case QMetaType::QString: {
        const QString string = value.toString();
        if (!string.isNull() && string.startsWith(QLatin1Char('=')))
        {
            d->sheet->writeFormula(row, column, string.mid(1).toStdWString().c_str());
            return true;
        }
        d->sheet->writeStr(row, column, string.toStdWString().c_str());
        return true;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        d->sheet->writeNum(row, column, value.toDouble());
        return true;
    case QMetaType::UnknownType:
        d->sheet->writeStr(row, column, L"");
        return true;
    case QMetaType::Bool:
        d->sheet->writeBool(row, column, value.toBool());
        return true;
    default:
        return false;
    }
}

QVariant KVDXlsDataSource::comment(int row, int column)
{
    return d->sheet ? text(d->sheet->readComment(row, column)) : QVariant();
}

QRect KVDXlsDataSource::mergedRange(int row, int column)
{
    if (!d->sheet)
        return QRect();
    int rowFirst = 0, rowLast = 0, colFirst = 0, colLast = 0;
    if (!d->sheet->getMerge(row, column, &rowFirst, &rowLast, &colFirst, &colLast))
        return QRect(column, row, 1, 1);
    return QRect(QPoint(colFirst, rowFirst), QPoint(colLast, rowLast));
}

QString KVDXlsDataSource::columnName(int column)
{
    if (!d->sheet || column < 0)
        return QString();
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

bool KVDXlsDataSource::setColumnWidth(int first, int last, double width)
{
    return d->sheet && d->sheet->setCol(first, last, width, nullptr, false);
}

bool KVDXlsDataSource::setRowHeight(int row, double height)
{
    return d->sheet && d->sheet->setRow(row, height, nullptr, false);
}

int KVDXlsDataSource::cellType(int row, int column)
{
    if (!d->sheet || row < 0 || column < 0)
        return 0;
    const int type = d->sheet->cellType(row, column);
    return type >= 1 && type <= 5 ? type : 0;
}

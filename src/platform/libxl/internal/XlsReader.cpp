#include "XlsReader.h"

#include "XlBook.h"
#include "XlFormat.h"
#include "XlSheet.h"
#include "xlvalues.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

namespace libxl {

namespace {

// Built-in formats that mark the dates, date-times and times the reader meets.
const int kDateFormat = 14;
const int kTimeFormat = 21;
const int kDateTimeFormat = 22;

class Handle
{
public:
    ~Handle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void *m_handle = nullptr;
};

} // namespace

bool XlsReader::read(const QString &fileName, XlBook *book, std::string *error)
{
    Handle xls;
    if (freexl_open(QFile::encodeName(fileName).constData(), &xls.m_handle) != FREEXL_OK) {
        *error = "not a binary .xls file";
        return false;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.m_handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        *error = "the workbook has no sheet";
        return false;
    }
    XlFormat *formats[3] = {nullptr, nullptr, nullptr};
    const int formatIndexes[3] = {kDateFormat, kTimeFormat, kDateTimeFormat};
    for (int i = 0; i < 3; ++i) {
        formats[i] = static_cast<XlFormat *>(book->addFormat());
        formats[i]->setNumFormat(formatIndexes[i]);
    }
    for (unsigned short index = 0; index < sheets; ++index) {
        const char *name = nullptr;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_get_worksheet_name(xls.m_handle, index, &name) != FREEXL_OK
            || freexl_select_active_worksheet(xls.m_handle, index) != FREEXL_OK
            || freexl_worksheet_dimensions(xls.m_handle, &rows, &cols) != FREEXL_OK) {
            *error = "damaged sheet";
            return false;
        }
        XlSheet *sheet = book->appendSheet(QString::fromUtf8(name).toStdWString());
        sheet->setDefaultRowHeight(12.75);
        for (unsigned int row = 0; row < rows && row < unsigned(XlSheet::kMaxRows); ++row) {
            for (unsigned short col = 0; col < cols; ++col) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(xls.m_handle, row, col, &value) != FREEXL_OK) {
                    *error = "damaged cell";
                    return false;
                }
                if (value.type == FREEXL_CELL_NULL)
                    continue;
                XlCell *cell = sheet->cellForWrite(int(row), int(col));
                cell->format = book->formatAt(0);
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell->type = CELLTYPE_NUMBER;
                    cell->number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell->type = CELLTYPE_NUMBER;
                    cell->number = value.value.double_value;
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    // The reader hands dates over as text; they go back to serial numbers.
                    const QString text = QString::fromUtf8(value.value.text_value);
                    QDate date;
                    QTime time(0, 0);
                    int kind = 0;
                    if (value.type == FREEXL_CELL_DATE) {
                        date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
                    } else if (value.type == FREEXL_CELL_TIME) {
                        time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
                        kind = 1;
                    } else {
                        const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                        date = when.date();
                        time = when.time();
                        kind = 2;
                    }
                    cell->type = CELLTYPE_NUMBER;
                    cell->number = xlvalues::packSerial(date.year(), date.month(), date.day(), time.hour(),
                                                        time.minute(), time.second(), false);
                    cell->format = formats[kind];
                    break;
                }
                default:
                    cell->type = CELLTYPE_STRING;
                    cell->text = QString::fromUtf8(value.value.text_value).toStdWString();
                    break;
                }
            }
        }
    }
    return true;
}

} // namespace libxl

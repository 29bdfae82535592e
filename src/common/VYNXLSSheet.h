#pragma once

#include "VYNXLSCell.h"
#include "VYNXLSFormat.h"
#include "vyncommon_global.h"

#include <QMap>
#include <QRect>
#include <QString>

namespace libxl {
class IFormatT;
class ISheetT;
} // namespace libxl

class VYNXLSHeaders;
class VYNXLSReadWrite;
class VYNXLSRow;
struct VYNXLSCellInfo;
struct VYNXLSHeader;

// A sheet of a VYNXLSReadWrite book with its row objects and header block.
class VYNCOMMON_EXPORT VYNXLSSheet
{
public:
    VYNXLSSheet(VYNXLSReadWrite *book, libxl::ISheetT *sheet);
    ~VYNXLSSheet();

    QString name() const;
    VYNXLSReadWrite *xlsReadWrite() const;
    VYNXLSHeaders *headers() const;
    // Drops every row object, then writes the header block with a flagged row per header row.
    void writeHeaders();
    VYNXLSRow *appendRow(const QString &flag);
    // An existing row object at that index is returned as it is.
    VYNXLSRow *insertRow(int row, const QString &flag);
    VYNXLSRow *rows(int row) const;
    VYNXLSRow *findRow(const QString &flag) const;
    VYNXLSCell cells(int row, int col) const;
    QString value(int row, int col) const;
    void setValue(int row, int col, const QString &text);
    QString formula(int row, int col) const;
    void setFormula(int row, int col, const QString &formula);
    void setFormulaNum(int row, int col, const QString &formula, double value);
    double colWidth(int col) const;
    void setColWidth(int col, double width);
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    bool mergerCell(int firstRow, int lastRow, int firstCol, int lastCol);
    // False for a single cell.
    bool mergerCell(const QRect &rect);
    void setCellInfo(VYNXLSCellInfo *info);
    // The null format on row 0.
    VYNXLSFormat format(int row, int col) const;
    void setCellFormat(int row, int col, libxl::IFormatT *format);
    // Unlocked cells stay selectable and cells formattable.
    void setProtect(bool protect);
    bool protect() const;
    void setSplit(int row, int col);

private:
    Q_DISABLE_COPY(VYNXLSSheet)

    void clear();
    void doWriteHeaders();
    void writeHeader(VYNXLSHeader *header);
    VYNXLSRow *lastRow() const;
    bool checkRow(int row) const;

    VYNXLSReadWrite *m_book;
    libxl::ISheetT *m_sheet;
    QMap<int, VYNXLSRow *> m_rows;
    QMap<QString, int> m_rowFlags;
    VYNXLSHeaders *m_headers;
};

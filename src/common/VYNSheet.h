#pragma once

#include "IVYNExcelStrUnit.h"
#include "VYNExcelCellAtt.h"
#include "VYNExcelRow.h"
#include "VYNExcelTypes.h"
#include "vyncommon_global.h"

#include <QList>
#include <QMap>
#include <QString>

namespace libxl {
class IFontT;
class IFormatT;
class ISheetT;
} // namespace libxl

class VYNCell;
class VYNExcel;

// One sheet of a VYNExcel book and an index of the cells created through it. Without
// a book (after close) or a sheet of its own (a refused name) every operation on the
// workbook does nothing.
class VYNCOMMON_EXPORT VYNSheet : public IVYNExcelStrUnit
{
public:
    VYNSheet(VYNExcel *excel, const QString &name);
    ~VYNSheet() override;

    virtual QString name();
    virtual VYNNotifyMode notifyMode();
    virtual void setNotifyMode(const VYNNotifyMode &mode);
    // Not stored until append.
    virtual VYNCell *newCell(int row, int column, VYNExcelCellAtt att, bool ownFormat);
    // False when a cell is stored at that position already; the caller then keeps the cell.
    virtual bool append(VYNCell *cell);
    virtual void remove(int row, int column);
    // -1 clears every row.
    virtual void clear(int row);
    virtual VYNCell *cells(const QString &id);
    virtual VYNCell *cells(int row, int column);
    virtual void newRows(int first, int last);
    virtual bool setRowHeight(int row, double height);
    virtual VYNExcelRow &rows(int index);
    virtual int count();
    virtual bool groupRows(int first, int last, bool collapsed);
    virtual bool groupCols(int first, int last, bool collapsed);
    virtual bool merge(int firstRow, int lastRow, int firstColumn, int lastColumn);
    virtual VYNExcel *excel();
    virtual libxl::ISheetT *item();
    virtual void setNotifyEvent(VYNRowNotifyEvent event);
    virtual bool hideCols(QList<int> columns);
    virtual libxl::IFormatT *addFormat();
    virtual libxl::IFontT *addFont();
    virtual void setCellFormat(int row, int column, libxl::IFormatT *format);

protected:
    void notify(VYNExcelRow row, int value, VYNRowNotification kind);

private:
    Q_DISABLE_COPY(VYNSheet)

    VYNExcel *m_excel;
    libxl::ISheetT *m_sheet;
    QMap<int, VYNExcelRow> m_rows;
    VYNNotifyMode m_notifyMode = NotifyNone;
    VYNRowNotifyEvent m_notifyEvent = nullptr;
};

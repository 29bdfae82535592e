#pragma once

#include "kvdtableview_global.h"

#include <QRect>
#include <QString>
#include <QVariant>

// The cells of one sheet of a workbook in the form a grid shows them; rows and
// columns count from 0.
class KVDTABLEVIEW_EXPORT IKVDDataSource
{
public:
    virtual ~IKVDDataSource() = default;

    virtual bool setSheetIndex(int index) = 0;
    virtual int rowCount() = 0;
    virtual int columnCount() = 0;
    virtual int rowHeight(int row) = 0;
    virtual int columnWidth(int column) = 0;
    virtual QString sheetName() = 0;
    virtual QVariant displayData(int row, int column) = 0;
    virtual QVariant cellValue(int row, int column, int cellType) = 0;
    virtual QVariant styleData(int row, int column, int role) = 0;
    virtual QVariant editData(int row, int column) = 0;
    virtual bool setCellData(int row, int column, const QVariant &value) = 0;
    virtual QVariant comment(int row, int column) = 0;
    // x column and y row of the merged range holding the cell.
    virtual QRect mergedRange(int row, int column) = 0;
    virtual QString columnName(int column) = 0;
    virtual bool setColumnWidth(int first, int last, double width) = 0;
    virtual bool setRowHeight(int row, double height) = 0;
    virtual int cellType(int row, int column) = 0;
};

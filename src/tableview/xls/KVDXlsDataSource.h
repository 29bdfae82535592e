#pragma once

#include "kvdtableview_global.h"

#include "IKVDDataSource.h"

#include <memory>

class IKVDXlsWorkbook;
class KVDXlsDataSourcePrivate;

// One sheet of a KVDXlsWorkbook; holds a reference to the workbook while it lives.
class KVDTABLEVIEW_EXPORT KVDXlsDataSource : public IKVDDataSource
{
public:
    KVDXlsDataSource(IKVDXlsWorkbook *workbook, int sheetIndex);
    ~KVDXlsDataSource() override;
    KVDXlsDataSource(const KVDXlsDataSource &) = delete;
    KVDXlsDataSource &operator=(const KVDXlsDataSource &) = delete;

    bool setSheetIndex(int index) override;
    int rowCount() override;
    int columnCount() override;
    int rowHeight(int row) override;
    int columnWidth(int column) override;
    QString sheetName() override;
    QVariant displayData(int row, int column) override;
    QVariant cellValue(int row, int column, int cellType) override;
    QVariant styleData(int row, int column, int role) override;
    QVariant editData(int row, int column) override;
    bool setCellData(int row, int column, const QVariant &value) override;
    QVariant comment(int row, int column) override;
    QRect mergedRange(int row, int column) override;
    QString columnName(int column) override;
    bool setColumnWidth(int first, int last, double width) override;
    bool setRowHeight(int row, double height) override;
    int cellType(int row, int column) override;

private:
    std::unique_ptr<KVDXlsDataSourcePrivate> d;
};

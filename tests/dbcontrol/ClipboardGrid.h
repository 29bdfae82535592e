#pragma once

#include "VYNAbstractTableView.h"
#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNRecord.h"
#include "KVDItemSelectionModel.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"
#include "vynschemanames.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace cliptest {

// A record grid over a flat model that maps records and rows, as the concrete grids do.
class RecordGrid : public VYNAbstractTableView
{
public:
    explicit RecordGrid(VYNDataSourceModel *records) : m_records(records) { setModel(records); }

    int getRowByRecord(std::shared_ptr<IVYNRecord> record) override
    {
        if (!record)
            return -1;
        VYNCustomTreeNode *node = m_records->getItemByRecID(record->id());
        return node ? m_records->nodeToIndex(node, 0).row() : -1;
    }
    std::shared_ptr<IVYNRecord> getRecordAtRow(int row) override
    {
        return m_records->getMasterRecord(m_records->index(row, 0));
    }
    std::shared_ptr<IVYNRecord> getCurrentRecord() override { return getRecordAtRow(getCurrentRow()); }
    QString getColFieldName(int column) override { return m_records->getFieldName(column); }
    QList<std::shared_ptr<IVYNRecord>> getSelectedRecords(bool, VYNSortType) override
    {
        QList<int> rows;
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            if (!rows.contains(index.row()))
                rows.append(index.row());
        }
        std::sort(rows.begin(), rows.end());
        QList<std::shared_ptr<IVYNRecord>> result;
        for (int row : rows)
            result.append(getRecordAtRow(row));
        return result;
    }
    bool canCopyCellDetails() override { return detailsCopyable; }

    void selectCells(int top, int left, int bottom, int right)
    {
        setCurrentIndex(model()->index(top, left));
        selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
                                 QItemSelectionModel::ClearAndSelect);
    }
    void selectWholeRows(int top, int bottom) { selectCells(top, 0, bottom, model()->columnCount() - 1); }

    bool detailsCopyable = false;

private:
    VYNDataSourceModel *m_records;
};

// Bill items "r0".."r<n-1>" of a fresh template project, shown by Code, Description and Qty.
class BillItemGrid
{
public:
    explicit BillItemGrid(int count)
    {
        EXPECT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        items = db->findTable(vyntable::BillItem());
        for (int i = 0; i < count; ++i) {
            IVYNRecordPtr record = items->newRecord();
            record->setAsString(vynfield::BillItem::Code(), QStringLiteral("r%1").arg(i));
            EXPECT_TRUE(items->insertRecord(-1, record, false));
            records.append(record);
        }
        model.settings()->addColum(new VYNTableViewHeaderColumn(vynfield::BillItem::Code(), "Code", NormalCol),
                                   false);
        model.settings()->addColum(
            new VYNTableViewHeaderColumn(vynfield::BillItem::Description(), "Description", NormalCol), false);
        model.settings()->addColum(new VYNTableViewHeaderColumn(vynfield::BillItem::Qty(), "Quantity", NormalCol),
                                   false);
        model.setView(items->createView(), nullptr, false);
        grid.reset(new RecordGrid(&model));
        grid->resize(400, 300);
        grid->show();
    }
    ~BillItemGrid()
    {
        grid.reset();
        model.settings()->clear();
    }

    QString code(int row) const
    {
        const IVYNRecordPtr record = grid->getRecordAtRow(row);
        return record ? record->asString(vynfield::BillItem::Code()) : QString();
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    QList<IVYNRecordPtr> records;
    VYNDataSourceModel model;
    std::unique_ptr<RecordGrid> grid;
};

} // namespace cliptest

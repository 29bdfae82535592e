#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNTableViewHeaderColumn.h"
#include "VYNTotalRowModel.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include <QApplication>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The grids' data roles compute the totals; this one sums the quantities of
// the view's records in the quantity column, and doubles the sum in row 1.
class SumRole : public VYNDefaultItemDataRole
{
public:
    explicit SumRole(std::shared_ptr<IVYNTableView> view)
        : m_view(std::move(view))
    {
    }

    QVariant getTotalRowDisplayValue(int row, int, VYNTableViewHeaderColumn *header) override
    {
        ++asked;
        if (!header || header->getFieldName() != QLatin1String("Qty"))
            return QVariant();
        double sum = 0;
        for (int i = 0; i < m_view->recordsCount(); ++i)
            sum += m_view->getRecord(i)->asDouble(QStringLiteral("Qty"));
        return sum * (row + 1);
    }
    QVariant getTotalRowFontValue(int, int, VYNTableViewHeaderColumn *) override { return QFont("Arial"); }
    QVariant getTotalRowBackGroundValue(int, int, VYNTableViewHeaderColumn *) override { return QColor(Qt::yellow); }
    QVariant getTotalRowForeGroundValue(int, int, VYNTableViewHeaderColumn *) override { return QColor(Qt::red); }
    QVariant getTotalRowMergeID(const QModelIndex &index) override { return index.column() < 2 ? 1 : 2; }

    int asked = 0;

private:
    std::shared_ptr<IVYNTableView> m_view;
};

// Bill items of a fresh project with a quantity column and a total row model over them.
class TotalRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        items = db->findTable(QStringLiteral("BillItem"));
        ASSERT_NE(items, nullptr);
        source.settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        source.settings()->addColum(new VYNTableViewHeaderColumn("Qty", "Quantity", NormalCol), false);
        source.settings()->addColum(new VYNTableViewHeaderColumn("Description", "Description", NormalCol), false);
        add("a", 2.5);
        add("b", 4);
        view = items->createView();
        source.setView(view, nullptr, false);
        role.reset(new SumRole(view));
        totals.reset(new VYNTotalRowModel(&source, role.get()));
    }

    void TearDown() override
    {
        totals.reset();
        source.settings()->clear();
        qApp->setProperty("blockUpLevelCalculate", QVariant());
    }

    IVYNRecordPtr add(const QString &code, double qty)
    {
        IVYNRecordPtr record = items->newRecord();
        record->setAsString("Code", code);
        record->setAsDouble("Qty", qty);
        EXPECT_TRUE(items->insertRecord(-1, record, false));
        return record;
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    VYNDataSourceModel source;
    std::shared_ptr<IVYNTableView> view;
    std::unique_ptr<SumRole> role;
    std::unique_ptr<VYNTotalRowModel> totals;
};

} // namespace

TEST_F(TotalRows, CellsComeFromTheDataRole)
{
    EXPECT_EQ(totals->rowCount(), 1);
    EXPECT_EQ(totals->columnCount(), 3);
    EXPECT_EQ(totals->rowCount(totals->index(0, 0)), 0);
    EXPECT_FALSE(totals->parent(totals->index(0, 1)).isValid());
    EXPECT_FALSE(totals->index(-1, 0).isValid());

    const QModelIndex qty = totals->index(0, 1);
    EXPECT_DOUBLE_EQ(qty.data().toDouble(), 6.5);
    EXPECT_FALSE(totals->index(0, 0).data().isValid());
    EXPECT_EQ(qty.data(Qt::FontRole).value<QFont>().family(), QStringLiteral("Arial"));
    EXPECT_EQ(qty.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(qty.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(totals->index(0, 2).data(268).toInt(), 2);
    EXPECT_FALSE(qty.data(Qt::EditRole).isValid());
    EXPECT_EQ(totals->flags(qty), Qt::NoItemFlags);

    // Without a data role nothing answers.
    totals->registerItemDataRole(nullptr);
    for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole), 268})
        EXPECT_FALSE(qty.data(role).isValid()) << role;
}

TEST_F(TotalRows, RowCountAndNumberingAfterTheRecords)
{
    totals->setRowCount(2);
    EXPECT_EQ(totals->rowCount(), 2);
    EXPECT_DOUBLE_EQ(totals->index(1, 1).data().toDouble(), 13.0);
    const int records = view->recordsCount();
    EXPECT_EQ(totals->headerData(0, Qt::Vertical).toInt(), records + 1);
    EXPECT_EQ(totals->headerData(1, Qt::Vertical).toInt(), records + 2);
    EXPECT_FALSE(totals->headerData(1, Qt::Horizontal).isValid());
    totals->setRowCount(0);
    EXPECT_EQ(totals->rowCount(), 0);
}

TEST_F(TotalRows, SourceChangesResetTheTotals)
{
    QSignalSpy resets(totals.get(), &QAbstractItemModel::modelReset);
    QSignalSpy layouts(totals.get(), &QAbstractItemModel::layoutChanged);

    IVYNRecordPtr record = add("c", 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_DOUBLE_EQ(totals->index(0, 1).data().toDouble(), 7.5);

    record->setAsDouble("Qty", 3);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_DOUBLE_EQ(totals->index(0, 1).data().toDouble(), 9.5);

    // A bulk change blocks the data refresh but not the row refresh.
    qApp->setProperty("blockUpLevelCalculate", true);
    record->setAsDouble("Qty", 10);
    EXPECT_EQ(resets.count(), 2);
    add("d", 1);
    EXPECT_EQ(resets.count(), 3);
    qApp->setProperty("blockUpLevelCalculate", false);
    record->setAsDouble("Qty", 11);
    EXPECT_EQ(resets.count(), 4);

    totals->onDisplayDataChange();
    EXPECT_EQ(resets.count(), 5);
}

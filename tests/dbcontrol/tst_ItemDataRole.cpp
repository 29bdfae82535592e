#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes nothing itself yet claims the edit, and asks for no log.
class RefusingRole : public VYNDefaultItemDataRole
{
public:
    bool setData(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &, bool &handled, bool &,
                 IVYNSQLiteModel **) override
    {
        handled = true;
        ++asked;
        return false;
    }
    void logCommand(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &, bool &, bool &,
                    IVYNSQLiteModel *) override
    {
        ++logs;
    }
    int asked = 0;
    int logs = 0;
};

class ItemDataRole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        IVYNTable *items = db->findTable(QStringLiteral("BillItem"));
        ASSERT_NE(items, nullptr);
        record = items->newRecord();
        record->setAsString("Code", "A1");
        record->setAsVariant("Qty", 2.5);
        ASSERT_TRUE(items->insertRecord(-1, record, false));
        model.settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        model.settings()->addColum(new VYNTableViewHeaderColumn("Qty", "Quantity", NormalCol), false);
        view = items->createView();
        model.setView(view, nullptr, false);
    }

    void TearDown() override
    {
        model.registerItemDataRole(nullptr);
        model.settings()->clear();
    }

    QAbstractItemModel *item() { return &model; }
    QModelIndex cell(int column) { return model.nodeToIndex(model.getItemByRec(record), column); }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNRecordPtr record;
    std::shared_ptr<IVYNTableView> view;
    VYNDataSourceModel model;
};

} // namespace

TEST_F(ItemDataRole, TheDefaultRoleLeavesEveryCellValueAsTheModelMadeIt)
{
    const int roles[] = {Qt::DisplayRole, Qt::EditRole, Qt::BackgroundRole, 519, 270};
    QList<QVariant> bare;
    for (int column : {0, 1})
        for (int role : roles)
            bare << cell(column).data(role);
    const QVariant bareIcon = item()->headerData(0, Qt::Horizontal, Qt::DecorationRole);

    VYNDefaultItemDataRole role;
    model.registerItemDataRole(&role);
    int i = 0;
    for (int column : {0, 1}) {
        for (int r : roles) {
            SCOPED_TRACE(r);
            EXPECT_EQ(cell(column).data(r), bare[i++]);
        }
    }
    EXPECT_EQ(cell(0).data().toString(), "A1");
    EXPECT_FALSE(bareIcon.isValid());
    EXPECT_FALSE(item()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_EQ(item()->headerData(0, Qt::Horizontal, 28).toInt(), int(Qt::AlignBottom | Qt::AlignRight));

    // A copy behaves as the original.
    VYNDefaultItemDataRole copy(role);
    EXPECT_EQ(copy.getVertHeaderIconAlignment(0, nullptr), Qt::AlignCenter);
    EXPECT_FALSE(copy.getTotalRowMergeID(cell(0)).isValid());
}

TEST_F(ItemDataRole, GetModelAnswersOnlyForDataSourceModels)
{
    VYNDefaultItemDataRole role;
    QStandardItemModel other(1, 1);
    EXPECT_EQ(role.getModel(QModelIndex()), nullptr);
    EXPECT_EQ(role.getModel(other.index(0, 0)), nullptr);
    EXPECT_EQ(role.getModel(cell(1)), &model);
}

TEST_F(ItemDataRole, AClaimedEditWritesNothingAndLogsNothing)
{
    RefusingRole role;
    model.registerItemDataRole(&role);
    EXPECT_TRUE(item()->setData(cell(0), "B2", Qt::EditRole));
    EXPECT_EQ(role.asked, 1);
    EXPECT_EQ(role.logs, 0);
    EXPECT_EQ(record->asString("Code"), "A1");

    // An unchanged value never reaches the role.
    EXPECT_TRUE(item()->setData(cell(0), "A1", Qt::EditRole));
    EXPECT_EQ(role.asked, 1);
}

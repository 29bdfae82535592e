#include "VYNCrossDataSourceModelSettings.h"
#include "VYNTableViewHeaderColumn.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

VYNTableViewHeaderColumn *expandColumn(int key, const QString &table = QStringLiteral("BEExpandColumnDetail"))
{
    return new VYNTableViewHeaderColumn("Description", "Cell", "BEExpandColumn", key, table, "BillItemID",
                                        "ExpandColumnID", "Value", "GridGroup", 3, ExpandCol);
}

} // namespace

TEST(HeaderColumn, OnlyNamesAndCopies)
{
    VYNTableViewHeaderColumn normal("Code", "Code", NormalCol);
    VYNTableViewHeaderColumn virtualCol("Code", "Other", VirtualCol);
    EXPECT_EQ(normal.getOnlyName(), virtualCol.getOnlyName());

    std::unique_ptr<VYNTableViewHeaderColumn> expand(expandColumn(12));
    EXPECT_EQ(expand->getOnlyName(), "BEExpandColumnDetail_12_Value");
    EXPECT_TRUE(VYNTableViewHeaderColumn::isExpandcolOnlyName(expand->getOnlyName()));
    EXPECT_FALSE(VYNTableViewHeaderColumn::isExpandcolOnlyName("beexpandcolumndetail_12_Value"));
    VYNTableViewHeaderColumn bare("Description", "Cell", ExpandCol);
    EXPECT_EQ(bare.getOnlyName(), "_-1_");

    expand->setAttachColumn(true);
    VYNTableViewHeaderColumn copy(*expand);
    copy.setDisplayName("Renamed");
    EXPECT_TRUE(copy.attachColumn());
    EXPECT_EQ(copy.getGroupID(), 3);
    EXPECT_EQ(expand->getDisplayName(), "Cell");
}

TEST(ModelSettings, ListOperationsAndSignals)
{
    VYNCrossDataSourceModelSettings settings;
    QSignalSpy inserted(&settings, &VYNDataSourceModelSettings::insertColumnSignal);
    QSignalSpy deleted(&settings, &VYNDataSourceModelSettings::deleteColumnSignal);
    QSignalSpy moved(&settings, &VYNDataSourceModelSettings::moveColumnSignal);

    auto *a = new VYNTableViewHeaderColumn("A", "a", NormalCol);
    auto *b = new VYNTableViewHeaderColumn("B", "b", VirtualCol);
    auto *c = expandColumn(5);
    settings.insertColum(-1, a, true);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).toInt(), 0);
    settings.insertColum(0, b, false);
    settings.addColum(c, false);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(settings.getColumn(0), b);
    EXPECT_EQ(settings.getColumn(-1), nullptr);
    EXPECT_EQ(settings.getColumn(3), nullptr);
    EXPECT_EQ(settings.getColumnType(3), -1);
    EXPECT_FALSE(settings.isExpandCol(3));
    EXPECT_TRUE(settings.isExpandCol(2));
    EXPECT_TRUE(settings.hasColType(VirtualCol));

    EXPECT_FALSE(settings.moveColumn(0, 3, false));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(settings.moveColumn(2, 0, false));
    EXPECT_EQ(settings.getColumn(0), c);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(2).toBool(), false);
    EXPECT_TRUE(settings.moveColumn(1, 1, true));
    EXPECT_EQ(moved.count(), 2);

    settings.deleteColumn(5);
    EXPECT_EQ(deleted.count(), 0);
    settings.deleteColumn(a);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 2);
    EXPECT_EQ(settings.getColumnCount(), 2);
    delete a;

    settings.clear();
    EXPECT_EQ(settings.size(), 0);
    EXPECT_EQ(deleted.count(), 1);
}

TEST(ModelSettings, LookupsByNameDiffer)
{
    VYNDataSourceModelSettings settings;
    settings.addColum(new VYNTableViewHeaderColumn("Qty", "first", NormalCol), false);
    settings.addColum(new VYNTableViewHeaderColumn("QTY", "second", NormalCol), false);
    EXPECT_EQ(settings.getColumnByName("QTY")->getDisplayName(), "second");
    EXPECT_EQ(settings.getColumnByName("qty"), nullptr);
    for (const char *name : {"Qty", "QTY", "qTy"})
        EXPECT_EQ(settings.getIndexByOnlyName(name), 1) << name;
    EXPECT_EQ(settings.getIndexByOnlyName("Rate"), -1);
    settings.clear();
}

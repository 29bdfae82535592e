#include "billelementfixture.h"

#include "IVYNBillItemColumnOrderDelegate.h"
#include "VYNFSSectionInfo.h"

#include <QCoreApplication>

using delegatetest::BillElementFixture;
using delegatetest::idsOf;

namespace {

class BillExpandColumns : public BillElementFixture
{
protected:
    IVYNRecordPtr column(const IVYNRecordPtr &bill, int type, const char *description)
    {
        return m_elements->insertExpandColumn(bill->id(), QString::fromUtf8(description), type, true);
    }

    // A column group holding the given columns, in this order.
    IVYNRecordPtr group(const IVYNRecordPtr &bill, const QString &caption, const IVYNRecordList &columns)
    {
        const IVYNRecordPtr group = m_elements->insertGridGroup(bill->id(), 0, caption);
        for (const IVYNRecordPtr &column : columns)
            m_elements->insertGridGroupDetail(group->id(), m_elements->getExpandColRefName(column, QString()), true);
        return group;
    }
};

} // namespace

TEST_F(BillExpandColumns, InsertsAndNamesColumns)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr qty = m_elements->insertExpandColumn(b->id(), "Q", 0, false);
    EXPECT_EQ(m_elements->insertExpandColumn(b->id(), "Q", 0, false), qty);
    EXPECT_NE(m_elements->insertExpandColumn(b->id(), "Q", 0, true), qty);
    EXPECT_EQ(qty->asString("FrontColumn"), "UpdateFrontColumn");
    EXPECT_TRUE(qty->isNull("Formula"));
    EXPECT_EQ(count("BillAmountUnits"), 1);
    const IVYNRecordPtr total = m_elements->insertExpandColumn(b->id(), "T", 1, false);
    const IVYNRecordList units = rows("BillAmountUnits", VYNSqlCondition("BEExpandColumnID", total->id()));
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units.first()->asInteger("BillID", true), b->id());
    EXPECT_EQ(units.first()->asString("UnitsExpr"), "1");
    EXPECT_FALSE(units.first()->asBool("Used"));

    const QString qtyBase = QString::fromUtf8("工程量");
    column(b, 0, "工程量1");
    column(b, 0, "工程量3");
    EXPECT_EQ(m_elements->newExpandColumnDescription(b->id(), 0), qtyBase + "2");
    const QString contractor = QString::fromUtf8("工程量扩展列(承包商)");
    EXPECT_EQ(m_elements->newExpandColumnDescription(b->id(), 8), contractor);
    m_elements->insertExpandColumn(b->id(), contractor, 8, false);
    EXPECT_EQ(m_elements->newExpandColumnDescription(b->id(), 8), contractor + "1");
    EXPECT_EQ(m_elements->newGridGroupDescription(b->id()), QString::fromUtf8("扩展列组1"));

    // Reference names are the same for every type, contractor columns included.
    for (int type = 0; type <= 9; ++type) {
        const IVYNRecordPtr c = column(b, type, "any");
        EXPECT_EQ(m_elements->getExpandColRefName(c, QString()), m_elements->getExpandColFieldName(c)) << type;
        EXPECT_EQ(m_elements->getExpandColByRefName(m_elements->getExpandColFieldName(c)), c) << type;
    }
    const IVYNRecordPtr rate = column(b, 2, "R");
    EXPECT_EQ(m_elements->getExpandColRefName(rate, QString()), QStringLiteral("BERateExpandColumnDetail_%1_Rate").arg(rate->id()));
    EXPECT_EQ(m_elements->getValueExpandColRefName(7), "BEExpandColumnDetail_7_Value");
    for (const char *name : {"BEExpandColumnDetail_x_Value", "BEExpandColumnDetail", "a_1_b_c"})
        EXPECT_FALSE(m_elements->getExpandColByRefName(name)) << name;
    EXPECT_EQ(m_elements->getExpandColTypeByDetailTable("berateexpandcolumndetail"), 2);
    EXPECT_EQ(m_elements->getExpandColTypeByDetailTable("BECustomExpandColumnDetail"), 3);
    EXPECT_EQ(m_elements->getExpandColTypeByDetailTable("Other"), -1);
    EXPECT_EQ(m_elements->getExpandColumnType(99999), -1);
}

TEST_F(BillExpandColumns, QuantityAndTotalPairs)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordList first = m_elements->insertQtyAmountExpandColumns(b->id(), "House A");
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first.at(1)->asString("Formula"),
              QStringLiteral("[MarkupRate]*[BEExpandColumnDetail_%1_Value]").arg(first.at(0)->id()));
    EXPECT_EQ(first.at(0)->asString("Description"), QString::fromUtf8("工程量1"));
    EXPECT_TRUE(m_elements->isQtyAmountGroup(first.at(2)->id()));
    const IVYNRecordList second = m_elements->insertQtyAmountExpandColumns(b->id(), "House A");
    EXPECT_EQ(second.at(2), first.at(2));
    EXPECT_EQ(m_elements->getGridGroupDetails(first.at(2)).size(), 4);
    EXPECT_FALSE(m_elements->isQtyAmountGroup(first.at(2)->id()));

    // Prime cost and provisional sums bills get no formula; contract projects use ContractRate.
    const IVYNRecordPtr sums = bill(3);
    EXPECT_TRUE(m_elements->insertQtyAmountExpandColumns(sums->id(), "S").at(1)->isNull("Formula"));
    m_delegates->projectInfoRecord()->setAsInteger("ProjectType", 5);
    EXPECT_TRUE(m_elements->insertQtyAmountExpandColumns(b->id(), "C").at(1)->asString("Formula").startsWith("[ContractRate]*"));
}

TEST_F(BillExpandColumns, FindsTheColumnsOfABillOrOfTheProject)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr q1 = column(b, 0, "q1");
    const IVYNRecordPtr t1 = column(b, 1, "t1");
    const IVYNRecordPtr r1 = column(b, 2, "r1");
    const IVYNRecordPtr c1 = column(b, 3, "c1");
    const IVYNRecordPtr k1 = column(b, 8, "k1");
    const IVYNRecordPtr sub = m_elements->insertSubConExpandColumn(4);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->asInteger("BillElementID", true), m_root->id());
    EXPECT_FALSE(m_elements->insertSubConExpandColumn(1));
    EXPECT_EQ(m_elements->getSubConExpandColumns(), IVYNRecordList{sub});

    EXPECT_EQ(m_elements->getExpandColumns(p, 4), IVYNRecordList{sub});
    EXPECT_EQ(m_elements->getExpandColumns(p->id(), 0), IVYNRecordList{q1});
    const IVYNRecordPtr q2 = column(b, 0, "q2");
    EXPECT_EQ(m_elements->getExpandColumns(e, 0), (IVYNRecordList{q1, q2}));
    EXPECT_TRUE(m_elements->hasExpandColumns(p->id(), 2));
    EXPECT_EQ(m_elements->getExpandColumnCount(b->id(), 0), 2);
    // Columns kept on the root follow inserts as well.
    const IVYNRecordPtr sub2 = m_elements->insertSubConExpandColumn(5);
    EXPECT_EQ(m_elements->getExpandColumns(m_root, 5), IVYNRecordList{sub2});

    EXPECT_EQ(m_elements->getAllExpandColumns(p, false), (IVYNRecordList{q1, q2, r1, t1, c1, k1}));
    const IVYNRecordPtr kept = m_elements->columnOrderDelegate()->insertColumn(b->id(), m_elements->getExpandColFieldName(t1), -1);
    ASSERT_TRUE(kept);
    m_elements->columnOrderDelegate()->insertColumn(b->id(), m_elements->getExpandColFieldName(q2), -1);
    EXPECT_EQ(m_elements->getAllExpandColumns(p, true), (IVYNRecordList{t1, q2}));

    const IVYNBillElementDelegate::VYNExpandColumnData data = m_elements->getExpandColumnData(e, {0, 3, 8});
    EXPECT_EQ(data.quantityColumns, (IVYNRecordList{q1, q2}));
    EXPECT_EQ(data.customColumns, IVYNRecordList{c1});
    EXPECT_EQ(data.otherColumns, IVYNRecordList{k1});
    EXPECT_TRUE(data.totalColumns.isEmpty());

    IVYNRecordList bills{b};
    IVYNRecordList blocked;
    EXPECT_FALSE(m_elements->takeBillsBlockedByRateFormula({r1}, bills, blocked));
    EXPECT_EQ(bills, IVYNRecordList{b});
}

TEST_F(BillExpandColumns, ARateFormulaHoldsBackBillsWithPricedItemsAtAnyDepth)
{
    struct Case
    {
        const char *what;
        int parentType; // -1: the item hangs on the page row
        int itemType;
        bool priced;
        bool blocked;
    };
    const Case cases[] = {
        {"priced bill item on a page", -1, 1, true, true},
        {"unpriced bill item", -1, 1, false, false},
        {"priced sub-item under an unpriced bill item", 1, 1, true, true},
        {"rate on a heading", -1, 0, true, false},
    };
    const IVYNRecordPtr source = bill();
    const IVYNRecordPtr rate = column(source, 2, "r");
    rate->setAsString("Formula", "1");
    IVYNRecordList bills;
    IVYNRecordList expectedBlocked;
    for (const Case &c : cases) {
        const IVYNRecordPtr b = bill();
        const IVYNRecordPtr p = page(element(b));
        IVYNRecordPtr parent = m_elements->getHeadBillItem(p);
        if (c.parentType >= 0)
            parent = addRow("BillItem", {{"BillElementID", p->id()}, {"ItemType", c.parentType}, {"ItemPID", parent->id()}});
        const IVYNRecordPtr item =
            addRow("BillItem", {{"BillElementID", p->id()}, {"ItemType", c.itemType}, {"ItemPID", parent->id()}});
        if (c.priced)
            item->setAsDouble("Rate", 12.5);
        bills.append(b);
        if (c.blocked)
            expectedBlocked.append(b);
    }
    const IVYNRecordList all = bills;

    IVYNRecordList blocked;
    EXPECT_TRUE(m_elements->takeBillsBlockedByRateFormula({rate}, bills, blocked));
    EXPECT_EQ(idsOf(blocked), idsOf(expectedBlocked));
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(bills.contains(all.at(i)), !cases[i].blocked) << cases[i].what;
}

TEST_F(BillExpandColumns, RemovingAColumnRestoresTheBatchSwitchAndPassesLinksOn)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr gone = column(b, 1, "gone");
    const IVYNRecordPtr other = column(b, 1, "other");
    const IVYNRecordPtr master = addRow("BillItemSummary", {{"ItemType", 104}, {"ExpandColumnID", gone->id()}});
    addRow("BillItemSummary", {{"ItemType", 104}, {"MasterItemID", master->id()}, {"ExpandColumnID", other->id()}});
    addRow("BillItemSummary", {{"ItemType", 104}, {"MasterItemID", master->id()}, {"ExpandColumnID", gone->id()}});

    for (bool before : {true, false}) {
        qApp->setProperty("BatchExpandColumn", before);
        m_elements->removeExpandColumn(before ? column(b, 0, "x")->id() : gone->id());
        EXPECT_EQ(qApp->property("BatchExpandColumn").toBool(), before);
    }
    EXPECT_FALSE(m_elements->getExpandColumn(gone->id()));
    // The detail that took the column is gone; the master took over the next link's column.
    EXPECT_EQ(master->asInteger("ExpandColumnID", true), other->id());
    EXPECT_EQ(count("BillItemSummary"), 2);
    EXPECT_EQ(rows("BillItemSummary", VYNSqlCondition("MasterItemID", master->id())).size(), 0);
}

TEST_F(BillExpandColumns, ColumnGroups)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr q = column(b, 0, "q");
    const IVYNRecordPtr t = column(b, 1, "t");
    const IVYNRecordPtr q2 = column(b, 0, "q2");
    const IVYNRecordPtr t2 = column(b, 1, "t2");
    const IVYNRecordPtr r = column(b, 2, "r");
    const IVYNRecordPtr reversed = group(b, "Reversed", {t, q});
    const IVYNRecordPtr three = group(b, "Three", {q2, t2, r});
    const IVYNRecordPtr twoQuantities = group(b, "", {q, q2});
    m_elements->insertGridGroupDetail(group(b, "Odd", {})->id(), "Description", false);

    const auto pairs = m_elements->getQtyAmountColumnPairs(b->id());
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.first().value(0), q);
    EXPECT_EQ(pairs.first().value(1), t);
    bool allGrouped = false;
    EXPECT_EQ(m_elements->getAmountExpandColumns(b->id(), allGrouped).size(), 2);
    EXPECT_TRUE(allGrouped);
    const IVYNRecordPtr b2 = bill();
    EXPECT_TRUE(m_elements->getAmountExpandColumns(b2->id(), allGrouped).isEmpty());
    EXPECT_TRUE(allGrouped);

    EXPECT_EQ(m_elements->getExpandColumnCaption(q), "Reversed");
    EXPECT_EQ(m_elements->getExpandColumnCaptionOf(q2), "Three");
    EXPECT_EQ(m_elements->getExpandColumnCaption(r), "r");
    EXPECT_TRUE(m_elements->getGridGroupDescriptionOfColumn(r).isEmpty());
    EXPECT_EQ(m_elements->getGridGroupOfColumn(m_elements->getExpandColRefName(t, QString())), reversed);
    EXPECT_TRUE(m_elements->isColumnInGridGroup("Description"));
    EXPECT_FALSE(m_elements->isColumnInGridGroup("Unit"));
    EXPECT_TRUE(m_elements->getGridGroupDetailsOfGroups({}).isEmpty());
    EXPECT_EQ(m_elements->getGridGroupDetailsOfGroups({reversed, three}).size(), 5);
    EXPECT_EQ(m_elements->getGridGroupsOfElement(b).size(), 4);

    // The description is set by the group's row position, not by its id.
    EXPECT_TRUE(m_elements->setGridGroupDescription(three->recno(), "Renamed"));
    EXPECT_EQ(three->asString("Description"), "Renamed");
    EXPECT_FALSE(m_elements->setGridGroupDescription(99, "x"));

    m_elements->moveGridGroupDetails(m_elements->getGridGroupDetails(twoQuantities), three);
    EXPECT_EQ(m_elements->getGridGroupDetailsByGroupId(three->id()).size(), 5);
    EXPECT_TRUE(m_elements->removeGridGroup(three->id()));
    EXPECT_EQ(m_elements->getGridGroupDetailsByGroupId(three->id()).size(), 5);
    m_elements->clearGridGroupDetails(three->id());
    EXPECT_TRUE(m_elements->getGridGroupDetailsByGroupId(three->id()).isEmpty());
    EXPECT_FALSE(m_elements->removeGridGroupDetail(99999));
}

TEST_F(BillExpandColumns, OrdersGroupsByTheBillsColumnOrder)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordList a = m_elements->insertQtyAmountExpandColumns(b->id(), "A");
    const IVYNRecordList c = m_elements->insertQtyAmountExpandColumns(b->id(), "C");
    QList<QMap<int, IVYNRecordPtr>> groups{{{0, a.at(0)}, {1, a.at(1)}}, {{0, c.at(0)}, {1, c.at(1)}}};
    IVYNBillItemColumnOrderDelegate *order = m_elements->columnOrderDelegate();
    order->insertColumn(b->id(), m_elements->getExpandColFieldName(c.at(1)), -1);
    const auto unchanged = groups;
    m_elements->orderExpandColGroupsByBQ(b->id(), groups);
    EXPECT_EQ(groups, unchanged);
    order->insertColumn(b->id(), m_elements->getExpandColFieldName(a.at(1)), -1);
    m_elements->orderExpandColGroupsByBQ(b->id(), groups);
    EXPECT_EQ(groups.first().value(1), c.at(1));
}

TEST_F(BillExpandColumns, FinalSummarySections)
{
    const IVYNRecordPtr single = bill();
    m_elements->insertQtyAmountExpandColumns(single->id(), "Only");
    const IVYNRecordPtr two = bill();
    const IVYNRecordPtr three = bill();
    EXPECT_EQ(m_elements->getSectionColumns().size(), 1);
    const auto sections = m_elements->getFSSections(false);
    ASSERT_EQ(sections.size(), 3);
    EXPECT_FALSE(sections.first()->group);
    EXPECT_TRUE(sections.first()->sectionName.isEmpty());

    // Two bills with a group of the same caption give one section name with two keys.
    for (const IVYNRecordPtr &b : {two, three}) {
        m_elements->insertQtyAmountExpandColumns(b->id(), "House A");
        m_elements->insertQtyAmountExpandColumns(b->id(), QStringLiteral("House %1").arg(b->id()));
    }
    const auto summary = m_elements->getSectionColumns();
    EXPECT_EQ(summary.size(), 4);
    EXPECT_FALSE(summary.last().value(1));
    QStringList *keys = m_elements->getFSSectionKeys("House A");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->size(), 2);
    EXPECT_TRUE(keys->first().startsWith(QString::number(two->id()) + "_"));
    EXPECT_FALSE(m_elements->getFSSectionKeys("Nothing"));

    // A saved name is applied when it names a current group; saving twice keeps one row.
    auto current = m_elements->getFSSections(true);
    m_elements->setFSSectionNameOfBill(single->id(), QStringLiteral("House A"));
    m_elements->setFSSectionNameOfColumn(QStringLiteral("House %1").arg(three->id()), QStringLiteral("House A"));
    m_elements->setFSSectionNameOfColumn(QStringLiteral("House %1").arg(two->id()), QString());
    m_elements->saveFSSections(current);
    m_elements->saveFSSections(m_elements->getFSSections(false));
    EXPECT_EQ(count("SectionSummaryRelation"), 1);
    const auto reloaded = m_elements->getFSSections(true);
    EXPECT_EQ(reloaded.first()->sectionName, "House A");
    int merged = 0;
    for (const auto &section : reloaded)
        merged += section->sectionName == "House A" ? 1 : 0;
    EXPECT_EQ(merged, 4);

    // A saved name that is no current group's caption is ignored.
    table("SectionSummaryRelation")->firstRecord()->setAsString(
        "Section", QStringLiteral("[{\"BillElementID\":%1,\"ItemID\":-1,\"ColumnName\":\"\",\"SectionName\":\"Gone\"}]")
                       .arg(single->id()));
    EXPECT_TRUE(m_elements->getFSSections(true).first()->sectionName.isEmpty());
    table("SectionSummaryRelation")->firstRecord()->setAsString("Section", "not json");
    EXPECT_EQ(m_elements->getFSSections(true).size(), 5);
}

TEST_F(BillExpandColumns, BillColumnOrders)
{
    IVYNBillItemColumnOrderDelegate *order = m_elements->columnOrderDelegate();
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    EXPECT_EQ(order->columnNames(b->id()), QStringList{"PrintToReport"});
    // The defaults of both scenes: 29 for other projects, 33 for contracts.
    EXPECT_EQ(order->defaultColumnNames().size(), 1 + 29 + 33);
    const IVYNRecordPtr sub = m_elements->insertSubConExpandColumn(5);
    EXPECT_TRUE(order->initColumnOrder(b));
    QStringList names = order->columnNames(b);
    EXPECT_EQ(names.size(), 31);
    EXPECT_EQ(names.last(), m_elements->getExpandColFieldName(sub));

    // An existing column is moved, never inserted twice.
    EXPECT_FALSE(order->insertColumn(b->id(), "Qty", 0));
    EXPECT_EQ(order->columnRecords(b).first()->asString("ColumnName"), "Qty");
    const IVYNRecordList records = order->columnRecords(b->id());
    struct Case
    {
        int from;
        int target;
        bool after;
        int expected;
    };
    const Case cases[] = {{2, 5, true, 5}, {2, 5, false, 4}, {5, 2, true, 3}, {5, 2, false, 2}};
    for (const Case &c : cases) {
        const IVYNRecordList current = order->columnRecords(b->id());
        const IVYNRecordPtr moved = current.at(c.from);
        EXPECT_TRUE(order->moveColumn(moved, current.at(c.target), c.after));
        EXPECT_EQ(moved->recno() - current.first()->recno(), c.expected) << c.from << c.target << c.after;
    }
    EXPECT_FALSE(order->moveColumn(b, 0, 70, false));
    EXPECT_TRUE(order->removeColumn(e, "Unit"));
    EXPECT_FALSE(order->columnNames(b).contains("Unit"));
    EXPECT_EQ(order->resetColumnOrder(e).size(), 30);

    // Copying maps an expand column to the target's column of the same description.
    const IVYNRecordPtr target = bill();
    const IVYNRecordPtr mine = column(b, 0, "Shared");
    const IVYNRecordPtr theirs = column(target, 0, "Shared");
    const IVYNRecordPtr lonely = column(b, 0, "Lonely");
    order->insertColumn(b->id(), m_elements->getExpandColFieldName(mine), -1);
    order->insertColumn(b->id(), m_elements->getExpandColFieldName(lonely), -1);
    const IVYNRecordList copied = order->copyColumnOrder(e, target);
    EXPECT_EQ(copied.size(), 32);
    names = order->columnNames(target);
    EXPECT_TRUE(names.contains(m_elements->getExpandColFieldName(theirs)));
    EXPECT_TRUE(names.contains(m_elements->getExpandColFieldName(lonely)));
    EXPECT_FALSE(names.contains(m_elements->getExpandColFieldName(mine)));
    EXPECT_TRUE(order->clearColumnOrder(target));
    EXPECT_TRUE(order->columnRecords(target).isEmpty());
    Q_UNUSED(records)
}

TEST_F(BillExpandColumns, ContractBillsTakeTheContractDefaults)
{
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectType"), 5);
    IVYNBillItemColumnOrderDelegate *order = m_elements->columnOrderDelegate();
    const IVYNRecordPtr b = bill();
    ASSERT_TRUE(order->clearColumnOrder(b));
    ASSERT_TRUE(order->initColumnOrder(b));
    const QStringList names = order->columnNames(b);
    ASSERT_EQ(names.size(), 1 + 33);
    EXPECT_EQ(names.mid(1, 4), (QStringList{"ItemType", "PageNo", "SN", "Description"}));
    EXPECT_TRUE(names.contains("ContractRate"));
    EXPECT_TRUE(names.contains("ContractAmount"));
    EXPECT_EQ(names.last(), "Remark");
    EXPECT_EQ(order->resetColumnOrder(element(b)).size(), 33);
}

#include "subcontractfixture.h"

#include "IVYNBillElementDelegate.h"

using subcontracttest::SubContractFixture;
using subcontracttest::ids;

namespace {

class SubContractRates : public SubContractFixture
{
protected:
    void SetUp() override
    {
        SubContractFixture::SetUp();
        if (HasFatalFailure())
            return;
        active = group(QStringLiteral("Active"));
        other = group(QStringLiteral("Other"));
        ASSERT_TRUE(sub->setActiveSCGroup(active));
        activeProject = project(active);
        otherProject = project(other);
        billItem = item(1, pageRow, "Beam");
        ASSERT_TRUE(items->setFieldValue(billItem->findField(QStringLiteral("Qty")), QStringLiteral("10")));
    }

    IVYNRecordPtr line(const IVYNRecordPtr &owner, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        IVYNRecordPtr row = addRow("SubconRateDetail", {{"BillItemID", owner->id()}});
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        return row;
    }

    IVYNBillItemDelegate::VYNBillItemFieldData cell(const IVYNRecordPtr &row, const char *field, bool expand = false)
    {
        IVYNBillItemDelegate::VYNBillItemFieldData data;
        data.record = row;
        data.fieldName = QString::fromLatin1(field);
        // A grid column that the row's table lacks has no field.
        data.field = row->hasField(data.fieldName) ? row->findField(data.fieldName) : IVYNFieldPtr();
        data.isExpandColumn = expand;
        return data;
    }

    IVYNRecordPtr active, other, activeProject, otherProject, billItem;
};

} // namespace

TEST_F(SubContractRates, ARateReferencedFromSubcontractLinesShowsTheirNetRates)
{
    // Factor 2 on a subcontract rate of 10 counts 20.
    line(billItem, {{"SCRate", 10.0}, {"Factor", 2.0}});
    billItem->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    billItem->setIsNull(QStringLiteral("Rate"));
    EXPECT_DOUBLE_EQ(items->plainValue(cell(billItem, "Rate")).toDouble(), 20.0);
    EXPECT_EQ(items->displayValue(cell(billItem, "Rate")), QVariant(QStringLiteral("20.00")));
    EXPECT_DOUBLE_EQ(billItem->asDouble(QStringLiteral("Rate")), 20.0);

    // A typed factor resets the rate, so the new total shows at once.
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, activeProject));
    const IVYNRecordPtr scItem = sub->getSCItem(activeProject->id(), billItem->id());
    const IVYNRecordPtr own = sub->getOrCreateSubconRateDetail(scItem);
    ASSERT_TRUE(own);
    EXPECT_EQ(sub->getOrCreateSubconRateDetail(scItem), own);
    own->setAsDouble(QStringLiteral("SCRate"), 4.0);
    bool ok = false;
    sub->setSubconRateExpr(own, QStringLiteral("Factor"), QStringLiteral("1.5"), ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(billItem->asDouble(QStringLiteral("Rate")), 26.0);
    EXPECT_DOUBLE_EQ(sub->getTotalNetRate(billItem), 26.0);

    // Without an active group no line counts.
    table("ProjectInfo")->firstRecord()->setIsNull(QStringLiteral("ActiveSCGroupID"));
    EXPECT_DOUBLE_EQ(sub->getTotalNetRate(billItem), 0.0);
    EXPECT_TRUE(sub->getActiveSubconRateDetails(billItem).isEmpty());
}

TEST_F(SubContractRates, OnlyLinesOfTheActiveGroupAndLinesOfEveryGroupCount)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, activeProject));
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, otherProject));
    const IVYNRecordPtr mine = sub->getSCItem(activeProject->id(), billItem->id());
    const IVYNRecordPtr theirs = sub->getSCItem(otherProject->id(), billItem->id());
    const IVYNRecordPtr everywhere = line(billItem, {{"NetRate", 5.0}, {"NetAmount", 50.0}});
    const IVYNRecordPtr ofActive =
        line(billItem, {{"SCItemID", mine->id()}, {"SCRate", 12.0}, {"SCAmount", 120.0}, {"Factor", 0.5}});
    line(billItem, {{"SCItemID", theirs->id()}, {"NetRate", 100.0}, {"NetAmount", 1000.0}});
    const IVYNRecordPtr gone = line(billItem, {{"SCItemID", 99999}, {"NetRate", 7.0}});

    EXPECT_EQ(ids(sub->getActiveSubconRateDetails(billItem)), (QList<int>{everywhere->id(), ofActive->id()}));
    EXPECT_DOUBLE_EQ(sub->getTotalNetRate(billItem), 11.0);
    EXPECT_DOUBLE_EQ(sub->getTotalNetAmount(billItem), 110.0);
    EXPECT_EQ(sub->getSubconRateDetailsByBillItemId(billItem->id()).size(), 4);
    EXPECT_EQ(sub->getSubconRateDetailBySCItemId(theirs->id())->asDouble(QStringLiteral("NetRate")), 100.0);

    // Removing an assignment keeps its lines, which then no longer count.
    ASSERT_TRUE(sub->removeSCItemById(mine->id()));
    EXPECT_EQ(ids(sub->getActiveSubconRateDetails(billItem)), QList<int>{everywhere->id()});
    EXPECT_EQ(sub->getSubconRateDetailsByBillItemId(billItem->id()).size(), 4);
    EXPECT_TRUE(gone);
}

TEST_F(SubContractRates, AFactorAndANetRateExcludeEachOther)
{
    const IVYNRecordPtr detail = line(billItem, {{"SCRate", 12.0}, {"SCAmount", 30.0}, {"Factor", 0.5},
                                                  {"NetRate", 99.0}, {"NetAmount", 1.0}});
    EXPECT_DOUBLE_EQ(sub->getNetRate(detail), 6.0);
    EXPECT_DOUBLE_EQ(sub->getNetAmount(detail), 15.0);
    EXPECT_EQ(sub->getNetRateValue(detail), QVariant(QStringLiteral("6")));

    bool ok = false;
    sub->setSubconRateExpr(detail, QStringLiteral("NetRate"), QStringLiteral("3+4"), ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(detail->isNull(QStringLiteral("Factor")));
    EXPECT_TRUE(detail->isNull(QStringLiteral("FactorExpr")));
    EXPECT_DOUBLE_EQ(sub->getNetRate(detail), 7.0);
    EXPECT_DOUBLE_EQ(sub->getNetAmount(detail), 1.0);
    EXPECT_EQ(sub->getNetRateValue(detail), QVariant(QStringLiteral("3+4")));

    // An empty factor is a factor of 0.
    sub->setSubconRateExpr(detail, QStringLiteral("Factor"), QString(), ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(detail->asDouble(QStringLiteral("Factor")), 0.0);
    EXPECT_FALSE(detail->isNull(QStringLiteral("Factor")));
    EXPECT_EQ(detail->asString(QStringLiteral("FactorExpr")), QString());
    EXPECT_TRUE(detail->isNull(QStringLiteral("NetRate")));
    EXPECT_TRUE(detail->isNull(QStringLiteral("NetRateExpr")));
    EXPECT_DOUBLE_EQ(sub->getNetRate(detail), 0.0);

    // A line without factor and expression shows its stored net rate.
    const IVYNRecordPtr plain = line(billItem, {{"NetRate", 8.5}});
    EXPECT_EQ(sub->getNetRateValue(plain), QVariant(8.5));
}

TEST_F(SubContractRates, ExpressionsThatFailChangeNothing)
{
    const IVYNRecordPtr detail = line(billItem, {{"NetRate", 4.0}, {"NetRateExpr", "4"}});
    struct Case {
        const char *field;
        const char *text;
    };
    for (const Case &c : {Case{"NetRate", "2+"}, Case{"Factor", "(1"}, Case{"NoSuchField", "1"}}) {
        bool ok = true;
        sub->setSubconRateExpr(detail, QLatin1String(c.field), QLatin1String(c.text), ok);
        EXPECT_FALSE(ok) << c.field << " " << c.text;
        EXPECT_DOUBLE_EQ(detail->asDouble(QStringLiteral("NetRate")), 4.0);
        EXPECT_EQ(detail->asString(QStringLiteral("NetRateExpr")), QStringLiteral("4"));
        EXPECT_TRUE(detail->isNull(QStringLiteral("Factor")));
    }
    bool ok = true;
    sub->setSubconRateExpr(IVYNRecordPtr(), QStringLiteral("NetRate"), QStringLiteral("1"), ok);
    EXPECT_FALSE(ok);

    struct Check {
        const char *field;
        const char *text;
        bool valid;
    };
    for (const Check &c : {Check{"Factor", "", true}, Check{"Factor", "2*(3+1)", true}, Check{"Factor", "2*", false},
                           Check{"NetRate", "=5", true}, Check{"NetRate", "abc", false},
                           Check{"Description", "abc", true}})
        EXPECT_EQ(sub->checkSubconRateExpr(QLatin1String(c.field), QLatin1String(c.text)), c.valid) << c.text;
}

TEST_F(SubContractRates, CopyingAndClearingRateLines)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, otherProject));
    const IVYNRecordPtr theirs = sub->getSCItem(otherProject->id(), billItem->id());
    const IVYNRecordPtr source = line(billItem, {{"Description", "Steel"}, {"SCRate", 3.0}, {"Factor", 2.0},
                                                  {"FactorExpr", "1+1"}, {"SCAmount", 30.0}, {"NetAmount", 9.0}});
    line(billItem, {{"SCItemID", theirs->id()}, {"NetRate", 100.0}});

    const IVYNRecordPtr target = item(1, pageRow, "Copy");
    const IVYNRecordPtr copy = sub->copySubconRateDetail(target, source, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->asInteger(QStringLiteral("BillItemID"), true), target->id());
    EXPECT_EQ(copy->asString(QStringLiteral("Description")), QStringLiteral("Steel"));
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("SCRate")), 3.0);
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("Factor")), 2.0);
    for (const char *field : {"SCItemID", "FactorExpr", "NetRate", "SCAmount", "NetAmount"})
        EXPECT_TRUE(copy->isNull(QLatin1String(field))) << field;
    EXPECT_FALSE(sub->copySubconRateDetail(IVYNRecordPtr(), source, true));

    // Only the lines that count in the active group are copied.
    const IVYNRecordPtr second = item(1, pageRow, "Second");
    sub->copySubconRateDetails(billItem, second, true);
    const IVYNRecordList copied = sub->getSubconRateDetailsByBillItemId(second->id());
    ASSERT_EQ(copied.size(), 1);
    EXPECT_DOUBLE_EQ(copied.first()->asDouble(QStringLiteral("SCAmount")), 30.0);
    EXPECT_DOUBLE_EQ(copied.first()->asDouble(QStringLiteral("NetAmount")), 9.0);

    // Clearing a rate with everything it came from takes every line of the item.
    EXPECT_TRUE(sub->hasSubconRateDetails(billItem));
    billItem->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    items->clearRateAndReferences(billItem);
    EXPECT_FALSE(sub->hasSubconRateDetails(billItem));
    EXPECT_TRUE(billItem->isNull(QStringLiteral("ReferenceStatus")));
    EXPECT_TRUE(sub->hasSubconRateDetails(second));
    sub->removeSubconRateDetails(second);
    EXPECT_FALSE(sub->hasSubconRateDetails(second));
}

TEST_F(SubContractRates, CopiedAmountOnlyItemsBringTheirSubcontractRates)
{
    const IVYNRecordPtr source = item(1, pageRow, "Lump sum");
    source->setAsInteger(QStringLiteral("RateType"), 2);
    line(source, {{"NetAmount", 40.0}});
    IVYNBillItemDelegate::VYNCopyItemRequest request;
    request.source = source;
    request.parent = pageRow;
    request.billElementID = page->id();
    const IVYNRecordPtr copy = items->copyItem(request);
    ASSERT_TRUE(copy);
    const IVYNRecordList lines = sub->getSubconRateDetailsByBillItemId(copy->id());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_DOUBLE_EQ(sub->getNetAmount(lines.first()), 40.0);
}

TEST_F(SubContractRates, TheAmountOfAnAssignmentIsValueTimesQuantityOrTheEnteredAmount)
{
    const IVYNRecordPtr lumpSum = item(1, pageRow, "Lump sum");
    lumpSum->setAsInteger(QStringLiteral("RateType"), 2);
    const IVYNRecordPtr heading = item(0, pageRow, "Heading");
    for (const IVYNRecordPtr &row : {billItem, lumpSum, heading})
        ASSERT_TRUE(sub->addBillItemToSCProject(row, activeProject));
    const IVYNRecordPtr priced = sub->getSCItem(activeProject->id(), billItem->id());
    const IVYNRecordPtr entered = sub->getSCItem(activeProject->id(), lumpSum->id());
    const IVYNRecordPtr noQty = sub->getSCItem(activeProject->id(), heading->id());

    EXPECT_TRUE(priced->dataIsNull(QStringLiteral("Amount")));
    priced->setAsDouble(QStringLiteral("Value"), 3.0);
    priced->recalcFieldData(QStringLiteral("Amount"));
    EXPECT_DOUBLE_EQ(priced->asDouble(QStringLiteral("Amount")), 30.0);
    EXPECT_EQ(sub->getSCFieldValue(priced->findField(QStringLiteral("Amount"))), QVariant(30.0));
    EXPECT_EQ(sub->getSCFieldValue(priced->findField(QStringLiteral("Value"))), QVariant(3.0));
    EXPECT_FALSE(sub->getSCFieldValue(priced->findField(QStringLiteral("SCName"))).isValid());
    // A stored amount wins over the calculated one.
    priced->setAsDouble(QStringLiteral("Amount"), 31.0);
    EXPECT_DOUBLE_EQ(priced->asDouble(QStringLiteral("Amount")), 31.0);

    entered->setAsDouble(QStringLiteral("Value"), 3.0);
    entered->recalcFieldData(QStringLiteral("Amount"));
    EXPECT_TRUE(entered->dataIsNull(QStringLiteral("Amount")));
    entered->setAsDouble(QStringLiteral("Amount"), 500.0);
    EXPECT_EQ(sub->getSCFieldValue(entered->findField(QStringLiteral("Amount"))), QVariant(500.0));

    noQty->setAsDouble(QStringLiteral("Value"), 3.0);
    noQty->recalcFieldData(QStringLiteral("Amount"));
    EXPECT_TRUE(noQty->dataIsNull(QStringLiteral("Amount")));
}

TEST_F(SubContractRates, GridCellsOfAssignments)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, activeProject));
    const IVYNRecordPtr scItem = sub->getSCItem(activeProject->id(), billItem->id());
    scItem->setAsDouble(QStringLiteral("Value"), 1234.5);
    scItem->setAsString(QStringLiteral("SCName"), QStringLiteral("Frame"));
    scItem->recalcFieldData(QStringLiteral("Amount"));

    IVYNBillItemDelegate::VYNBillItemFieldData value = cell(scItem, "Value", true);
    EXPECT_EQ(sub->getSCDisplayValue(value), QVariant(QStringLiteral("1,234.5")));
    EXPECT_EQ(sub->getSCEditValue(value), QVariant(1234.5));
    IVYNBillItemDelegate::VYNBillItemFieldData amount = cell(scItem, "Amount", true);
    EXPECT_EQ(sub->getSCDisplayValue(amount), QVariant(QStringLiteral("12,345")));
    IVYNBillItemDelegate::VYNBillItemFieldData name = cell(scItem, "SCName", true);
    EXPECT_EQ(sub->getSCDisplayValue(name), QVariant(QStringLiteral("Frame")));
    IVYNBillItemDelegate::VYNBillItemFieldData remark = cell(scItem, "SCRemark", true);
    EXPECT_EQ(sub->getSCEditValue(remark), QVariant(QString()));
    IVYNBillItemDelegate::VYNBillItemFieldData unknown = cell(scItem, "SCItemID", true);
    EXPECT_FALSE(sub->getSCDisplayValue(unknown).isValid());

    // The other columns are the bill item's: the assignment stands for it.
    IVYNBillItemDelegate::VYNBillItemFieldData qty = cell(scItem, "Qty");
    qty.field.reset();
    EXPECT_EQ(sub->getSCDisplayValue(qty), items->displayValue(cell(billItem, "Qty")));
    EXPECT_EQ(qty.record, billItem);
    IVYNBillItemDelegate::VYNBillItemFieldData editQty = cell(scItem, "Qty");
    EXPECT_DOUBLE_EQ(sub->getSCEditValue(editQty).toDouble(), 10.0);

    EXPECT_EQ(sub->getSCFloatFormating().getDecimal(), 2);
}

TEST_F(SubContractRates, ExpandColumnsBelongToAGroup)
{
    EXPECT_EQ(sub->getSCExpandColumnId(4, -1), -1);
    IVYNBillElementDelegate *elements = m_delegates->billElementDelegate();
    const IVYNRecordPtr rate = elements->insertSubConExpandColumn(4);
    const IVYNRecordPtr total = elements->insertSubConExpandColumn(5);
    ASSERT_TRUE(rate);
    ASSERT_TRUE(total);
    addRow("SCProjectExpandColRelation", {{"SCProjectID", other->id()}, {"ExpandColumnID", total->id()}});
    addRow("SCProjectExpandColRelation", {{"SCProjectID", active->id()}, {"ExpandColumnID", rate->id()}});

    EXPECT_EQ(sub->getSCExpandColumnId(4, -1), rate->id());
    EXPECT_EQ(sub->getSCExpandColumnId(5, -1), -1);
    EXPECT_EQ(sub->getSCExpandColumnId(5, other->id()), total->id());
    EXPECT_EQ(sub->getSCExpandColumnId(5, 9999), -1);
    EXPECT_EQ(sub->getSCExpandColumn(4), rate);
    EXPECT_FALSE(sub->getSCExpandColumn(5));
    EXPECT_FALSE(sub->getSCExpandColumnDetail(IVYNRecordPtr(), 4));
    EXPECT_FALSE(sub->getSCExpandColumnDetail(billItem, 5));

    table("ProjectInfo")->firstRecord()->setIsNull(QStringLiteral("ActiveSCGroupID"));
    EXPECT_EQ(sub->getSCExpandColumnId(4, -1), -1);
    EXPECT_FALSE(sub->getSCExpandColumn(4));
}

TEST_F(SubContractRates, TheGroupsRateColumnSumsTheValuesOfTheGroupsAssignments)
{
    IVYNBillElementDelegate *elements = m_delegates->billElementDelegate();
    const IVYNRecordPtr rateColumn = elements->insertSubConExpandColumn(4);
    const IVYNRecordPtr totalColumn = elements->insertSubConExpandColumn(5);
    ASSERT_TRUE(rateColumn);
    ASSERT_TRUE(totalColumn);
    addRow("SCProjectExpandColRelation", {{"SCProjectID", active->id()}, {"ExpandColumnID", totalColumn->id()}});
    addRow("SCProjectExpandColRelation", {{"SCProjectID", active->id()}, {"ExpandColumnID", rateColumn->id()}});
    const IVYNRecordPtr secondProject = project(active);
    for (const IVYNRecordPtr &scProject : {activeProject, secondProject, otherProject})
        ASSERT_TRUE(sub->addBillItemToSCProject(billItem, scProject));
    sub->getSCItem(activeProject->id(), billItem->id())->setAsDouble(QStringLiteral("Value"), 3.0);
    const IVYNRecordPtr second = sub->getSCItem(secondProject->id(), billItem->id());
    second->setAsDouble(QStringLiteral("Value"), 4.0);
    sub->getSCItem(otherProject->id(), billItem->id())->setAsDouble(QStringLiteral("Value"), 5.0);

    // Without a value row nothing is written.
    items->updateSubcontractRateColumn(billItem, active);
    EXPECT_FALSE(items->expandColumnDetail(billItem, rateColumn->id()));

    const IVYNRecordPtr rateValue = items->obtainExpandColumnDetail(billItem, rateColumn);
    ASSERT_TRUE(rateValue);
    items->updateSubcontractRateColumn(billItem, active);
    EXPECT_DOUBLE_EQ(rateValue->asDouble(QStringLiteral("Value")), 7.0);

    // A removed assignment leaves the column at once.
    ASSERT_TRUE(sub->removeSCItemById(second->id()));
    EXPECT_DOUBLE_EQ(rateValue->asDouble(QStringLiteral("Value")), 3.0);

    // Amount-only items lose their subcontract totals with an assignment.
    const IVYNRecordPtr lumpSum = item(1, pageRow, "Lump sum");
    lumpSum->setAsInteger(QStringLiteral("RateType"), 2);
    ASSERT_TRUE(sub->addBillItemToSCProject(lumpSum, activeProject));
    const IVYNRecordPtr totalValue = items->obtainExpandColumnDetail(lumpSum, totalColumn);
    ASSERT_TRUE(totalValue);
    totalValue->setAsDouble(QStringLiteral("Value"), 9.0);
    ASSERT_TRUE(sub->removeBillItemFromSCProject(lumpSum, activeProject, false));
    EXPECT_TRUE(totalValue->isNull(QStringLiteral("Value")));
}

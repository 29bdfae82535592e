#include "billitemtesthelpers.h"

#include "VYNContractBillItemDelegate.h"
#include "VYNListCustomItem.h"

using billitemtest::BillItemFixture;

namespace {

// A post-contract project (ProjectType 5) with two decimals everywhere.
class ContractItems : public BillItemFixture
{
protected:
    void prepareProject() override { table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectType"), 5); }

    void SetUp() override
    {
        BillItemFixture::SetUp();
        if (HasFatalFailure())
            return;
        contract = dynamic_cast<VYNContractBillItemDelegate *>(items);
        ASSERT_NE(contract, nullptr);
    }

    IVYNRecordPtr row(const IVYNRecordPtr &item) { return items->getContractBillItem(item->id()); }

    double amount(const IVYNRecordPtr &item) { return row(item)->asDouble(QStringLiteral("ContractAmount")); }
    double rate(const IVYNRecordPtr &item) { return row(item)->asDouble(QStringLiteral("ContractRate")); }
    bool typeIn(const IVYNRecordPtr &item, const char *column, const QString &text)
    {
        IVYNBillItemDelegate::VYNBillItemFieldData data = cell(item, column);
        return items->setCellValue(data, text);
    }
    // An item with a quantity and a contract rate.
    IVYNRecordPtr contractItem(const IVYNRecordPtr &parent, const QString &qty, const QString &contractRate, int rateType = 0)
    {
        const IVYNRecordPtr item = newItem(1, parent);
        item->setAsInteger(QStringLiteral("RateType"), rateType);
        EXPECT_TRUE(type(item, "Qty", qty));
        if (!contractRate.isEmpty()) {
            EXPECT_TRUE(typeIn(item, "ContractRate", contractRate));
        }
        return item;
    }
    QVariant shown(const IVYNRecordPtr &item, const char *column) { return items->displayValue(cell(item, column)); }

    VYNContractBillItemDelegate *contract = nullptr;
};

using PlainItems = BillItemFixture;

} // namespace

TEST_F(PlainItems, APlainProjectHasNoContractRows)
{
    EXPECT_EQ(dynamic_cast<VYNContractBillItemDelegate *>(items), nullptr);
    const IVYNRecordPtr item = newItem(1, pageRow);
    EXPECT_FALSE(items->getContractBillItem(item->id()));
    EXPECT_FALSE(items->getOrCreateContractBillItem(item->id()));
}

TEST_F(ContractItems, ContractRowsAreMadeWithTheItemsAndFoundAgain)
{
    const IVYNRecordPtr item = newItem(1, pageRow);
    ASSERT_TRUE(row(item));
    EXPECT_EQ(row(item)->asInteger(QStringLiteral("BillItemID"), true), item->id());

    // A row the delegate did not hear of is found by its bill item.
    delegate->unRegisterEventHandler();
    const IVYNRecordPtr unheard = addRow("ContractBillItem", {{"BillItemID", billRow->id()}});
    delegate->registerEventHandler();
    EXPECT_EQ(items->getContractBillItem(billRow->id()), unheard);
    EXPECT_FALSE(items->getContractBillItem(123456));
    EXPECT_EQ(items->getOrCreateContractBillItem(elementRow->id())->asInteger(QStringLiteral("BillItemID"), true),
              elementRow->id());

    struct Case
    {
        QList<QPair<QString, QString>> values;
        QVariant contractRate, contractAmount;
    };
    const Case cases[] = {{{{"Rate", "12.5"}}, 12.5, QVariant()},
                          {{{"NetAmount", "300"}}, QVariant(), 300.0},
                          {{{"Rate", "abc"}}, QVariant(), QVariant()}};
    for (const Case &c : cases) {
        VYNListCustomItem values;
        values.append(QStringLiteral("BillElementID"), QString::number(page->id()));
        values.append(QStringLiteral("ItemType"), QStringLiteral("1"));
        values.append(QStringLiteral("RateType"), c.values.first().first == QLatin1String("NetAmount") ? "2" : "0");
        for (const auto &value : c.values)
            values.append(value.first, value.second);
        const IVYNRecordPtr made = items->insertBillItem(values, pageRow->id(), -1);
        ASSERT_TRUE(made);
        const IVYNRecordPtr contractRow = row(made);
        ASSERT_TRUE(contractRow);
        EXPECT_EQ(contractRow->isNull(QStringLiteral("ContractRate")), c.contractRate.isNull());
        if (!c.contractRate.isNull()) {
            EXPECT_DOUBLE_EQ(contractRow->asDouble(QStringLiteral("ContractRate")), c.contractRate.toDouble());
            EXPECT_EQ(contractRow->asString(QStringLiteral("ContractRateExpr")), QStringLiteral("12.5"));
        }
        EXPECT_EQ(contractRow->isNull(QStringLiteral("ContractAmount")), c.contractAmount.isNull());
    }
}

TEST_F(ContractItems, TypedContractValuesAreCheckedStoredAndEditedAsTyped)
{
    const IVYNRecordPtr item = newItem(1, pageRow);
    EXPECT_TRUE(typeIn(item, "ContractRate", QStringLiteral("2*3")));
    EXPECT_DOUBLE_EQ(rate(item), 6);
    EXPECT_EQ(items->copyValueOfField(row(item)->findField(QStringLiteral("ContractRate"))), QVariant("2*3"));
    EXPECT_FALSE(typeIn(item, "ContractRate", QStringLiteral("2*(")));
    EXPECT_DOUBLE_EQ(rate(item), 6);
    EXPECT_TRUE(typeIn(item, "ContractRate", QString()));
    EXPECT_TRUE(row(item)->isNull(QStringLiteral("ContractRate")));
    EXPECT_TRUE(row(item)->isNull(QStringLiteral("ContractRateExpr")));
    EXPECT_TRUE(typeIn(item, "PageNo", QStringLiteral("A/12")));
    EXPECT_EQ(shown(item, "PageNo"), QVariant(QStringLiteral("A/12")));

    for (const char *column : {"ContractRate", "ContractAmount", "BudgetQty", "PageNo"}) {
        EXPECT_TRUE(items->isTextLengthAllowed(QLatin1String(column), QString(100, QLatin1Char('1')), false)) << column;
        EXPECT_FALSE(items->isTextLengthAllowed(QLatin1String(column), QString(101, QLatin1Char('1')), false)) << column;
        EXPECT_TRUE(items->isValidFieldText(QLatin1String(column), QString(), beexpandcolumn::VYNItemType(0)));
    }
    EXPECT_FALSE(items->isValidFieldText(QStringLiteral("BudgetQty"), QStringLiteral("1+"), beexpandcolumn::VYNItemType(0)));
    EXPECT_TRUE(items->isValidFieldText(QStringLiteral("PageNo"), QStringLiteral("1+"), beexpandcolumn::VYNItemType(0)));

    // A new bill item made some other way gets its row with the first contract value typed into it.
    const IVYNRecordPtr bare = addRow("BillItem", {{"ItemType", 1}, {"ItemPID", pageRow->id()}, {"BillElementID", page->id()}});
    EXPECT_FALSE(row(bare));
    EXPECT_TRUE(typeIn(bare, "BudgetQty", QStringLiteral("4")));
    ASSERT_TRUE(row(bare));
    EXPECT_DOUBLE_EQ(row(bare)->asDouble(QStringLiteral("BudgetQty")), 4);
}

TEST_F(ContractItems, CellsFollowTheKindOfItem)
{
    struct Expect
    {
        const char *column;
        bool applicable, editable;
    };
    struct Case
    {
        const char *what;
        int itemType, rateType;
        QList<Expect> columns;
    };
    const Case cases[] = {
        {"heading", 0, 0, {{"ContractAmount", true, false}, {"ContractRate", false, false}, {"BudgetQty", false, false},
                           {"PageNo", false, false}}},
        {"normal item", 1, 0, {{"ContractAmount", true, false}, {"ContractRate", true, true}, {"BudgetQty", true, true},
                               {"PageNo", true, true}}},
        {"total only", 1, 2, {{"ContractAmount", true, true}, {"ContractRate", false, false}, {"BudgetQty", false, false}}},
        {"rate only", 1, 1, {{"ContractAmount", false, false}, {"ContractRate", true, true}, {"BudgetQty", false, false}}},
        {"provisional", 1, 6, {{"ContractAmount", true, false}, {"ContractRate", true, true}, {"BudgetQty", false, false}}},
    };
    for (const Case &c : cases) {
        const IVYNRecordPtr item = newItem(c.itemType, pageRow);
        item->setAsInteger(QStringLiteral("RateType"), c.rateType);
        for (const Expect &e : c.columns) {
            EXPECT_EQ(items->isFieldApplicable(cell(item, e.column)), e.applicable) << c.what << " " << e.column;
            EXPECT_EQ(items->canEditField(cell(item, e.column)), e.editable) << c.what << " " << e.column;
        }
    }
    EXPECT_TRUE(items->isFieldApplicable(cell(pageRow, "ContractAmount")));
    EXPECT_TRUE(items->canEditField(cell(pageRow, "ContractAmount"))) << "a typed amount may stand for a page's sum";

    // A rate-only item shows no contract amount; a not-priced one shows its amount text.
    const IVYNRecordPtr rateOnly = contractItem(pageRow, QStringLiteral("3"), QStringLiteral("4"), 1);
    EXPECT_FALSE(shown(rateOnly, "ContractAmount").isValid());
    const IVYNRecordPtr notPriced = newItem(1, pageRow);
    notPriced->setAsInteger(QStringLiteral("RateType"), 5);
    notPriced->setAsString(QStringLiteral("NetAmountExpr"), QStringLiteral("Included"));
    EXPECT_EQ(shown(notPriced, "ContractAmount"), QVariant(QStringLiteral("Included")));

    // An item that is not used shows and takes nothing.
    const IVYNRecordPtr unused = contractItem(pageRow, QStringLiteral("2"), QStringLiteral("5"));
    unused->setAsBool(QStringLiteral("IsNotUsed"), true);
    EXPECT_FALSE(shown(unused, "ContractRate").isValid());
    EXPECT_FALSE(shown(unused, "ContractAmount").isValid());
    EXPECT_FALSE(typeIn(unused, "ContractRate", QStringLiteral("7")));
}

TEST_F(ContractItems, AmountsAreQuantityTimesRateWithRoundedOperands)
{
    const IVYNRecordPtr item = contractItem(pageRow, QStringLiteral("10"), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(amount(item), 25);
    EXPECT_EQ(shown(item, "ContractAmount"), QVariant(QStringLiteral("25.00")));
    const IVYNRecordPtr rounded = contractItem(pageRow, QStringLiteral("10.004"), QStringLiteral("2.499"));
    EXPECT_DOUBLE_EQ(amount(rounded), 25) << "10.00 x 2.50";
    row(rounded)->setAsDouble(QStringLiteral("BudgetQty"), 99);
    EXPECT_DOUBLE_EQ(amount(rounded), 25) << "the budget quantity takes no part";

    // Provisional items follow the fixed total before them.
    const IVYNRecordPtr fixed = contractItem(pageRow, QStringLiteral("1"), QString(), 4);
    row(fixed)->setAsDouble(QStringLiteral("ContractAmount"), 500);
    const IVYNRecordPtr percent = contractItem(pageRow, QStringLiteral("1"), QStringLiteral("10"), 6);
    percent->setAsString(QStringLiteral("Unit"), QStringLiteral("%"));
    const IVYNRecordPtr times = contractItem(pageRow, QStringLiteral("1"), QStringLiteral("10"), 6);
    times->setAsString(QStringLiteral("Unit"), QStringLiteral("item"));
    EXPECT_DOUBLE_EQ(amount(percent), 50);
    EXPECT_DOUBLE_EQ(amount(times), 5000);
    row(fixed)->setAsDouble(QStringLiteral("ContractAmount"), 600);
    EXPECT_DOUBLE_EQ(amount(percent), 60) << "a new fixed total clears the items after it";

    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr alone = contractItem(heading, QStringLiteral("1"), QStringLiteral("10"), 6);
    EXPECT_DOUBLE_EQ(amount(alone), 0) << "no fixed total before it";
}

TEST_F(ContractItems, ChangesRollUpLevelByLevel)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr first = contractItem(heading, QStringLiteral("10"), QStringLiteral("2"));
    const IVYNRecordPtr second = contractItem(heading, QStringLiteral("1"), QStringLiteral("5"));
    const IVYNRecordPtr unused = contractItem(heading, QStringLiteral("1"), QStringLiteral("1000"));
    unused->setAsBool(QStringLiteral("IsNotUsed"), true);
    items->getOrCreateContractBillItem(pageRow->id());
    EXPECT_DOUBLE_EQ(amount(heading), 25) << "items not used add nothing";
    EXPECT_DOUBLE_EQ(amount(pageRow), 25);

    EXPECT_TRUE(type(first, "Qty", QStringLiteral("20")));
    EXPECT_DOUBLE_EQ(amount(first), 40);
    EXPECT_DOUBLE_EQ(amount(heading), 45);
    EXPECT_DOUBLE_EQ(amount(pageRow), 45) << "the change travels to the top";

    // A total-only item keeps its typed amount; a typed page amount stands until a change below clears it.
    const IVYNRecordPtr total = contractItem(heading, QStringLiteral("3"), QString(), 2);
    EXPECT_TRUE(typeIn(total, "ContractAmount", QStringLiteral("100")));
    EXPECT_TRUE(type(total, "Qty", QStringLiteral("4")));
    EXPECT_DOUBLE_EQ(amount(total), 100);
    EXPECT_DOUBLE_EQ(amount(heading), 145);

    // While the roll-up is blocked a parent keeps what it had.
    qApp->setProperty("blockUpLevelCalculate", true);
    EXPECT_TRUE(type(second, "Qty", QStringLiteral("2")));
    qApp->setProperty("blockUpLevelCalculate", false);
    EXPECT_DOUBLE_EQ(amount(second), 10);
    EXPECT_DOUBLE_EQ(amount(heading), 145);

    // Deleting a child sums the parent again.
    ASSERT_TRUE(items->removeRecord(total));
    EXPECT_DOUBLE_EQ(amount(heading), 50);
}

TEST_F(ContractItems, RateSubItemsMakeTheParentsRate)
{
    const IVYNRecordPtr parent = contractItem(pageRow, QStringLiteral("2"), QString());
    const IVYNRecordPtr labour = newItem(2, parent);
    const IVYNRecordPtr material = newItem(2, parent);
    EXPECT_TRUE(typeIn(labour, "ContractRate", QStringLiteral("3")));
    EXPECT_TRUE(typeIn(material, "ContractRate", QStringLiteral("4")));
    EXPECT_DOUBLE_EQ(rate(parent), 7);
    EXPECT_DOUBLE_EQ(amount(parent), 14);
    EXPECT_FALSE(items->canEditField(cell(parent, "ContractRate"))) << "a summed rate is not typed";

    EXPECT_TRUE(typeIn(material, "ContractRate", QStringLiteral("6")));
    EXPECT_DOUBLE_EQ(rate(parent), 9);
    EXPECT_DOUBLE_EQ(amount(parent), 18);
}

TEST_F(ContractItems, DeletingTheLastSubBillItemMakesThePartPricedAgain)
{
    const IVYNRecordPtr parent = contractItem(pageRow, QStringLiteral("2"), QString());
    const IVYNRecordPtr sub = contractItem(parent, QStringLiteral("3"), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(amount(parent), 12);
    EXPECT_FALSE(items->isFieldApplicable(cell(parent, "ContractRate")));
    ASSERT_TRUE(items->removeRecord(sub));
    EXPECT_DOUBLE_EQ(amount(parent), 0) << "the sum of the gone sub-item is not kept";
    EXPECT_TRUE(items->isFieldApplicable(cell(parent, "ContractRate")));
    EXPECT_TRUE(type(parent, "Qty", QStringLiteral("2")));
    EXPECT_TRUE(typeIn(parent, "ContractRate", QStringLiteral("5")));
    EXPECT_DOUBLE_EQ(amount(parent), 10);
}

TEST_F(ContractItems, CopiesTakeTheBudgetQuantityAndRatesOnlyWithTheRight)
{
    const IVYNRecordPtr source = contractItem(pageRow, QStringLiteral("2"), QStringLiteral("7"));
    EXPECT_TRUE(typeIn(source, "BudgetQty", QStringLiteral("1+2")));
    EXPECT_TRUE(typeIn(source, "PageNo", QStringLiteral("P-3")));
    IVYNBillItemDelegate::VYNCopyItemRequest request;
    request.source = source;
    request.parent = pageRow;
    request.billElementID = page->id();
    const IVYNRecordPtr copy = items->copyItem(request);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(row(copy));
    EXPECT_DOUBLE_EQ(row(copy)->asDouble(QStringLiteral("BudgetQty")), 3);
    EXPECT_EQ(row(copy)->asString(QStringLiteral("BudgetQtyExpr")), QStringLiteral("1+2"));
    EXPECT_EQ(row(copy)->asString(QStringLiteral("PageNo")), QStringLiteral("P-3"));
    EXPECT_TRUE(row(copy)->isNull(QStringLiteral("ContractRate"))) << "no user may edit amounts here";
}

TEST_F(ContractItems, AmountColumnsUsingTheContractRateAreCleared)
{
    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 1},
                                                           {"Formula", "[ContractRate]*2"}});
    const IVYNRecordPtr item = contractItem(pageRow, QStringLiteral("1"), QStringLiteral("2"));
    const IVYNRecordPtr totalOnly = contractItem(pageRow, QStringLiteral("1"), QString(), 2);
    const IVYNRecordPtr fixedRow = contractItem(pageRow, QStringLiteral("1"), QStringLiteral("2"));
    const IVYNRecordPtr value = addRow("BEExpandColumnDetail", {{"BillItemID", item->id()}, {"ExpandColumnID", column->id()},
                                                                {"Value", 4.0}, {"ValueExpr", "4"}});
    const IVYNRecordPtr kept = addRow("BEExpandColumnDetail", {{"BillItemID", fixedRow->id()}, {"ExpandColumnID", column->id()},
                                                               {"Value", 4.0}, {"ValueExpr", "4"}, {"RateType", 1}});
    EXPECT_TRUE(typeIn(item, "ContractRate", QStringLiteral("3")));
    EXPECT_TRUE(value->isNull(QStringLiteral("ValueExpr")));
    EXPECT_TRUE(typeIn(fixedRow, "ContractRate", QStringLiteral("3")));
    EXPECT_EQ(kept->asString(QStringLiteral("ValueExpr")), QStringLiteral("4"));
    Q_UNUSED(totalOnly)
}

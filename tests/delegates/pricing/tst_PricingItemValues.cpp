#include "pricingtesthelpers.h"

using pricingtest::PricingFixture;

namespace {

class PricingValues : public PricingFixture
{
protected:
    QVariant display(const IVYNRecordPtr &row, const char *field, const char *column = "")
    {
        return pricing()->displayValue(row, field, column);
    }
    QVariant edit(const IVYNRecordPtr &row, const char *field, const char *column = "")
    {
        return pricing()->editValue(row, field, column);
    }
    QVariant raw(const IVYNRecordPtr &row, const char *field, const char *column = "")
    {
        return pricing()->rawValue(row, field, column);
    }
};

} // namespace

TEST_F(PricingValues, NumbersByMode)
{
    precision(8, 2, 0, 3);
    precision(19, -99);
    const IVYNRecordPtr row = item({{"ItemType", 2},
                                    {"Qty", 1234.5},
                                    {"QtyExpr", "2469/2"},
                                    {"Wastage", 0},
                                    {"Factor", 1},
                                    {"Rate", 2},
                                    {"PctProfit", 0}});
    EXPECT_EQ(raw(row, "Qty"), QVariant(1234.5));
    EXPECT_EQ(display(row, "Qty"), QVariant("1,234.500")) << "grouped, rounded and padded";
    EXPECT_EQ(edit(row, "qty"), QVariant("2469/2")) << "the expression as typed, any letter case";
    row->setIsNull("QtyExpr");
    EXPECT_EQ(edit(row, "Qty"), QVariant("1234.5"));
    EXPECT_DOUBLE_EQ(pricing()->numericValue(row, "Qty"), 1234.5);
    EXPECT_EQ(edit(row, "AdjustAmount"), QVariant(2469.0)) << "the amount of a resource stays a number";

    // Free decimals keep the natural ones, at most six after a division.
    const IVYNRecordPtr third =
        item({{"ItemType", 2}, {"Factor", 1}, {"Rate", 10.0 / 3}, {"RateExpr", "10/3"}, {"Qty", 1}, {"Wastage", 0}});
    EXPECT_EQ(display(third, "Rate"), QVariant("3.333333"));
    third->setAsString("RateExpr", "3.3333333333");
    EXPECT_EQ(display(third, "Rate").toString().length(), 11) << "natural decimals, at most nine";
}

TEST_F(PricingValues, RatesOfLinesAndUnitRates)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr resource =
        item({{"ItemType", 4}, {"ItemFrom", 2}, {"Rate", 12}, {"RateExpr", "6*2"}, {"Factor", 1}});
    const IVYNRecordPtr usingLine = line(top, resource, {{"Qty", 1}});
    EXPECT_EQ(raw(usingLine, "Rate"), QVariant(12.0)) << "a line without own rate shows the used one";
    EXPECT_EQ(edit(usingLine, "Rate"), QVariant("12"));
    EXPECT_EQ(pricing()->editValueWithRateExpr(usingLine, "Rate"), QVariant("6*2"));

    const IVYNRecordPtr bare = item({{"ItemType", 1}, {"Factor", 1}, {"Rate", 8}, {"RateExpr", "4*2"}});
    EXPECT_EQ(edit(bare, "Rate"), QVariant("4*2"));
    EXPECT_EQ(edit(bare, "AdjustAmount"), QVariant("4*2")) << "a unit rate edits its rate in the amount column";
    const IVYNRecordPtr unitRateLine = line(top, bare);
    unitRateLine->setAsDouble("Factor", 1);
    EXPECT_EQ(raw(unitRateLine, "Rate"), QVariant(8.0));
    const IVYNRecordPtr empty = item({{"ItemType", 1}, {"Factor", 1}});
    EXPECT_EQ(raw(empty, "Rate"), QVariant(0.0)) << "a unit rate without build-up reads its own rate";
}

TEST_F(PricingValues, TextsNamesAndApplicability)
{
    const IVYNRecordPtr resource = item({{"ItemType", 5}, {"ItemFrom", 2}, {"Description", "Crane"}, {"Unit", "h"}});
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr usingLine = line(top, resource, {{"Description", "own text"}});
    EXPECT_EQ(display(usingLine, "Description"), QVariant("Crane")) << "texts of the used item";
    EXPECT_EQ(display(usingLine, "ItemType"), QVariant(QString::fromUtf8("机械")));
    EXPECT_EQ(display(usingLine, "ItemFrom"), QVariant(QString::fromUtf8("来自Build-up")));
    EXPECT_EQ(display(top, "Description"), QVariant()) << "a top item shows no description";
    EXPECT_EQ(display(top, "Description", "Description"), QVariant(QString())) << "a column name shows it anyway";

    const IVYNRecordPtr divider = item({{"ItemType", 9}, {"Description", "own"}});
    EXPECT_FALSE(display(divider, "Remark").isValid());
    const IVYNRecordPtr subcategory = item({{"ItemType", 11}, {"Description", "own"}});
    EXPECT_EQ(display(subcategory, "Description"), QVariant(QString())) << "the element's, not its own";
    EXPECT_FALSE(
        display(item({{"ItemType", 2}, {"TradeCodeID", 3}, {"TradeCodeCustom", "X"}}), "TradeCodeID").isValid());
    EXPECT_EQ(display(item({{"ItemType", 2}, {"TradeCodeCustom", "X"}}), "TradeCodeID"), QVariant("X"));

    struct Case
    {
        int type;
        const char *field;
        bool applies;
    };
    const Case cases[] = {{0, "Material", true},     {0, "material", false},  {0, "MARKUPAMOUNT", true},
                          {0, "Qty", false},         {1, "Qty", false},       {1, "PctProfit", true},
                          {1, "TradeCodeID", true},  {2, "Labour", false},    {2, "Material", true},
                          {4, "Equipment", false},   {5, "Others", false},    {6, "Others", true},
                          {8, "Remark", true},       {8, "Code", false},      {9, "Description", false},
                          {11, "Description", true}, {12, "Material", false}, {12, "Code", true},
                          {14, "Labour", true},      {7, "Code", false},      {-1, "Code", false}};
    for (const Case &c : cases) {
        const IVYNRecordPtr row = c.type < 0 ? IVYNRecordPtr() : item({{"ItemType", c.type}});
        EXPECT_EQ(pricing()->isFieldApplicable(row, c.field), c.applies) << c.type << " " << c.field;
    }
    const IVYNRecordPtr composite = item({{"ItemType", 14}});
    const IVYNRecordPtr inComposite = item({{"ItemType", 4}, {"ItemPID", composite->id()}});
    EXPECT_FALSE(pricing()->isFieldApplicable(inComposite, "FixProfit"));
    EXPECT_TRUE(pricing()->isFieldApplicable(line(top, inComposite), "FixProfit"));
    const IVYNRecordPtr builtUp = item({{"ItemType", 1}});
    item({{"ItemType", 2}, {"ItemPID", builtUp->id()}});
    EXPECT_FALSE(pricing()->isFieldApplicable(builtUp, "PctProfit"));
}

TEST_F(PricingValues, InputChecks)
{
    struct Case
    {
        const char *field;
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {"Rate", "=2*(3+1)", true}, {"Rate", "", true},       {"Rate", "2*", false},
        {"Qty", "((1+2)", false},   {"Qty", "(1+2))", false}, {"Qty", QString::fromUtf8("（1+2）*2"), true},
        {"Code", "RM-001", false},  {"Code", "RM001", true},  {"Description", "2*", true}};
    for (const Case &c : cases)
        EXPECT_EQ(pricing()->isValidFieldText({}, c.field, c.text), c.valid) << c.field << " " << c.text.toStdString();
    EXPECT_FALSE(pricing()->isFieldTextLengthValid({}, "Unit", QString(256, 'u')));
    EXPECT_TRUE(pricing()->isFieldTextLengthValid({}, "Description", QString(256, 'd')));

    const IVYNRecordPtr unitRate = item({{"ItemType", 1}});
    const IVYNRecordPtr compositeMaterial = item({{"ItemType", 3}});
    const IVYNRecordPtr slotInRate = item({{"ItemType", 12}, {"ItemPID", unitRate->id()}});
    const IVYNRecordPtr slotInComposite = item({{"ItemType", 12}, {"ItemPID", compositeMaterial->id()}});
    const IVYNRecordPtr material = item({{"ItemType", 2}});
    const IVYNRecordPtr labour = item({{"ItemType", 4}});
    EXPECT_TRUE(pricing()->isCompatibleItemType(material, slotInComposite));
    EXPECT_FALSE(pricing()->isCompatibleItemType(labour, slotInComposite));
    EXPECT_TRUE(pricing()->isCompatibleItemType(labour, slotInRate));
    EXPECT_FALSE(pricing()->isCompatibleItemType(unitRate, slotInRate));
    EXPECT_FALSE(pricing()->isCompatibleItemType(material, labour));
    EXPECT_TRUE(pricing()->isCompatibleItemType({}, labour));
}

TEST_F(PricingValues, ResourceBreakdownColumns)
{
    const IVYNRecordPtr top = topItem();
    EXPECT_EQ(display(top, "AllInRate"), QVariant(QString())) << "no children: no value";
    item({{"ItemType", 4},
          {"ItemPID", top->id()},
          {"Qty", 1},
          {"Factor", 1},
          {"Rate", 10},
          {"Wastage", 0},
          {"PctProfit", 0}});
    item({{"ItemType", 14},
          {"ItemPID", top->id()},
          {"Qty", 1},
          {"Factor", 1},
          {"Rate", 5},
          {"Wastage", 0},
          {"PctProfit", 0}});
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemPID", top->id()}, {"Factor", 2}});
    item({{"ItemType", 2},
          {"ItemPID", unitRate->id()},
          {"Qty", 1},
          {"Factor", 1},
          {"Rate", 1234.5},
          {"Wastage", 0},
          {"PctProfit", 0}});
    EXPECT_EQ(display(top, "Labour"), QVariant("15"));
    EXPECT_EQ(display(top, "Material"), QVariant("2,469")) << "inside a unit rate, times its factor";
    EXPECT_EQ(display(top, "Equipment"), QVariant(QString())) << "nothing matched: empty, not 0";
    EXPECT_EQ(display(top, "AllInRate"), QVariant("0")) << "children, but no bare unit rate";
    EXPECT_EQ(raw(top, "Material"), QVariant("2469"));
    EXPECT_DOUBLE_EQ(pricing()->resourceAmountValue(top, "Labour", true), 15);
    EXPECT_DOUBLE_EQ(pricing()->resourceAmountValue(top, "AllInRate", true), 0);
    VYNValueOption padded(1);
    EXPECT_EQ(pricing()->fieldValue(top, "Labour", padded, QString()), QVariant("15.000000"));

    item({{"ItemType", 1}, {"ItemPID", top->id()}, {"Factor", 1}, {"Rate", 7}});
    EXPECT_EQ(display(top, "AllInRate"), QVariant("7")) << "a bare unit rate counts";
}

TEST_F(PricingValues, PassThroughResourcesOfABillItem)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr resource =
        item({{"ItemType", 4}, {"ItemFrom", 2}, {"Rate", 12}, {"RateExpr", "24/2"}, {"Factor", 1}});
    line(top, resource, {{"Qty", 1}, {"Wastage", 0}, {"PctProfit", 0}});
    EXPECT_EQ(pricing()->editValueWithRateExpr(top, "Labour"), QVariant("24/2"));
    EXPECT_EQ(pricing()->editValueWithRateExpr(top, "labour"), pricing()->editValue(top, "labour", QString()));

    // A second labour resource inside a composite labour: no single pass-through resource.
    const IVYNRecordPtr composite = item({{"ItemType", 14}, {"ItemFrom", 2}, {"Factor", 1}});
    line(composite, resource, {{"Qty", 1}});
    line(top, composite, {{"Qty", 1}, {"Wastage", 0}, {"PctProfit", 0}});
    EXPECT_NE(pricing()->editValueWithRateExpr(top, "Labour"), QVariant("24/2"));
}

TEST_F(PricingValues, HistoryRows)
{
    const IVYNRecordPtr unitRate =
        addRow("HistoryPricingItem", {{"ItemType", 1}, {"AdjustAmount", 1}, {"MarkupAmount", 12345.678}});
    const IVYNRecordPtr labour =
        addRow("HistoryPricingItem", {{"ItemType", 4}, {"AdjustAmount", 5}, {"MarkupAmount", 6}});
    EXPECT_EQ(pricing()->historyItemValue(unitRate, "AdjustAmount"), QVariant("12,345.678"));
    EXPECT_EQ(pricing()->historyItemValue(unitRate, "markupamount"), QVariant("12,345.678"));
    EXPECT_EQ(pricing()->historyItemValue(labour, "AdjustAmount"), QVariant("5"));
    EXPECT_FALSE(pricing()->historyItemValue(labour, "Rate").isValid());
    EXPECT_FALSE(pricing()->historyItemValue(item({{"ItemType", 4}}), "AdjustAmount").isValid());
}

TEST_F(PricingValues, ResourceColumnsOfUnitRates)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
    EXPECT_EQ(raw(unitRate, "Code", "MaterialUnitQty"), QVariant(1));
    EXPECT_EQ(raw(unitRate, "Code", "LaborWastage"), QVariant(0));
    EXPECT_EQ(raw(unitRate, "Code", "EquipmentTotalQty"), QVariant(1));

    pricing()->setResourceColumnValue(unitRate, "MaterialUnitQty", "1");
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "MaterialUnitQty")) << "a neutral value makes no line";
    pricing()->setResourceColumnValue(unitRate, "MaterialUnitQty", "2");
    const IVYNRecordPtr material = pricing()->resourceLineOf(unitRate, "MaterialUnitQty");
    ASSERT_TRUE(material);
    EXPECT_DOUBLE_EQ(material->asDouble("Qty"), 2);
    EXPECT_EQ(material->asInteger("ItemFrom", true), 3);
    pricing()->setResourceColumnValue(unitRate, "MaterialFactor", "2*3");
    EXPECT_EQ(edit(unitRate, "Code", "MaterialFactor"), QVariant("2*3"));
    EXPECT_EQ(raw(unitRate, "Code", "MaterialFactor"), QVariant(6.0));
    pricing()->setResourceColumnValue(unitRate, "MaterialBasePrice", "5");
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 60) << "the price items make the unit rate's rate";

    // Back to neutral values, the line goes.
    for (const char *column : {"MaterialUnitQty", "MaterialFactor", "MaterialBasePrice"})
        pricing()->setResourceColumnValue(unitRate, column, QString());
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "MaterialUnitQty"));
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 0);

    pricing()->setResourceColumnValue(unitRate, "LaborUnitQty", "1*1");
    EXPECT_TRUE(pricing()->resourceLineOf(unitRate, "LaborUnitQty")) << "an expression always counts";
}

TEST_F(PricingValues, NeutralResourceValuesMakeNoLine)
{
    struct Column
    {
        const char *suffix;
        const char *neutral;
        const char *significant;
        const char *field;
        // False where the resource line refuses the value: no line is left behind then either.
        bool makesLine;
    };
    const Column columns[] = {{"UnitQty", "1", "2", "Qty", true},          {"Wastage", "0", "5", "Wastage", true},
                              {"Factor", "1", "2", "Factor", true},        {"BasePrice", "0", "5", "Rate", true},
                              {"AdjustRate", "0", "5", "AdjustAmount", false}};
    for (const char *resource : {"Material", "Labor", "Equipment", "Others"}) {
        for (const Column &c : columns) {
            const QString column = QLatin1String(resource) + QLatin1String(c.suffix);
            const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
            ASSERT_TRUE(pricing()->setFieldText(unitRate->findField("Rate"), "50"));

            for (const char *neutral : {c.neutral, "", "1+"}) {
                pricing()->setResourceColumnValue(unitRate, column, neutral);
                EXPECT_FALSE(pricing()->resourceLineOf(unitRate, column)) << column.toStdString() << " " << neutral;
                EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 50) << column.toStdString() << " " << neutral;
            }

            pricing()->setResourceColumnValue(unitRate, column, c.significant);
            const IVYNRecordPtr line = pricing()->resourceLineOf(unitRate, column);
            EXPECT_EQ(bool(line), c.makesLine) << column.toStdString();
            if (line) {
                EXPECT_DOUBLE_EQ(line->asDouble(c.field), QString(c.significant).toDouble()) << column.toStdString();
            } else {
                EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 50) << column.toStdString();
            }
        }
    }

    // A quantity of 1 worked out from quantity details stays with its line.
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
    pricing()->setResourceColumnValue(unitRate, "LaborUnitQty", "2");
    const IVYNRecordPtr labour = pricing()->resourceLineOf(unitRate, "LaborUnitQty");
    ASSERT_TRUE(labour);
    addRow("PricingItemQtyDetail", {{"PricingItemID", labour->id()}, {"Length", 1}});
    pricing()->setResourceColumnValue(unitRate, "LaborUnitQty", "1");
    EXPECT_TRUE(exists(labour));
    EXPECT_DOUBLE_EQ(labour->asDouble("Qty"), 1);
}

TEST_F(PricingValues, NamesOfCodesAndColumns)
{
    struct Code
    {
        QString text;
        bool code;
        bool sorCode;
    };
    const Code codes[] = {{"RM-001", false, false},
                          {"12.5", false, false},
                          {"A+B", false, true},
                          {"", true, true},
                          {"A/B", true, true},
                          {"A(1)", true, true},
                          {QString::fromUtf8("A（1）"), false, false},
                          {"[X]", false, false}};
    for (const Code &c : codes) {
        EXPECT_EQ(pricing()->isValidCode(c.text), c.code) << c.text.toStdString();
        EXPECT_EQ(pricing()->isValidSorCode(c.text), c.sorCode) << c.text.toStdString();
    }
    EXPECT_EQ(pricing()->formulaOperatorPattern(true),
              QString::fromUtf8("[+]|[-]|[*]|[[]|[]]|[{]|[}]|[±]|[×]|[÷]|[（]|[）]|[【]|[】]"));

    EXPECT_EQ(pricing()->itemTypeOfResourceColumn("OthersTotalQty"), 6);
    EXPECT_EQ(pricing()->itemTypeOfResourceColumn("materialUnitQty"), -1);
    EXPECT_TRUE(pricing()->isResourceColumn("materialUnitQty"));
    EXPECT_TRUE(pricing()->isResourceDetailColumn("LaborBasePrice"));
    EXPECT_FALSE(pricing()->isResourceDetailColumn("LabourUnitQty"));
    EXPECT_EQ(pricing()->resourceColumnField("LaborTotalQty"), "AdjustQty");
    EXPECT_EQ(pricing()->resourceColumnField("OthersAdjustRate"), "AdjustAmount");
    EXPECT_EQ(pricing()->resourceColumnField("Rate"), QString());
    EXPECT_EQ(pricing()->columnField("netrate"), "MarkupAmount");
    EXPECT_EQ(pricing()->columnField("MaterialUnitQty"), QString());

    struct Types
    {
        int from;
        int to;
        bool takes;
        bool converts;
    };
    const Types types[] = {{2, 1, true, true},  {5, 1, true, true},    {1, 2, false, false}, {3, 2, false, false},
                           {4, 14, true, true}, {2, 14, false, false}, {7, 7, true, false}};
    for (const Types &t : types) {
        bool converts = false;
        EXPECT_EQ(pricing()->canTakeItemType(t.from, t.to, converts), t.takes) << t.from << "->" << t.to;
        EXPECT_EQ(converts, t.converts) << t.from << "->" << t.to;
    }
    EXPECT_TRUE(pricing()->isDefaultFieldValue("Qty", 1.0));
    EXPECT_FALSE(pricing()->isDefaultFieldValue("qty", 1.0));
    EXPECT_TRUE(pricing()->isDefaultFieldValue("Rate", 0.0));
    EXPECT_FALSE(pricing()->isDefaultFieldValue("Code", 0.0));
}

TEST_F(PricingValues, NeutralLinesAndSameResources)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}});
    const IVYNRecordPtr fresh = pricing()->addPriceItem(unitRate, 2);
    EXPECT_TRUE(pricing()->isNeutralLine(fresh));
    fresh->setAsString("Rate", "0");
    EXPECT_TRUE(pricing()->isNeutralLine(fresh));
    fresh->setAsDouble("Qty", 1.0000000001);
    EXPECT_FALSE(pricing()->isNeutralLine(fresh));
    fresh->setAsDouble("Qty", 1);
    fresh->setAsInteger("RateDecimal", 2);
    EXPECT_FALSE(pricing()->isNeutralLine(fresh));

    const IVYNRecordPtr first =
        item({{"ItemType", 2}, {"Code", "M"}, {"Rate", 3}, {"Factor", 1}, {"Description", "d"}});
    const IVYNRecordPtr second =
        item({{"ItemType", 2}, {"Code", "M"}, {"Rate", 3.0000000000001}, {"Factor", 1}, {"Description", "d"}});
    const IVYNRecordPtr top = topItem();
    EXPECT_TRUE(pricing()->sameResource(line(top, first, {{"Qty", 1}}), line(top, second, {{"Qty", 7}})));
    second->setAsString("Description", "e");
    EXPECT_FALSE(pricing()->sameResource(first, second));
    EXPECT_TRUE(pricing()->sameResourceExcept(first, second, {"Description"}));
    EXPECT_FALSE(pricing()->sameCodeAndDescription(first, second));
    EXPECT_FALSE(pricing()->sameCodeAndDescription(unitRate, unitRate)) << "never for rate items";
    EXPECT_TRUE(pricing()->isSameResource(first, second, 2));
    first->setAsString("Code", "");
    second->setAsString("Code", "");
    EXPECT_FALSE(pricing()->isSameResource(first, second, 0));
}

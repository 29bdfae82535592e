#include "pricingtesthelpers.h"

#include <cmath>

using pricingtest::PricingFixture;

namespace {

class PricingCalculations : public PricingFixture
{
};

} // namespace

TEST_F(PricingCalculations, LabourLineWithWastageAndPercentProfit)
{
    for (int type : {8, 9, 10, 11, 12, 14, 15, 16, 19})
        precision(type, 2);
    const IVYNRecordPtr labour =
        item({{"ItemType", 4}, {"Qty", 2.5}, {"Wastage", 10}, {"Rate", 40}, {"Factor", 1}, {"PctProfit", 15}});
    EXPECT_DOUBLE_EQ(labour->asDouble("AdjustQty"), 2.75);
    EXPECT_DOUBLE_EQ(labour->asDouble("AdjustAmount"), 110);
    EXPECT_DOUBLE_EQ(labour->asDouble("MarkupAmount"), 126.5);
    EXPECT_DOUBLE_EQ(labour->asDouble("FixProfit"), 16.5);
}

TEST_F(PricingCalculations, AmountsOfUnitRatesAndResources)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Rate", 50}, {"Factor", 2}, {"Qty", 7}});
    EXPECT_DOUBLE_EQ(unitRate->asDouble("AdjustAmount"), 100) << "a unit rate is never multiplied by a quantity";
    const IVYNRecordPtr free = item({{"ItemType", 2}, {"Rate", 0}, {"Factor", 1}, {"Qty", 3}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(free->asDouble("AdjustAmount"), 0);
    const IVYNRecordPtr labour = item({{"ItemType", 4}, {"Qty", 1}, {"Factor", 1}, {"Rate", 8}});
    EXPECT_EQ(labour->asVariant("AdjustQty"), QVariant(1.0));
    // Fields that do not apply to a type have no value at all.
    const IVYNRecordPtr heading = item({{"ItemType", 8}, {"Qty", 2}});
    EXPECT_TRUE(heading->asVariant("AdjustQty").isNull());
}

TEST_F(PricingCalculations, ProfitModes)
{
    struct Case
    {
        QVariant pct;
        QVariant fix;
        double rate;
        double markup;
        double pctRead;
        double fixRead;
    };
    const Case cases[] = {
        {0.0, QVariant(), 20, 20, 0, 0},
        {QVariant(), 12.0, 20, 32, 60, 12},
        {QVariant(), 12.0, 0, 12, 0, 12},
        // Neither profit stored: each takes the other as 0 instead of asking it back.
        {QVariant(), QVariant(), 20, 20, 0, 0},
    };
    for (const Case &c : cases) {
        const IVYNRecordPtr row = item({{"ItemType", 2}, {"Qty", 1}, {"Factor", 1}, {"Rate", c.rate}});
        row->setAsVariant("PctProfit", c.pct);
        row->setAsVariant("FixProfit", c.fix);
        EXPECT_DOUBLE_EQ(row->asDouble("MarkupAmount"), c.markup)
            << c.pct.toString().toStdString() << "/" << c.fix.toString().toStdString();
        EXPECT_DOUBLE_EQ(row->asDouble("PctProfit"), c.pctRead);
        EXPECT_DOUBLE_EQ(row->asDouble("FixProfit"), c.fixRead);
    }
}

TEST_F(PricingCalculations, TopItemSumsChildrenRoundedWithTheirOwnPrecision)
{
    precision(16, 1);
    const IVYNRecordPtr top = topItem();
    item({{"ItemType", 2}, {"ItemPID", top->id()}, {"Qty", 1}, {"Factor", 1}, {"Rate", 10.26}, {"PctProfit", 0}});
    item({{"ItemType", 4},
          {"ItemPID", top->id()},
          {"Qty", 1},
          {"Factor", 1},
          {"Rate", 5.5},
          {"PctProfit", 0},
          {"MarkupAmountDecimal", 0},
          {"MarkupAmountFormulaMode", 0}});
    EXPECT_DOUBLE_EQ(top->asDouble("MarkupAmount"), 10.3 + 6) << "no profit is added on a top item";
}

TEST_F(PricingCalculations, UnitRatesRollUpTheirBuildUp)
{
    const IVYNRecordPtr priced = item({{"ItemType", 1}, {"Factor", 1}});
    item({{"ItemType", 2},
          {"ItemPID", priced->id()},
          {"ItemFrom", 3},
          {"Qty", 2},
          {"Factor", 1},
          {"Rate", 3},
          {"PctProfit", 50}});
    item({{"ItemType", 4},
          {"ItemPID", priced->id()},
          {"ItemFrom", 3},
          {"Qty", 1},
          {"Factor", 1},
          {"Rate", 4},
          {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(priced->asDouble("Rate"), 10) << "price items add their amounts";

    const IVYNRecordPtr builtUp = item({{"ItemType", 1}, {"Factor", 2}, {"PctProfit", 10}});
    item({{"ItemType", 2}, {"ItemPID", builtUp->id()}, {"Qty", 2}, {"Factor", 1}, {"Rate", 3}, {"PctProfit", 50}});
    EXPECT_DOUBLE_EQ(builtUp->asDouble("Rate"), 9) << "build-up lines add their mark-ups";
    EXPECT_DOUBLE_EQ(builtUp->asDouble("AdjustAmount"), 18);
    EXPECT_DOUBLE_EQ(builtUp->asDouble("MarkupAmount"), 18) << "a unit rate with build-up lines carries no profit";
}

TEST_F(PricingCalculations, LinesTakeTheRateOfWhatTheyUse)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr labour = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Rate", 12}, {"Factor", 1}});
    const IVYNRecordPtr unitRate =
        item({{"ItemType", 1}, {"ItemFrom", 2}, {"Rate", 30}, {"Factor", 1}, {"PctProfit", 10}});
    const IVYNRecordPtr composite = item({{"ItemType", 3}, {"ItemFrom", 2}, {"Factor", 1}, {"Qty", 1}, {"Wastage", 0}});
    item({{"ItemType", 2}, {"ItemPID", composite->id()}, {"Qty", 2}, {"Factor", 1}, {"Rate", 5}, {"PctProfit", 0}});

    const IVYNRecordPtr labourLine = line(top, labour, {{"Qty", 2}, {"Wastage", 0}, {"PctProfit", 0}});
    const IVYNRecordPtr unitRateLine = line(top, unitRate, {{"Qty", 1}, {"PctProfit", 0}});
    const IVYNRecordPtr compositeLine = line(top, composite, {{"Qty", 3}, {"Wastage", 0}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(labourLine->asDouble("Rate"), 12);
    EXPECT_DOUBLE_EQ(labourLine->asDouble("AdjustAmount"), 24) << "the factor comes from the used item too";
    EXPECT_DOUBLE_EQ(unitRateLine->asDouble("Rate"), 33) << "a unit rate line takes the marked-up amount";
    EXPECT_DOUBLE_EQ(compositeLine->asDouble("Rate"), 10);
    EXPECT_DOUBLE_EQ(top->asDouble("MarkupAmount"), 24 + 33 + 30);

    const IVYNRecordPtr orphan = item({{"ItemType", 1}, {"ItemPID", top->id()}, {"RefPricingItemID", 99999}});
    EXPECT_DOUBLE_EQ(orphan->asDouble("Rate"), 0);
}

TEST_F(PricingCalculations, AnItemReadFromATenderCellTakesTheCellsValue)
{
    const IVYNRecordPtr cell = addRow("XLSTenderCellDetail", {{"Value", "12.345678901"}});
    const IVYNRecordPtr linked = item({{"ItemType", 2}, {"ItemFrom", 1}, {"LinkID", cell->id()}});
    EXPECT_DOUBLE_EQ(linked->asDouble("Rate"), 12.345678901) << "every digit of the cell";
    const IVYNRecordPtr gone = item({{"ItemType", 2}, {"ItemFrom", 1}, {"LinkID", cell->id() + 1}});
    EXPECT_DOUBLE_EQ(gone->asDouble("Rate"), 0) << "no cell: no rate";
}

TEST_F(PricingCalculations, ReferenceCyclesEnd)
{
    const IVYNRecordPtr first = item({{"ItemType", 1}, {"Factor", 1}});
    const IVYNRecordPtr second = item({{"ItemType", 1}, {"Factor", 1}});
    line(first, second, {{"Qty", 1}, {"PctProfit", 0}});
    const IVYNRecordPtr back = line(second, first, {{"Qty", 1}, {"PctProfit", 0}});
    const double rate = first->asDouble("Rate");
    EXPECT_TRUE(std::isfinite(rate));
    EXPECT_TRUE(std::isfinite(second->asDouble("MarkupAmount")));
    // Passing a change round the cycle ends as well.
    EXPECT_TRUE(pricing()->setRecordFieldText(back, "Factor", "2"));
    EXPECT_TRUE(std::isfinite(first->asDouble("MarkupAmount")));
}

TEST_F(PricingCalculations, OwnPrecisionOfARecord)
{
    precision(19, 2, 0);
    const IVYNRecordPtr half = item({{"ItemType", 2}, {"RateDecimal", 3}});
    const IVYNRecordPtr own =
        item({{"ItemType", 2}, {"RateDecimal", 3}, {"RateFormulaMode", 5}, {"QtyDecimal", 1}, {"QtyFormulaMode", 1}});
    const auto rate = floatformating::VYNItemType(19);
    EXPECT_EQ(pricing()->floatFormatingOf(rate, half).getDecimal(), 2);
    EXPECT_FALSE(pricing()->floatFormatingOf(rate, half).getPrivateSetting());
    const VYNFloatFormating formating = pricing()->floatFormatingOf(rate, own);
    EXPECT_EQ(formating.getDecimal(), 3);
    EXPECT_EQ(formating.getFormulaMode(), 5);
    EXPECT_TRUE(formating.getPrivateSetting());
    EXPECT_DOUBLE_EQ(pricing()->roundValue(rate, own, 1.23456), 1.234) << "formula mode 5 cuts off";
    for (int type : {13, 17})
        EXPECT_FALSE(pricing()->floatFormatingOf(floatformating::VYNItemType(type), own).getPrivateSetting());
    EXPECT_EQ(pricing()->floatFormatingFieldName(floatformating::VYNItemType(0)), QString());
    EXPECT_EQ(pricing()->floatFormatingFieldName(floatformating::VYNItemType(16)), "MarkupAmount");
}

TEST_F(PricingCalculations, PrecisionChangesRecalculate)
{
    precision(8, 2);
    const IVYNRecordPtr row =
        item({{"ItemType", 2}, {"Qty", 1.234}, {"Wastage", 0}, {"Factor", 1}, {"Rate", 10}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(row->asDouble("AdjustQty"), 1.23);
    EXPECT_DOUBLE_EQ(row->asDouble("MarkupAmount"), 12.3);

    // A record's own precision counts once its dependants are invalidated.
    row->setAsInteger("QtyDecimal", 1);
    row->setAsInteger("QtyFormulaMode", 0);
    EXPECT_DOUBLE_EQ(row->asDouble("AdjustQty"), 1.23) << "still the cached value";
    EXPECT_FALSE(pricing()->invalidateDependentValues(floatformating::VYNItemType(8), row));
    EXPECT_DOUBLE_EQ(row->asDouble("AdjustQty"), 1.2);
    EXPECT_DOUBLE_EQ(row->asDouble("MarkupAmount"), 12);

    // A changed project precision resets every cached value, and the model's events flow again.
    const IVYNRecordPtr other = item({{"ItemType", 2}, {"Qty", 1.234}, {"Wastage", 0}});
    EXPECT_DOUBLE_EQ(other->asDouble("AdjustQty"), 1.23);
    table("FloatFormating")->firstRecord()->setAsInteger("Decimal", 0);
    EXPECT_FALSE(pricing()->resetCalculatedValues({}));
    EXPECT_DOUBLE_EQ(other->asDouble("AdjustQty"), 1.23);
    EXPECT_TRUE(pricing()->resetCalculatedValues({floatformating::VYNItemType(8)}));
    EXPECT_FALSE(m_model->inPauseEvent());
    EXPECT_DOUBLE_EQ(other->asDouble("AdjustQty"), 1);
}

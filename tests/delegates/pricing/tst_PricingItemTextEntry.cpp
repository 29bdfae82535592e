#include "pricingtesthelpers.h"

using pricingtest::PricingFixture;

namespace {

class PricingTextEntry : public PricingFixture
{
protected:
    bool type(const IVYNRecordPtr &row, const char *field, const QString &text)
    {
        return pricing()->setFieldText(row->findField(field), text);
    }
};

} // namespace

TEST_F(PricingTextEntry, QuantitiesKeepTheirExpression)
{
    const IVYNRecordPtr row = item({{"ItemType", 2}, {"Qty", 1}, {"Wastage", 5}, {"WastageExpr", "5"}});
    struct Case
    {
        const char *field;
        QString text;
        bool taken;
        QVariant value;
        QVariant expression;
    };
    const Case cases[] = {
        {"Qty", "2*3", true, 6.0, "2*3"},
        {"Qty", "=2*3", true, 6.0, "=2*3"},
        {"Qty", QString::fromUtf8("（1+2）*2"), true, 6.0, QString::fromUtf8("（1+2）*2")},
        {"Qty", "((1+2)", false, 6.0, QString::fromUtf8("（1+2）*2")},
        {"Qty", "(1+2))", false, 6.0, QString::fromUtf8("（1+2）*2")},
        {"Qty", "", true, QVariant(), QVariant()},
        {"Wastage", "7.5", true, 7.5, "7.5"},
        {"Wastage", "seven", false, 7.5, "7.5"},
        {"FixProfit", "", true, QVariant(), QVariant()},
        {"PctProfit", "10/4", true, 2.5, "10/4"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(type(row, c.field, c.text), c.taken) << c.field << " " << c.text.toStdString();
        const QString expression = QLatin1String(c.field) + "Expr";
        if (c.value.isNull()) {
            EXPECT_TRUE(row->isNull(c.field)) << c.field;
        } else {
            EXPECT_DOUBLE_EQ(row->asDouble(c.field), c.value.toDouble()) << c.field;
        }
        EXPECT_EQ(row->isNull(expression), c.expression.isNull()) << c.field;
        if (!c.expression.isNull()) {
            EXPECT_EQ(row->asString(expression), c.expression.toString());
        }
    }
    EXPECT_FALSE(pricing()->setFieldText({}, "1"));
}

TEST_F(PricingTextEntry, TextsAndOtherFields)
{
    const IVYNRecordPtr row = item({{"ItemType", 2}});
    EXPECT_TRUE(type(row, "Description", "  padded  "));
    EXPECT_EQ(row->asString("Description"), "  padded  ");
    EXPECT_TRUE(type(row, "Description", ""));
    EXPECT_FALSE(row->isNull("Description")) << "an empty text, not null";
    EXPECT_TRUE(type(row, "Unit", "m2"));
    EXPECT_EQ(row->asString("Unit"), "m2");
    // No trade code rows to match: the text is a custom trade code.
    EXPECT_TRUE(type(row, "TradeCodeID", "T1"));
    EXPECT_TRUE(row->isNull("TradeCodeID"));
    EXPECT_EQ(row->asString("TradeCodeCustom"), "T1");
    EXPECT_TRUE(type(row, "TradeCodeID", ""));
    EXPECT_TRUE(row->isNull("TradeCodeCustom"));
}

TEST_F(PricingTextEntry, TradeCodesAreFoundWhateverTheLetterCase)
{
    const IVYNRecordPtr code = addRow("TradeCode", {{"ItemType", 0}, {"Code", "AB1"}});
    addRow("TradeCode", {{"ItemType", 1}, {"Code", "CD2"}});
    const IVYNRecordPtr row = item({{"ItemType", 2}, {"TradeCodeCustom", "old"}});

    EXPECT_TRUE(type(row, "TradeCodeID", "ab1"));
    EXPECT_EQ(row->asInteger("TradeCodeID", true), code->id());
    EXPECT_TRUE(row->isNull("TradeCodeCustom"));
    EXPECT_TRUE(type(row, "TradeCodeID", "cd2")) << "a group row is no trade code";
    EXPECT_TRUE(row->isNull("TradeCodeID"));
    EXPECT_EQ(row->asString("TradeCodeCustom"), "cd2");
}

TEST_F(PricingTextEntry, RatesClearTheLinesUsingTheSameResource)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr resource = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Rate", 10}, {"Factor", 1}});
    const IVYNRecordPtr typed = line(top, resource, {{"Qty", 1}, {"Rate", 11}, {"RateExpr", "5.5*2"}});
    const IVYNRecordPtr other = line(top, resource, {{"Qty", 1}, {"Rate", 12}, {"RateExpr", "6*2"}});

    // The typed row keeps what was typed; every other line of the resource follows it again.
    EXPECT_TRUE(type(typed, "Rate", "10/3"));
    EXPECT_DOUBLE_EQ(typed->asDouble("Rate"), 3.333333) << "a quotient keeps six decimals";
    EXPECT_EQ(typed->asString("RateExpr"), "10/3");
    EXPECT_TRUE(other->isNull("RateExpr")) << "expression and rate go together";
    EXPECT_DOUBLE_EQ(other->asDouble("Rate"), 10);

    EXPECT_TRUE(pricing()->setRecordFieldText(resource, "rate", "20")) << "names in any letter case";
    EXPECT_TRUE(typed->isNull("RateExpr"));
    EXPECT_DOUBLE_EQ(typed->asDouble("Rate"), 20);
    EXPECT_FALSE(type(resource, "Rate", "2*"));
    EXPECT_DOUBLE_EQ(resource->asDouble("Rate"), 20);
    EXPECT_TRUE(type(resource, "Rate", "2*1.234567891"));
    EXPECT_DOUBLE_EQ(resource->asDouble("Rate"), 2.469135782) << "only a quotient is cut to six decimals";
    EXPECT_TRUE(type(resource, "Rate", ""));
    EXPECT_TRUE(resource->isNull("RateExpr"));
}

TEST_F(PricingTextEntry, AdjustAmountOfAUnitRateReplacesItsPriceItems)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
    pricing()->setResourceColumnValue(unitRate, "MaterialBasePrice", "5");
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 5);
    EXPECT_FALSE(type(unitRate, "AdjustAmount", "3*"));
    EXPECT_TRUE(pricing()->resourceLineOf(unitRate, "MaterialBasePrice"));
    EXPECT_TRUE(type(unitRate, "AdjustAmount", "4*2"));
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "MaterialBasePrice"));
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 8);
    EXPECT_EQ(unitRate->asString("RateExpr"), "4*2");
    EXPECT_FALSE(type(item({{"ItemType", 2}}), "AdjustAmount", "8"));
}

TEST_F(PricingTextEntry, RowLevelEditsGoWhereTheValueComesFrom)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}, {"Factor", 1}, {"Description", "A"}});
    const IVYNRecordPtr usingLine = line(top, unitRate, {{"Qty", 1}});
    const IVYNRecordPtr sibling = line(top, unitRate, {{"Qty", 1}, {"Rate", 4}});

    EXPECT_TRUE(pricing()->setRecordFieldText(usingLine, "Rate", "9"));
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 9);
    EXPECT_TRUE(usingLine->isNull("Rate"));
    EXPECT_TRUE(sibling->isNull("Rate")) << "every line of the unit rate takes it again";
    EXPECT_TRUE(pricing()->setRecordFieldText(usingLine, "Description", "B"));
    EXPECT_EQ(unitRate->asString("Description"), "B");
    EXPECT_TRUE(pricing()->setRecordFieldText(usingLine, "Factor", "2"));
    EXPECT_DOUBLE_EQ(usingLine->asDouble("Factor"), 2);
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Factor"), 1);
    EXPECT_DOUBLE_EQ(top->asDouble("MarkupAmount"), 18 + 9);

    EXPECT_FALSE(pricing()->setRecordFieldText(top, "Rate", "1")) << "a top item takes nothing";
    EXPECT_FALSE(pricing()->setRecordFieldText(usingLine, "Qty", "3")) << "no own field of a unit rate line";
    EXPECT_FALSE(pricing()->setRecordFieldText(item({{"ItemType", 8}}), "Code", "H"));
}

TEST_F(PricingTextEntry, CodesTypedOnLinesLinkOrRename)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr other = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Code", "L2"}, {"Rate", 30}, {"Factor", 1}});
    const IVYNRecordPtr current = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Code", "L1"}, {"Rate", 10}, {"Factor", 1}});
    line(top, current, {{"Qty", 1}});
    const IVYNRecordPtr edited =
        line(top, current, {{"Qty", 2}, {"Wastage", 5}, {"Factor", 3}, {"PctProfit", 10}, {"FixProfit", 4}});
    const IVYNRecordPtr after = line(top, current, {{"Qty", 1}});
    const int place = edited->recno();

    // A code of another resource replaces the line by one for that resource, at the same place.
    IVYNRecordPtr replacing;
    EXPECT_TRUE(pricing()->enterCode(edited, "L2", replacing, {}));
    ASSERT_TRUE(replacing);
    EXPECT_FALSE(exists(edited));
    EXPECT_EQ(replacing->recno(), place);
    EXPECT_EQ(replacing->recno() + 1, after->recno());
    EXPECT_EQ(replacing->masterRecord("RefPricingItemID"), other);
    EXPECT_DOUBLE_EQ(replacing->asDouble("Qty"), 2);
    EXPECT_DOUBLE_EQ(replacing->asDouble("Wastage"), 5);
    EXPECT_DOUBLE_EQ(replacing->asDouble("Factor"), 3);
    EXPECT_DOUBLE_EQ(replacing->asDouble("PctProfit"), 10);
    EXPECT_TRUE(replacing->isNull("FixProfit")) << "only the percentage is carried over";
    EXPECT_DOUBLE_EQ(replacing->asDouble("Rate"), 30);

    // A code that names nothing renames the resource the line stands for.
    EXPECT_TRUE(pricing()->setRecordFieldText(replacing, "Code", "L3"));
    EXPECT_EQ(other->asString("Code"), "L3");
    EXPECT_TRUE(exists(replacing));

    // Only the fixed profit set: it is carried over.
    const IVYNRecordPtr fixed = line(top, current, {{"Qty", 1}, {"FixProfit", 4}});
    IVYNRecordPtr second;
    EXPECT_TRUE(pricing()->enterCode(fixed, "L3", second, {}));
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->asDouble("FixProfit"), 4);

    // A unit rate of the resource list is no build-up line: its own code changes.
    const IVYNRecordPtr divider = item({{"ItemType", 9}});
    const IVYNRecordPtr listed = item({{"ItemType", 1}, {"ItemFrom", 2}, {"ItemPID", divider->id()}, {"Code", "U1"}});
    IVYNRecordPtr none;
    EXPECT_TRUE(pricing()->enterCode(listed, "L1", none, {}));
    EXPECT_FALSE(none);
    EXPECT_EQ(listed->asString("Code"), "L1");
    EXPECT_FALSE(pricing()->enterCode(top, "X", none, {})) << "a top item has no own code";
}

TEST_F(PricingTextEntry, LinkedResourcesOfType12BecomeMaterials)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr slot = item({{"ItemType", 12}, {"ItemFrom", 0}, {"Code", "S1"}});
    const IVYNRecordPtr resource = item({{"ItemType", 12}, {"ItemFrom", 0}, {"Code", "R12"}});
    const IVYNRecordPtr edited = line(top, slot, {{"Qty", 1}});
    IVYNRecordPtr replacing;
    EXPECT_TRUE(pricing()->enterCode(edited, QString(), replacing, resource));
    ASSERT_TRUE(replacing);
    EXPECT_EQ(resource->asInteger("ItemType", true), 2);
    EXPECT_EQ(resource->asInteger("ItemFrom", true), 2);
}

#include "billitemtesthelpers.h"

#include "VYNSqlCondition.h"

using billitemtest::BillItemFixture;

namespace {

// A split item under a heading with a P.C. supply rate breakdown: header, supply rate (a), wastage (b)
// as a share of (a), and the total of both.
class SplitBreakdown : public BillItemFixture
{
protected:
    void SetUp() override
    {
        BillItemFixture::SetUp();
        if (HasFatalFailure())
            return;
        heading = newItem(0, pageRow);
        split = newItem(9, heading);
        header = line(split, 0, {{"Item", "Item"}, {"Description", "Description"}, {"PercentageExpr", "%"},
                                 {"RateExpr", "Rate"}});
        supply = line(split, 1, {{"Item", "(a)"}, {"Description", "Tiles"}, {"Unit", "m2"}, {"Rate", 100.0},
                                 {"RateExpr", "100"}});
        wastage = line(split, 1, {{"Item", "(b)"}, {"Description", "Wastage"}, {"Percentage", 0.05},
                                  {"PercentageExpr", "5"}});
        wastage->setAsString(QStringLiteral("RateExpr"), QStringLiteral("Rate%1*Percentage%2").arg(supply->id()).arg(wastage->id()));
        total = line(split, 2, {{"Description", "Total Cost"}, {"ApplyUnit", "m"}});
        total->setAsString(QStringLiteral("RateExpr"), QStringLiteral("(Rate%1+Rate%2)").arg(supply->id()).arg(wastage->id()));
    }

    IVYNRecordPtr line(const IVYNRecordPtr &owner, int kind, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        const IVYNRecordPtr row = addRow("ItemBreakdown", {{"BillItemID", owner->id()}, {"ItemType", kind}});
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        return row;
    }

    QString shown(const IVYNRecordPtr &row, const char *field, bool raw = true)
    {
        return items->breakdownDisplayValue(row->findField(QString::fromLatin1(field)), &raw, true).toString();
    }

    IVYNRecordPtr heading;
    IVYNRecordPtr split;
    IVYNRecordPtr header;
    IVYNRecordPtr supply;
    IVYNRecordPtr wastage;
    IVYNRecordPtr total;
};

} // namespace

TEST_F(SplitBreakdown, ACopyComputesFromItsOwnLines)
{
    ASSERT_EQ(shown(total, "Rate"), QStringLiteral("105"));
    const IVYNRecordPtr otherHeading = newItem(0, pageRow);
    const IVYNRecordPtr target = newItem(9, otherHeading);
    ASSERT_TRUE(items->copySplitBreakdown(split, target, true, true));

    const IVYNRecordList lines = items->breakdownLines(target->id(), false);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(2)->asString(QStringLiteral("RateExpr")),
              QStringLiteral("Rate%1*Percentage%2").arg(lines.at(1)->id()).arg(lines.at(2)->id()));
    EXPECT_EQ(lines.at(3)->asString(QStringLiteral("RateExpr")),
              QStringLiteral("(Rate%1+Rate%2)").arg(lines.at(1)->id()).arg(lines.at(2)->id()));
    EXPECT_DOUBLE_EQ(lines.at(2)->asDouble(QStringLiteral("Percentage")), 0.05);
    // Changing the source no longer changes the copy.
    supply->setAsDouble(QStringLiteral("Rate"), 200);
    EXPECT_EQ(shown(lines.at(3), "Rate"), QStringLiteral("105"));
    EXPECT_EQ(shown(total, "Rate"), QStringLiteral("210"));
    EXPECT_EQ(target->asString(QStringLiteral("Description")), items->breakdownPlainText(target->id()));
    EXPECT_TRUE(target->asString(QStringLiteral("Description")).contains(QStringLiteral("Total Cost per m")));
    EXPECT_EQ(lines.at(3)->asString(QStringLiteral("ApplyUnit")), QStringLiteral("m"));
}

TEST_F(SplitBreakdown, WithoutAllValuesOnlyTheHeaderKeepsItsValuesAndNonSplitTargetsGetNothing)
{
    const IVYNRecordPtr target = newItem(9, heading);
    ASSERT_TRUE(items->copySplitBreakdown(split, target, false, true));
    const IVYNRecordList lines = items->breakdownLines(target->id(), false);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0)->asString(QStringLiteral("PercentageExpr")), QStringLiteral("%"));
    EXPECT_TRUE(lines.at(1)->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(lines.at(2)->isNull(QStringLiteral("Percentage")));
    EXPECT_TRUE(lines.at(3)->isNull(QStringLiteral("RateExpr")));
    EXPECT_EQ(lines.at(3)->asString(QStringLiteral("Description")), QStringLiteral("Total Cost"));

    const IVYNRecordPtr plain = newItem(1, pageRow);
    ASSERT_TRUE(items->copySplitBreakdown(split, plain, true, true));
    EXPECT_TRUE(items->breakdownLines(plain->id(), false).isEmpty());
}

TEST_F(SplitBreakdown, TheApplyUnitFollowsThePlaceAndTheBatchFlagIsKept)
{
    qApp->setProperty("BatchExpandColumn", true);
    const IVYNRecordPtr billItem = newItem(1, pageRow);
    const IVYNRecordPtr underItem = newItem(9, billItem);
    ASSERT_TRUE(items->copySplitBreakdown(split, underItem, true, true));
    EXPECT_TRUE(qApp->property("BatchExpandColumn").toBool());
    const IVYNRecordPtr detached = items->itemBreakdownOfType2(underItem->id());
    ASSERT_TRUE(detached);
    EXPECT_EQ(detached->asString(QStringLiteral("ApplyUnit")), QStringLiteral("[Null]"));
    EXPECT_FALSE(underItem->asString(QStringLiteral("Description")).contains(QStringLiteral(" per ")));

    // From under a bill item to under a heading: the total applies per m again and prices its siblings.
    const IVYNRecordPtr otherHeading = newItem(0, pageRow);
    const IVYNRecordPtr sibling = newItem(1, otherHeading);
    ASSERT_TRUE(type(sibling, "Unit", QStringLiteral("m")));
    const IVYNRecordPtr again = newItem(9, otherHeading);
    qApp->setProperty("BatchExpandColumn", false);
    ASSERT_TRUE(items->copySplitBreakdown(underItem, again, true, true));
    EXPECT_EQ(items->itemBreakdownOfType2(again->id())->asString(QStringLiteral("ApplyUnit")), QStringLiteral("m"));
    EXPECT_TRUE(items->sharesSplitApplyUnit(sibling));
}

TEST_F(SplitBreakdown, TypedTextsAreCheckedAndTranslated)
{
    const QMap<QString, QString> letters{{"C", "Percentage"}, {"E", "Rate"}};
    const QMap<int, int> rows{{2, supply->id()}, {3, wastage->id()}, {4, total->id()}};
    struct Case
    {
        IVYNRecordPtr row;
        const char *field;
        QString text;
        int result;
        const char *storedField;
        QString stored;
    };
    const Case cases[] = {
        {wastage, "Percentage", "15", 0, "Percentage", "0.15"},
        {wastage, "Percentage", "10+5", 0, "PercentageExpr", "10+5"},
        {wastage, "Percentage", "abc", 3, "PercentageExpr", "10+5"},
        {header, "Rate", "", 0, "RateExpr", ""},
        {wastage, "Rate", "e2*c3", 0, "RateExpr", QStringLiteral("Rate%1*Percentage%2").arg(supply->id()).arg(wastage->id())},
        {wastage, "Rate", "E9", 1, "RateExpr", QStringLiteral("Rate%1*Percentage%2").arg(supply->id()).arg(wastage->id())},
        {wastage, "Rate", "F2", 3, "RateExpr", QStringLiteral("Rate%1*Percentage%2").arg(supply->id()).arg(wastage->id())},
        {supply, "Rate", "E4", 2, "Rate", "100"},
        {supply, "Rate", QString(101, QLatin1Char('1')), 5, "Rate", "100"},
        {supply, "Item", QString(256, QLatin1Char('x')), 4, "Item", "(a)"},
        {supply, "Item", "(A)\r\n", 0, "Item", "(A)"},
        {wastage, "Rate", "12.5", 0, "PercentageExpr", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(items->setBreakdownFieldText(c.row->findField(QLatin1String(c.field)), c.text, letters, rows), c.result);
        EXPECT_EQ(c.row->asString(QLatin1String(c.storedField)), c.stored);
    }
    EXPECT_EQ(items->breakdownEditText(total->findField(QStringLiteral("Rate")),
                                       {{"Percentage", "C"}, {"Rate", "E"}}, {{supply->id(), 2}}),
              QStringLiteral("(E2+!Ref)"));
}

TEST_F(SplitBreakdown, PlainTextLeavesOutHiddenColumnsAndABlankHeader)
{
    header->setAsInteger(QStringLiteral("HideColumns"), 1 | 8);
    const QList<QPair<QString, double>> widths = items->breakdownColumnWidths(split->id());
    ASSERT_EQ(widths.size(), 5);
    EXPECT_DOUBLE_EQ(widths.at(0).second, -1.0);
    EXPECT_DOUBLE_EQ(widths.at(1).second, 0.6);
    EXPECT_DOUBLE_EQ(widths.at(2).second, 0.1);
    EXPECT_DOUBLE_EQ(widths.at(3).second, -1.0);
    EXPECT_DOUBLE_EQ(widths.at(4).second, 0.3);
    const QString text = items->breakdownPlainText(split->id());
    EXPECT_EQ(text.count(QLatin1Char('\n')), 3);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Description  %  Rate  \n")));
    EXPECT_FALSE(text.contains(QStringLiteral("(a)"))) << "the Item column is hidden";

    for (const char *caption : {"Description", "PercentageExpr", "RateExpr"})
        header->setAsString(QLatin1String(caption), QStringLiteral("  "));
    EXPECT_TRUE(items->breakdownPlainText(split->id()).startsWith(QStringLiteral("Tiles  ")));
    EXPECT_TRUE(items->breakdownColumnWidths(newItem(9, heading)->id()).isEmpty());
}

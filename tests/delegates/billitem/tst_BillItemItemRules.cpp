#include "billitemrulestesthelpers.h"

#include "IVYNTable.h"

#include <QCoreApplication>

#include <algorithm>

using billitemtest::RulesFixture;

namespace {

using ItemRules = RulesFixture;

} // namespace

TEST_F(ItemRules, CellsShowWhatTheirItemHolds)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr subHeading = newItem(0, heading);
    const IVYNRecordPtr row = pricedItem(heading, QStringLiteral("2"), 3.0);
    row->setAsString(QStringLiteral("SN"), QStringLiteral("A1"));
    row->setAsString(QStringLiteral("Description"), QStringLiteral("Concrete"));
    row->setAsBool(QStringLiteral("PrintToReport"), true);
    EXPECT_EQ(items->displayValue(cell(row, "PrintToReport")), QVariant(QString()));
    EXPECT_EQ(items->displayValue(cell(row, "Amount")), QVariant(QStringLiteral("6.00")));
    EXPECT_EQ(items->plainValue(cell(row, "Amount")), QVariant(QStringLiteral("6.00")));
    EXPECT_EQ(items->displayValue(cell(row, "ItemType")), QVariant(QStringLiteral("清单")));
    EXPECT_EQ(items->displayValue(cell(heading, "ItemType")), QVariant(QStringLiteral("标题 1")));
    EXPECT_EQ(items->displayValue(cell(subHeading, "ItemType")), QVariant(QStringLiteral("标题 2")));
    EXPECT_EQ(items->displayValue(cell(billRow, "ItemType")), QVariant(QStringLiteral("章")));
    bill->setAsInteger(QStringLiteral("ItemKind"), 2);
    EXPECT_EQ(items->displayValue(cell(billRow, "ItemType")), QVariant(QStringLiteral("开办费")));
    EXPECT_EQ(items->styleType(billRow, -1), 13);
    EXPECT_EQ(items->styleType(subHeading, -1), 3);

    // An item marked not used keeps its texts and shows nothing else.
    row->setAsBool(QStringLiteral("IsNotUsed"), true);
    for (const char *field : {"Qty", "Rate", "Amount"})
        EXPECT_EQ(items->displayValue(cell(row, field)), QVariant(QString())) << field;
    EXPECT_EQ(items->displayValue(cell(row, "SN")), QVariant(QStringLiteral("A1")));
    EXPECT_EQ(items->displayValue(cell(row, "Description")), QVariant(QStringLiteral("(Not used)")));
    row->setAsString(QStringLiteral("NotUsedDes"), QStringLiteral("Omitted"));
    EXPECT_EQ(items->displayValue(cell(row, "Description")), QVariant(QStringLiteral("Omitted")));
    row->setAsBool(QStringLiteral("IsNotUsed"), false);
    // A cell that does not apply has no value at all.
    EXPECT_FALSE(items->displayValue(cell(heading, "Qty")).isValid());

    // Trade factors show up to six decimals; the trade quantity needs both factor and quantity.
    EXPECT_EQ(items->displayValue(cell(row, "TradeQty")), QVariant(QString()));
    row->setAsDouble(QStringLiteral("TradeFactor"), 1.23456789);
    EXPECT_EQ(items->displayValue(cell(row, "TradeFactor")), QVariant(QStringLiteral("1.234568")));
    EXPECT_EQ(items->displayValue(cell(row, "TradeQty")), QVariant(QStringLiteral("2.47")));
    EXPECT_TRUE(type(row, "Qty", ""));
    EXPECT_EQ(items->displayValue(cell(row, "TradeQty")), QVariant(QString()));

    // Remarks carry the marks of the pricing mode and of a flagged item.
    struct Remark {
        int rateType;
        int flag;
        const char *remark;
        const char *shown;
    };
    const Remark remarks[] = {{0, 0, "R", "R"},         {0, 3, "R", "R(其他)"},  {2, 0, "R", "R(仅报总价)"},
                              {2, 31, "R", "R(其他)(仅报总价)"}, {5, 0, "", "(不报价)"}, {0, 0, "", ""},
                              {7, 0, "R", ""}};
    for (const Remark &r : remarks) {
        row->setAsInteger(QStringLiteral("RateType"), r.rateType);
        row->setAsInteger(QStringLiteral("Flag"), r.flag);
        row->setAsString(QStringLiteral("Remark"), QString::fromUtf8(r.remark));
        EXPECT_EQ(items->plainValue(cell(row, "Remark")).toString(), QString::fromUtf8(r.shown)) << r.rateType << r.flag;
    }
    // A not-priced item shows its text as its amount.
    row->setAsInteger(QStringLiteral("RateType"), 5);
    row->setAsString(QStringLiteral("NetAmountExpr"), QStringLiteral("Included"));
    EXPECT_EQ(items->displayValue(cell(row, "Amount")), QVariant(QStringLiteral("Included")));

    // Item type names and their way back.
    EXPECT_EQ(items->itemTypeName(IVYNRecordPtr(), 0), QStringLiteral("标题"));
    EXPECT_EQ(items->itemTypeName(row, 0), QStringLiteral("标题 0"));
    EXPECT_EQ(items->itemTypeName(row, 11), QString());
    const char *const names[][2] = {{"类别", "5"}, {"节", "6"}, {"标题 3", "0"}, {"清单", "1"}, {"组价项", "-1"}, {"页", "7"}};
    for (const auto &n : names)
        EXPECT_EQ(items->itemTypeFromName(QString::fromUtf8(n[0])), QString::fromLatin1(n[1]).toInt()) << n[1];

    // Breakdown total lines name the unit they apply to.
    const IVYNRecordPtr line = addRow("ItemBreakdown", {{"BillItemID", row->id()}, {"ItemType", 2},
                                                       {"Description", " total cost "}, {"ApplyUnit", "m2"}});
    EXPECT_EQ(delegate->breakdownDescriptionText(line), QStringLiteral(" total cost  per m2"));
    line->setAsString(QStringLiteral("ApplyUnit"), QStringLiteral("[NULL]"));
    EXPECT_EQ(delegate->breakdownDescriptionText(line), QStringLiteral(" total cost "));
}

TEST_F(ItemRules, ClearedRatiosAndAmountsComeBack)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr sub = newItem(2, row);
    for (const IVYNRecordPtr &target : {row, sub}) {
        target->setIsNull(QStringLiteral("AdjRatio"));
        target->setIsNull(QStringLiteral("AdjRatioExpr"));
        target->setIsNull(QStringLiteral("AdjRate"));
        items->adjustFieldsToItemType(target);
    }
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("AdjRatio")), 1.0);
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_TRUE(sub->isNull(QStringLiteral("AdjRatioExpr")));
}

TEST_F(ItemRules, PricingCodeTexts)
{
    const char *const splits[][2] = {{"A + B", "A|B"}, {"A++B", "A||B"}, {"", ""}, {" C10 ", "C10"}};
    for (const auto &c : splits)
        EXPECT_EQ(items->sorCodesOfText(QString::fromLatin1(c[0])).join(QLatin1Char('|')), QLatin1String(c[1])) << c[0];
    EXPECT_EQ(items->joinPricingCodes({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("A+B"));
    // Every code of a text must be a valid pricing code: an empty code between two '+' or a
    // number makes the whole text invalid. Blank texts name no code and pass.
    for (const char *text : {"A++B", "A+", "A+12", "A+B*2"})
        EXPECT_FALSE(items->isValidPricingCodeText(QString::fromLatin1(text))) << text;
    for (const char *text : {"A+ B", " C10 ", "", "  "})
        EXPECT_TRUE(items->isValidPricingCodeText(QString::fromLatin1(text))) << text;
    // No resource has these codes, so none can be linked.
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_FALSE(type(row, "SORCode", "A+B"));

    // Texts may be filled in the items of a project that is not a fixed-price tender, or in flagged ones.
    IVYNRecordPtr info = table("ProjectInfo")->findByID(1);
    EXPECT_TRUE(delegate->canFillItemTexts(row));
    info->setAsInteger(QStringLiteral("ProjectState"), 1);
    EXPECT_FALSE(delegate->canFillItemTexts(row));
    info->setAsInteger(QStringLiteral("ProjectType"), 3);
    EXPECT_FALSE(delegate->canFillItemTexts(row));
    row->setAsInteger(QStringLiteral("Flag"), 31);
    EXPECT_TRUE(delegate->canFillItemTexts(row));
}

TEST_F(ItemRules, DescriptionsJoinByTheirListMarks)
{
    struct Case {
        const char *text;
        const char *separator;
    };
    const Case cases[] = {{"Capital", "\n"}, {"-dash", "\n"},   {"a) item", "\n"}, {"1. first", "\n"},
                          {"x. ten", "\n"},  {"iv- four", "\n"}, {"xi. eleven", " "}, {"ix", " "},
                          {"12. twelve", " "}, {"lower", " "},  {"  Spaced", "\n"}, {"   ", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(VYNBillItemDelegate::descriptionJoinSeparator(QLatin1String(c.text)), QLatin1String(c.separator))
            << c.text;

    const IVYNRecordPtr kept = newItem(1, pageRow);
    const IVYNRecordPtr a = newItem(1, pageRow);
    const IVYNRecordPtr b = newItem(1, pageRow);
    const IVYNRecordPtr c = newItem(1, pageRow);
    kept->setAsString(QStringLiteral("Description"), QStringLiteral("Walls"));
    a->setAsString(QStringLiteral("Description"), QStringLiteral("a) brick"));
    b->setAsString(QStringLiteral("Description"), QString());
    c->setAsString(QStringLiteral("Description"), QStringLiteral("in mortar"));
    items->joinIntoDescription(QStringLiteral("Description"), kept, {kept, a, b, c});
    EXPECT_EQ(kept->asString(QStringLiteral("Description")), QStringLiteral("Walls\na) brick in mortar"));
    kept->setAsBool(QStringLiteral("IsNotUsed"), true);
    items->joinIntoDescription(QStringLiteral("Description"), kept, {a, c});
    EXPECT_EQ(kept->asString(QStringLiteral("Description")), QStringLiteral("Walls\na) brick in mortar"));
}

TEST_F(ItemRules, MergedItemsFillTheKeptOne)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr kept = newItem(1, heading);
    const IVYNRecordPtr other = newItem(1, heading);
    const IVYNRecordPtr third = newItem(1, heading);
    kept->setAsInteger(QStringLiteral("RateType"), 6);
    kept->setAsString(QStringLiteral("Description"), QStringLiteral("Pipes"));
    other->setAsString(QStringLiteral("Description"), QStringLiteral("in trench"));
    other->setAsString(QStringLiteral("Unit"), QStringLiteral("   "));
    third->setAsString(QStringLiteral("Unit"), QStringLiteral("m"));
    other->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(other, "Rate", "12.5"));
    other->setAsInteger(QStringLiteral("RateDecimal"), 3);
    other->setAsInteger(QStringLiteral("RateFormulaMode"), 5);
    other->setAsString(QStringLiteral("ElementCodeCustom"), QStringLiteral("E1"));
    const IVYNRecordList selection{kept, other, third};
    delegate->mergeItemFields(kept, selection);
    EXPECT_EQ(kept->asString(QStringLiteral("Description")), QStringLiteral("Pipes in trench"));
    EXPECT_EQ(kept->asString(QStringLiteral("Unit")), QStringLiteral("m"));
    EXPECT_DOUBLE_EQ(kept->asDouble(QStringLiteral("Rate")), 12.5);
    EXPECT_EQ(kept->asInteger(QStringLiteral("RateDecimal"), false), 3);
    EXPECT_EQ(kept->asInteger(QStringLiteral("RateFormulaMode"), false), 5);
    EXPECT_TRUE(kept->isNull(QStringLiteral("ElementCodeCustom"))) << "codes are never taken over";

    // Children move under the nearest parent outside the merge, those of later items in front.
    const IVYNRecordPtr childOfOther = newItem(3, other);
    const IVYNRecordPtr childOfThird = newItem(3, third);
    const IVYNRecordPtr split = newItem(9, third);
    EXPECT_EQ(delegate->nearestParentIdOutside(kept, selection), heading->id());
    delegate->reparentChildrenOfMerged(selection, kept, 1);
    EXPECT_EQ(childOfOther->asInteger(QStringLiteral("ItemPID"), true), heading->id());
    EXPECT_EQ(split->asInteger(QStringLiteral("ItemPID"), true), kept->id());
    EXPECT_LT(childOfThird->recno(), childOfOther->recno());
    EXPECT_EQ(childOfThird->recno(), kept->recno() + 1);
    EXPECT_EQ(delegate->nearestParentIdOutside(billRow, {billRow}), -1);

    // Empty quantity columns of the kept item take the first value the others hold.
    const IVYNRecordPtr quantity = column(0);
    detail(quantity, third)->setAsDouble(QStringLiteral("Value"), 4.0);
    items->expandColumnDetailOf(third, quantity)->setAsString(QStringLiteral("ValueExpr"), QStringLiteral("2*2"));
    delegate->mergeExpandColumnValues(kept, QStringLiteral("Value"), QStringLiteral("ValueExpr"), 0, selection);
    const IVYNRecordPtr keptDetail = items->expandColumnDetailOf(kept, quantity);
    ASSERT_TRUE(keptDetail);
    EXPECT_DOUBLE_EQ(keptDetail->asDouble(QStringLiteral("Value")), 4.0);
    EXPECT_EQ(keptDetail->asString(QStringLiteral("ValueExpr")), QStringLiteral("2*2"));

    // Quantity details of an item, and of a quantity detail.
    const IVYNRecordPtr project = addRow("ExternalProject", {{"ItemType", 1}});
    EXPECT_FALSE(delegate->hasQtyDetails(kept));
    addRow("BillItemQtyDetail", {{"BillItemID", kept->id()}, {"BEQtyExpandDetailID", keptDetail->id()}, {"ProjectID", project->id()}});
    EXPECT_FALSE(delegate->hasQtyDetails(kept));
    EXPECT_TRUE(delegate->hasQtyDetails(keptDetail));
    addRow("BillItemQtyDetail", {{"BillItemID", kept->id()}, {"ProjectID", project->id()}});
    EXPECT_TRUE(delegate->hasQtyDetails(kept));
}

TEST_F(ItemRules, RatesAndQuantitiesCopyInTheirModes)
{
    const IVYNRecordPtr source = newItem(1, pageRow);
    source->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(source, "Rate", "=10/4"));
    const IVYNRecordPtr target = newItem(1, pageRow);
    target->setAsInteger(QStringLiteral("RateType"), 6);
    delegate->copyRateValue(source, target, IVYNBillItemDelegate::CopyValueAndExpression, true);
    EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Rate")), 2.5);
    EXPECT_EQ(target->asString(QStringLiteral("RateExpr")), QStringLiteral("=10/4"));
    delegate->copyRateValue(source, target, IVYNBillItemDelegate::CopyValue, true);
    EXPECT_EQ(target->asString(QStringLiteral("RateExpr")), QStringLiteral("2.5"));
    delegate->copyRateOfItem(source, target, IVYNBillItemDelegate::CopyClear);
    EXPECT_TRUE(target->isNull(QStringLiteral("Rate")));
    // Lump sums and unpriced items take no rate.
    target->setAsInteger(QStringLiteral("RateType"), 2);
    target->setAsDouble(QStringLiteral("Rate"), 1.0);
    delegate->copyRateOfItem(source, target, IVYNBillItemDelegate::CopyValueAndExpression);
    EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Rate")), 1.0);

    // Rate columns are matched by description, the later of two alike wins; formula columns keep their own.
    const IVYNRecordPtr labour = column(2, QString(), QStringLiteral("Labour"));
    const IVYNRecordPtr labourToo = column(2, QString(), QStringLiteral("LABOUR"));
    const IVYNRecordPtr computed = column(2, QStringLiteral("1+1"), QStringLiteral("Plant"));
    const IVYNRecordPtr plant = column(2, QString(), QStringLiteral("plant"));
    const IVYNRecordPtr from = newItem(1, pageRow);
    const IVYNRecordPtr to = newItem(1, pageRow);
    detail(labour, from)->setAsDouble(QStringLiteral("Rate"), 3.0);
    detail(labourToo, from)->setAsDouble(QStringLiteral("Rate"), 4.0);
    detail(plant, from)->setAsDouble(QStringLiteral("Rate"), 5.0);
    items->expandColumnDetailOf(from, plant)->setAsInteger(QStringLiteral("RateDecimal"), 1);
    items->expandColumnDetailOf(from, plant)->setAsInteger(QStringLiteral("RateFormulaMode"), 0);
    delegate->copyRateOfItem(from, to, IVYNBillItemDelegate::CopyValue);
    EXPECT_DOUBLE_EQ(items->expandColumnDetailOf(to, labour)->asDouble(QStringLiteral("Rate")), 4.0);
    EXPECT_DOUBLE_EQ(items->expandColumnDetailOf(to, labourToo)->asDouble(QStringLiteral("Rate")), 4.0);
    EXPECT_FALSE(items->expandColumnDetailOf(to, computed));
    EXPECT_EQ(items->expandColumnDetailOf(to, plant)->asInteger(QStringLiteral("RateDecimal"), false), 1);

    // A copied quantity keeps every digit in its expression text.
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr item = newItem(1, pageRow);
    const IVYNRecordPtr big = newItem(1, pageRow);
    big->setAsDouble(QStringLiteral("Qty"), 1234567.891);
    const IVYNRecordPtr qtyDetail = detail(quantity, item);
    delegate->copyQtyToExpandDetail(big, qtyDetail, IVYNBillItemDelegate::CopyValue, true);
    EXPECT_EQ(qtyDetail->asString(QStringLiteral("ValueExpr")), QStringLiteral("1234567.891"));
    EXPECT_DOUBLE_EQ(qtyDetail->asDouble(QStringLiteral("Value")), 1234567.891);
    // Without overwrite a detail that has a value keeps it.
    big->setAsDouble(QStringLiteral("Qty"), 5.0);
    delegate->copyQtyToExpandDetail(big, qtyDetail, IVYNBillItemDelegate::CopyValue, false);
    EXPECT_DOUBLE_EQ(qtyDetail->asDouble(QStringLiteral("Value")), 1234567.891);

    // Quantities between items: the expression travels in mode 2, the number in mode 1.
    EXPECT_TRUE(type(source, "Qty", "3*4"));
    const IVYNRecordPtr copy = newItem(1, pageRow);
    delegate->copyQuantity(source, copy, IVYNBillItemDelegate::CopyValueAndExpression, false);
    EXPECT_EQ(copy->asString(QStringLiteral("QtyExpr")), QStringLiteral("3*4"));
    delegate->copyQuantity(big, copy, IVYNBillItemDelegate::CopyValue, false);
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("Qty")), 12.0) << "a set quantity stays without overwrite";
    delegate->copyQuantity(big, copy, IVYNBillItemDelegate::CopyValue, true);
    EXPECT_EQ(copy->asString(QStringLiteral("QtyExpr")), QStringLiteral("5"));
    delegate->copyQuantity(big, copy, IVYNBillItemDelegate::CopyClear, true);
    EXPECT_TRUE(copy->isNull(QStringLiteral("Qty")));

    // Custom text columns are matched by description; unmatched ones end empty.
    const IVYNRecordPtr notes = column(3, QString(), QStringLiteral("Notes"));
    const IVYNRecordPtr finish = column(3, QString(), QStringLiteral("Finish"));
    detail(notes, from)->setAsString(QStringLiteral("Description"), QStringLiteral("see drawing"));
    detail(finish, to)->setAsString(QStringLiteral("Description"), QStringLiteral("old"));
    items->copyTextExpandColumnValues(from, to, true);
    EXPECT_EQ(items->expandColumnDetailOf(to, notes)->asString(QStringLiteral("Description")), QStringLiteral("see drawing"));
    EXPECT_TRUE(items->expandColumnDetailOf(to, finish)->isNull(QStringLiteral("Description")));
}

TEST_F(ItemRules, ExpandDetailsTypedAsExpressions)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr amount = column(1);
    EXPECT_FALSE(items->setColumnRateType(row, quantity->id(), 0, QString()));
    EXPECT_FALSE(items->expandColumnDetailOf(row, quantity)) << "switching back creates nothing";
    EXPECT_TRUE(items->setColumnRateType(row, amount->id(), 1, QStringLiteral("2*3")));
    const IVYNRecordPtr amountDetail = items->expandColumnDetailOf(row, amount);
    EXPECT_TRUE(items->isRateTypeExprDetail(amountDetail));
    EXPECT_EQ(amountDetail->asString(QStringLiteral("ValueExpr")), QStringLiteral("2*3"));
    EXPECT_TRUE(amountDetail->isNull(QStringLiteral("Value")));
    EXPECT_TRUE(items->hasExprDetail(row, false));
    EXPECT_FALSE(items->hasExprDetail(row, true)) << "only quantity columns were asked for";
    EXPECT_TRUE(items->isExprDetailOfColumn(row, amount->id()));

    const IVYNRecordPtr qtyDetail = detail(quantity, row);
    qtyDetail->setAsDouble(QStringLiteral("Value"), 4.0);
    EXPECT_TRUE(items->setValueRowRateType(qtyDetail, 0, QString()));
    EXPECT_DOUBLE_EQ(qtyDetail->asDouble(QStringLiteral("Value")), 4.0) << "from 0 to 0 nothing else changes";
    items->leaveBillItemType(row);
    EXPECT_FALSE(items->isRateTypeExprDetail(amountDetail));
    EXPECT_TRUE(amountDetail->isNull(QStringLiteral("ValueExpr")));
    EXPECT_FALSE(items->setValueRowRateType(IVYNRecordPtr(), 1, QString()));

    EXPECT_TRUE(delegate->keepsTypedRate(amountDetail));
    row->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(delegate->keepsTypedRate(row));
    EXPECT_FALSE(delegate->keepsTypedRate(newItem(1, row))) << "a sub-item under a bill item counts as type 4";
}

TEST_F(ItemRules, QuantitySourcesAreCleanedUp)
{
    struct Case {
        const char *text;
        const char *result;
    };
    const Case cases[] = {{"10+3*4/ManualQTY-2", "10+0-2"}, {"100/ManualQTY", "0"},
                          {"5 / ManualQTY", "0"},         {"2*ManualQTY", "2*ManualQTY"},
                          {"2/ManualQTY+2/ManualQTY", "0+0"}, {"3/JOVQTY+1", "3/JOVQTY+1"},
                          {"4/manualqty+1", "0+1"}};
    for (const Case &c : cases) {
        QString text = QLatin1String(c.text);
        VYNBillItemDelegate::removeDivisionBy(text, QStringLiteral("ManualQTY"));
        EXPECT_EQ(text, QLatin1String(c.result)) << c.text;
    }

    // An item copied in from another project loses the links of each quantity column, and only its own.
    const IVYNRecordPtr a = column(0);
    const IVYNRecordPtr b = column(0);
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr stays = newItem(1, pageRow);
    const IVYNRecordPtr project = addRow("ExternalProject", {{"ItemType", 2}});
    for (const IVYNRecordPtr &col : {a, b}) {
        addRow("BillItemQtyDetail", {{"BillItemID", row->id()}, {"BEQtyExpandDetailID", detail(col, row)->id()},
                                     {"ProjectID", project->id()}});
        addRow("BillItemQtyDetail", {{"BillItemID", stays->id()}, {"BEQtyExpandDetailID", detail(col, stays)->id()},
                                     {"ProjectID", project->id()}});
    }
    delegate->unlinkQuantitySources(row);
    EXPECT_TRUE(table("BillItemQtyDetail")->createRecordList(QStringLiteral("BillItemID"), row->id(), false).isEmpty());
    EXPECT_EQ(table("BillItemQtyDetail")->createRecordList(QStringLiteral("BillItemID"), stays->id(), false).size(), 2);
}

TEST_F(ItemRules, BreakdownRateVariablesAndRatioBases)
{
    const IVYNRecordPtr row = newItem(9, pageRow);
    const IVYNRecordPtr three = addRow("ItemBreakdown", {{"BillItemID", row->id()}, {"ItemType", 1}, {"RateExpr", "=RateX*2"}});
    const IVYNRecordPtr four = addRow("ItemBreakdown", {{"BillItemID", row->id()}, {"ItemType", 1}, {"RateExpr", "10"}});
    addRow("ItemBreakdown", {{"BillItemID", row->id()}, {"ItemType", 0}, {"RateExpr", "7"}});
    addRow("ItemBreakdown", {{"BillItemID", row->id()}, {"ItemType", 1}, {"RateExpr", "5"}, {"Rate", 5.0}});
    three->setAsString(QStringLiteral("RateExpr"), QStringLiteral("=Rate%1*2").arg(four->id()));
    const QMap<QString, QString> variables = delegate->breakdownRateVariables(row->id());
    const QString name3 = QStringLiteral("Rate%1").arg(three->id());
    const QString name4 = QStringLiteral("Rate%1").arg(four->id());
    EXPECT_EQ(variables.keys(), (QStringList{name3, name4}));
    EXPECT_EQ(variables.value(name3), QStringLiteral("(Rate%1*2)").arg(four->id()));
    EXPECT_EQ(delegate->expandRateVariables(name3 + QStringLiteral("+1"), variables), QStringLiteral("((10)*2)+1"));
    // A name is replaced only as a whole, and names that refer to each other end.
    QMap<QString, QString> loop{{QStringLiteral("Rate1"), QStringLiteral("(Rate12+1)")},
                                {QStringLiteral("Rate12"), QStringLiteral("(Rate1*2)")}};
    const QString expanded = delegate->expandRateVariables(QStringLiteral("Rate12"), loop);
    EXPECT_TRUE(expanded.contains(QStringLiteral("Rate")));
    EXPECT_FALSE(expanded.contains(QStringLiteral("(2+1)")));

    const IVYNRecordPtr lump = newItem(1, pageRow);
    lump->setAsInteger(QStringLiteral("RateType"), 2);
    detail(column(1), lump)->setAsDouble(QStringLiteral("Value"), 100.0);
    EXPECT_TRUE(type(lump, "MarkupRatio", "2"));
    EXPECT_TRUE(type(lump, "AdjRatio", "0.5"));
    EXPECT_DOUBLE_EQ(delegate->amountExpandTotalBeforeMarkup(lump), 50.0);
    EXPECT_DOUBLE_EQ(delegate->amountExpandTotalBeforeAdjustment(lump), 100.0);
    EXPECT_TRUE(type(lump, "MarkupRatio", "0"));
    EXPECT_DOUBLE_EQ(delegate->amountExpandTotalBeforeMarkup(lump), 0.0);
    EXPECT_DOUBLE_EQ(delegate->amountExpandTotalBeforeAdjustment(lump), 0.0);
}

TEST_F(ItemRules, ClearingPricesKeepsOnlyTheKeptPricingTypes)
{
    for (int itemType : {1, 9, 10, 11, 13})
        addRow("PricingItem", {{"ItemType", itemType}});
    delegate->removeUnkeptPricingItems();
    QList<int> kept;
    IVYNTable *pricing = table("PricingItem");
    for (int i = 0; i < pricing->recordsCount(); ++i)
        kept.append(pricing->getRecord(i)->asInteger(QStringLiteral("ItemType"), true));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QList<int>{9, 10, 11}));
    // Projects without the other pricing tables are left as they are.
    delegate->removeUnkeptBasePricingItems();
    delegate->removeCustomPricingCategories();
}

#include "billitemtesthelpers.h"

#include "IVYNTable.h"
#include "VYNSqlCondition.h"

using billitemtest::BillItemFixture;

namespace {

class BillItemEdits : public BillItemFixture
{
protected:
    // A take-off quantity of the given kind linked to the item.
    IVYNRecordPtr linkTakeoff(const IVYNRecordPtr &row, int kind, double qty)
    {
        const IVYNRecordPtr project = addRow("ExternalProject", {{"ItemType", kind}});
        return addRow("BillItemQtyDetail", {{"BillItemID", row->id()}, {"ProjectID", project->id()}, {"Qty", qty}});
    }

    int takeoffRows(const IVYNRecordPtr &row)
    {
        return table("BillItemQtyDetail")->createRecordList(QStringLiteral("BillItemID"), row->id(), false).size();
    }
};

} // namespace

TEST_F(BillItemEdits, TypedTextsAreCheckedPerField)
{
    using K = beexpandcolumn::VYNItemType;
    struct Case {
        const char *field;
        const char *text;
        K kind;
        bool valid;
    };
    const Case cases[] = {
        {"Qty", "", K::ecNone, true},
        {"AdjRatio", "", K::ecNone, false},
        {"markupratio", "", K::ecNone, false},
        {"Rate", "=2*3", K::ecNone, true},
        {"Rate", "2*", K::ecNone, false},
        {"Qty", "=2*3", K::ecNone, true},
        {"Qty", "=JOVQTY*2", K::ecNone, false},
        {"Qty", "JOVQTY*2", K::ecNone, true},
        {"Qty", "aJOVQTY*2", K::ecNone, false},
        {"Qty", "jovqty+mxdqty", K::ecNone, true},
        {"Qty", "10/ManualQTY+3", K::ecNone, true},
        {"Value", "JOVQTY", K::ecQuantity, true},
        {"Value", "2*", K::ecTotal, false},
        {"Value", "2*", K::ecRate, true},
        {"ElementCodeID", "AB12", K::ecNone, true},
        {"ElementCodeID", "A.1", K::ecNone, false},
        {"ElementCodeID", "A B", K::ecNone, false},
        {"Code", "A-1", K::ecNone, false},
        {"Code", "123", K::ecNone, false},
        {"Code", "A1", K::ecNone, true},
        {"Description", "2*", K::ecNone, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(items->isValidFieldText(QString::fromLatin1(c.field), QString::fromLatin1(c.text), c.kind), c.valid)
            << c.field << " " << c.text;
    EXPECT_FALSE(items->isValidFieldText(QStringLiteral("ElementCodeID"), QString(256, QLatin1Char('A')), K::ecNone));

    struct Length {
        const char *field;
        int size;
        bool limitDescription;
        bool allowed;
    };
    const Length lengths[] = {{"Unit", 255, false, true},        {"Unit", 256, false, false},
                              {"Code", 100, false, true},        {"Code", 101, false, false},
                              {"Description", 300, false, true}, {"Description", 300, true, false},
                              {"VirtualColumnAllInRate", 300, false, true}};
    for (const Length &l : lengths)
        EXPECT_EQ(items->isTextLengthAllowed(QString::fromLatin1(l.field), QString(l.size, QLatin1Char('x')),
                                             l.limitDescription),
                  l.allowed)
            << l.field << " " << l.size;
}

TEST_F(BillItemEdits, FieldTextsAreEvaluatedAndStoredWithTheirExpressions)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_TRUE(type(row, "Qty", "2*3"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 6.0);
    EXPECT_EQ(row->asString(QStringLiteral("QtyExpr")), QStringLiteral("2*3"));
    EXPECT_FALSE(type(row, "Qty", "2*x"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 6.0);
    EXPECT_EQ(row->asString(QStringLiteral("QtyExpr")), QStringLiteral("2*3"));

    EXPECT_FALSE(type(row, "AdjRatio", ""));
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_TRUE(type(row, "AdjRatio", "=3/4"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("AdjRatio")), 0.75);
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("=3/4"));
    EXPECT_TRUE(type(row, "AdjRate", "10/3"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("AdjRate")), 3.333333);

    EXPECT_TRUE(type(row, "Remark", "checked"));
    EXPECT_TRUE(type(row, "Remark", ""));
    EXPECT_TRUE(row->isNull(QStringLiteral("Remark")));
    EXPECT_TRUE(type(row, "Unit", ""));
    EXPECT_FALSE(row->isNull(QStringLiteral("Unit")));
    EXPECT_TRUE(type(row, "QtyDecimal", "12a"));
    EXPECT_TRUE(row->isNull(QStringLiteral("QtyDecimal")));
    EXPECT_TRUE(type(row, "QtyDecimal", "3"));
    EXPECT_EQ(row->asInteger(QStringLiteral("QtyDecimal"), false), 3);

    // Codes: a known code links its row, another text is kept as a custom code.
    const IVYNRecordPtr code = addRow("TradeCode", {{"Code", "T1"}, {"ItemType", 0}});
    EXPECT_TRUE(type(row, "TradeCodeID", "T1"));
    EXPECT_EQ(row->asInteger(QStringLiteral("TradeCodeID"), false), code->id());
    EXPECT_TRUE(type(row, "TradeCodeID", "Own"));
    EXPECT_TRUE(row->isNull(QStringLiteral("TradeCodeID")));
    EXPECT_EQ(row->asString(QStringLiteral("TradeCodeCustom")), QStringLiteral("Own"));
    EXPECT_EQ(items->copyValueOfField(row->findField(QStringLiteral("TradeCodeID"))), QVariant(QStringLiteral("Own")));

    // A structure row's description is its bill element's.
    EXPECT_TRUE(type(pageRow, "Description", "Page one"));
    EXPECT_EQ(page->asString(QStringLiteral("Description")), QStringLiteral("Page one"));
    EXPECT_TRUE(pageRow->asString(QStringLiteral("Description")).isEmpty());
    EXPECT_EQ(items->copyValueOfField(pageRow->findField(QStringLiteral("Description"))), QVariant(QStringLiteral("Page one")));

    // Only a provisional bill item keeps a typed rate; others hand it to their pricing.
    EXPECT_TRUE(type(row, "Rate", "=2*3"));
    EXPECT_TRUE(row->isNull(QStringLiteral("Rate")));
    row->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(row, "Rate", "=2*3"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Rate")), 6.0);
    EXPECT_EQ(items->copyValueOfField(row->findField(QStringLiteral("Rate"))), QVariant(QStringLiteral("=2*3")));
    EXPECT_EQ(items->copyValueOfField(row->findField(QStringLiteral("Qty"))), QVariant(QStringLiteral("2*3")));

    EXPECT_TRUE(items->takeNegativeValueFlag() == false);
    EXPECT_TRUE(type(row, "Qty", "2-5"));
    EXPECT_TRUE(items->takeNegativeValueFlag());
    EXPECT_FALSE(items->takeNegativeValueFlag());
}

TEST_F(BillItemEdits, ProjectsOfKindFiveKeepTheTradeAsText)
{
    m_delegates.reset();
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectKind"), 5);
    m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
    items = m_delegates->billItemDelegate();
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_TRUE(type(row, "TradeCodeID", "Concrete"));
    EXPECT_EQ(row->asString(QStringLiteral("Trade")), QStringLiteral("Concrete"));
    EXPECT_TRUE(row->isNull(QStringLiteral("TradeCodeID")));
    EXPECT_TRUE(row->isNull(QStringLiteral("TradeCodeCustom")));
}

TEST_F(BillItemEdits, QuantitySourcesAreReleasedOnlyOnceTheNewTextIsWritten)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    linkTakeoff(row, 1, 12.5);
    linkTakeoff(row, 2, 100.0);
    EXPECT_TRUE(type(row, "Qty", "2*jovqty"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 25.0);
    EXPECT_DOUBLE_EQ(items->externalQtyOfKind(row, 2).toDouble(), 100.0);

    // A text that does not evaluate loses nothing.
    EXPECT_FALSE(type(row, "Qty", "3*x"));
    EXPECT_EQ(takeoffRows(row), 2);
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 25.0);

    // The kind-1 link goes with the word; the kind-2 link was never named and stays.
    EXPECT_TRUE(type(row, "Qty", "25"));
    EXPECT_EQ(takeoffRows(row), 1);
    EXPECT_DOUBLE_EQ(items->externalQtyOfKind(row, 1).toDouble(), 0.0);

    // A changed take-off quantity is followed by the item's quantity.
    const IVYNRecordPtr detail = linkTakeoff(row, 3, 4.0);
    EXPECT_TRUE(type(row, "Qty", "KTLQTY+1"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 5.0);
    detail->setAsDouble(QStringLiteral("Qty"), 9.0);
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 10.0);
}

TEST_F(BillItemEdits, ExcelAndManualQuantities)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr three = addRow("XLSTenderCellDetail", {{"Value", 3.0}});
    const IVYNRecordPtr four = addRow("XLSTenderCellDetail", {{"Value", 4.0}});
    EXPECT_TRUE(items->xlsCellsOfQty(row, IVYNRecordPtr()).isEmpty());
    for (const IVYNRecordPtr &cellRow : {three, four})
        addRow("BillItemQtyXlsDetail", {{"BillItemID", row->id()}, {"BEExpandDetailID", -1}, {"XlsCellItemID", cellRow->id()}});
    EXPECT_EQ(items->xlsCellsOfQty(row, IVYNRecordPtr()), IVYNRecordList({four}));
    EXPECT_TRUE(type(row, "Qty", "ExcelQTY*2"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 14.0);
    // Without a manual quantity sheet the divided term drops out instead of dividing by zero.
    EXPECT_TRUE(type(row, "Qty", "10/ManualQTY+3"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 3.0);
    EXPECT_EQ(table("BillItemQtyXlsDetail")->recordsCount(), 0) << "the Excel links went with the word";
}

TEST_F(BillItemEdits, TakeoffLinkStaysWhileAnyExpressionUsesIt)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    addRow("JOVBillItem", {{"BillItemID", row->id()}});
    row->setAsString(QStringLiteral("QtyExpr"), QStringLiteral("2*jovqty"));
    items->releaseJovBillItem(row);
    EXPECT_EQ(table("JOVBillItem")->recordsCount(), 1);
    row->setAsString(QStringLiteral("QtyExpr"), QStringLiteral("XJOVQTY2"));
    items->releaseJovBillItem(row);
    EXPECT_EQ(table("JOVBillItem")->recordsCount(), 0);
}

TEST_F(BillItemEdits, AdjustingToAHeadingClearsWhatNoLongerApplies)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    row->setAsString(QStringLiteral("Description"), QStringLiteral("Kept"));
    row->setAsString(QStringLiteral("SN"), QStringLiteral("A1"));
    row->setAsBool(QStringLiteral("PrintToReport"), true);
    row->setAsInteger(QStringLiteral("PageBreakFlag"), 1);
    row->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    linkTakeoff(row, 1, 2.0);
    EXPECT_TRUE(type(row, "Qty", "JOVQTY"));
    row->setAsInteger(QStringLiteral("ItemType"), 0);
    items->adjustFieldsToItemType(row);
    EXPECT_TRUE(row->isNull(QStringLiteral("Qty")));
    EXPECT_TRUE(row->isNull(QStringLiteral("QtyExpr")));
    EXPECT_TRUE(row->isNull(QStringLiteral("AdjRatioExpr")));
    EXPECT_EQ(takeoffRows(row), 0);
    EXPECT_EQ(row->asString(QStringLiteral("Description")), QStringLiteral("Kept"));
    EXPECT_EQ(row->asString(QStringLiteral("SN")), QStringLiteral("A1"));
    EXPECT_TRUE(row->asBool(QStringLiteral("PrintToReport")));
    EXPECT_EQ(row->asInteger(QStringLiteral("PageBreakFlag"), false), 1);
    EXPECT_EQ(row->asInteger(QStringLiteral("ReferenceStatus"), false), 0);
    EXPECT_EQ(row->asInteger(QStringLiteral("ItemPID"), false), pageRow->id());

    // And back: a bill item gets its neutral ratios again.
    row->setAsInteger(QStringLiteral("ItemType"), 1);
    items->adjustFieldsToItemType(row);
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("MarkupRatio")), 1.0);
}

TEST_F(BillItemEdits, FieldsApplyByItemTypeAndRateType)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr billItem = newItem(1, heading);
    struct Case {
        IVYNRecordPtr row;
        const char *field;
        int rateType;
        bool applies;
        bool editable;
    };
    const Case cases[] = {
        {heading, "Amount", 0, true, false},    {heading, "Qty", 0, false, false},
        {billItem, "Qty", 0, true, true},       {billItem, "Amount", 0, true, false},
        {billItem, "NetAmount", 2, true, true}, {billItem, "Qty", 2, false, false},
        {billItem, "Rate", 1, true, true},      {billItem, "NetAmount", 1, false, false},
        {billItem, "Amount", 5, true, false},   {billItem, "NetAmountExpr", 5, true, true},
        {billItem, "Qty", 6, false, false},     {billItem, "TradeQty", 0, true, false},
        {pageRow, "Description", 0, true, true}, {pageRow, "Amount", 0, true, false},
        {pageRow, "SN", 0, false, false},
    };
    for (const Case &c : cases) {
        c.row->setAsInteger(QStringLiteral("RateType"), c.rateType);
        EXPECT_EQ(items->isFieldApplicable(cell(c.row, c.field)), c.applies) << c.row->id() << c.field << c.rateType;
        EXPECT_EQ(items->canEditField(cell(c.row, c.field)), c.editable) << c.row->id() << c.field << c.rateType;
    }
    // A parent bill item takes its amount from its children.
    billItem->setAsInteger(QStringLiteral("RateType"), 0);
    newItem(1, billItem);
    EXPECT_FALSE(items->isFieldApplicable(cell(billItem, "Qty")));
    EXPECT_TRUE(items->isFieldApplicable(cell(billItem, "Amount")));
    // TradeFactor may be typed only beside a trade unit; clearing the unit empties the factor.
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_FALSE(items->canEditField(cell(row, "TradeFactor")));
    EXPECT_TRUE(type(row, "TradeUnit", "m"));
    EXPECT_TRUE(items->canEditField(cell(row, "TradeFactor")));
    EXPECT_TRUE(type(row, "TradeFactor", "2*2"));
    EXPECT_TRUE(type(row, "TradeUnit", ""));
    EXPECT_TRUE(row->isNull(QStringLiteral("TradeFactor")));
}

TEST_F(BillItemEdits, ExpandColumnCellsGetTheirValueRowOnFirstWrite)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 3}});
    IVYNBillItemDelegate::VYNBillItemFieldData data;
    data.record = row;
    data.isExpandColumn = true;
    data.expandColumn = column;
    data.fieldName = QStringLiteral("Description");
    EXPECT_TRUE(items->setCellValue(data, QStringLiteral("note")));
    ASSERT_TRUE(data.expandColumnDetail);
    EXPECT_EQ(data.expandColumnDetail->table()->getTableName(), QStringLiteral("BECustomExpandColumnDetail"));
    EXPECT_EQ(data.expandColumnDetail->asString(QStringLiteral("Description")), QStringLiteral("note"));
    EXPECT_EQ(items->obtainExpandValueRow(row, column), data.expandColumnDetail);

    // A cell the rules refuse creates nothing: a heading's amount column is summed, not typed.
    const IVYNRecordPtr amounts = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 1}});
    data.record = newItem(0, pageRow);
    data.expandColumn = amounts;
    data.expandColumnDetail.reset();
    data.fieldName = QStringLiteral("Value");
    EXPECT_FALSE(items->setCellValue(data, QStringLiteral("5")));
    EXPECT_FALSE(data.expandColumnDetail);
    EXPECT_EQ(table("BEExpandColumnDetail")->recordsCount(), 0);
}

TEST_F(BillItemEdits, SplitGroupsPriceTheBillItemsOfTheirUnit)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr split = newItem(9, heading);
    const IVYNRecordPtr total = addRow("ItemBreakdown", {{"BillItemID", split->id()}, {"ItemType", 2}, {"ApplyUnit", "m"}});
    const IVYNRecordPtr member = newItem(1, heading);
    const IVYNRecordPtr other = newItem(1, heading);
    EXPECT_EQ(items->itemBreakdownOfType2(split->id()), total);
    EXPECT_TRUE(items->isHeadingWithSplitChild(heading));
    EXPECT_TRUE(items->isSplitGroupCandidate(member));
    for (const IVYNRecordPtr &row : {member, other}) {
        row->setAsInteger(QStringLiteral("RateType"), 6);
        EXPECT_TRUE(type(row, "Rate", "8"));
    }
    // Typing the unit brings the item into the group, which takes its rate.
    EXPECT_TRUE(type(member, "Unit", "M"));
    EXPECT_TRUE(member->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(items->sharesSplitApplyUnit(member));
    EXPECT_TRUE(type(other, "Unit", "m2"));
    EXPECT_DOUBLE_EQ(other->asDouble(QStringLiteral("Rate")), 8.0);
    EXPECT_FALSE(items->sharesSplitApplyUnit(other));
    EXPECT_FALSE(items->canEditVirtualColumns(member));

    // A split item at the top of the tree has no group.
    items->applyBreakdownUnitToSiblings(pageRow->id());
    EXPECT_DOUBLE_EQ(other->asDouble(QStringLiteral("Rate")), 8.0);
}

TEST_F(BillItemEdits, VirtualRatesClearTheRateUnlessAFixedPriceIsKept)
{
    struct Case {
        int state;
        int projectType;
        int rateType;
        bool rateKept;
    };
    const Case cases[] = {{1, 2, 3, true}, {1, 3, 3, false}, {0, 2, 3, false}, {1, 2, 0, false}};
    IVYNRecordPtr info = table("ProjectInfo")->findByID(1);
    for (const Case &c : cases) {
        info->setAsInteger(QStringLiteral("ProjectState"), c.state);
        info->setAsInteger(QStringLiteral("ProjectType"), c.projectType);
        const IVYNRecordPtr row = newItem(1, pageRow);
        row->setAsBool(QStringLiteral("PrintToReport"), true);
        row->setAsDouble(QStringLiteral("Rate"), 5.0);
        row->setAsInteger(QStringLiteral("RateType"), c.rateType);
        items->clearVirtualColumnRates(row, true, true);
        EXPECT_EQ(!row->isNull(QStringLiteral("Rate")), c.rateKept) << c.state << c.projectType << c.rateType;
    }
}

TEST_F(BillItemEdits, ProjectsOfKindThreeDoNotReactToEdits)
{
    m_delegates.reset();
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectKind"), 3);
    m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
    items = m_delegates->billItemDelegate();
    const IVYNRecordPtr row = newItem(1, pageRow);
    row->setAsDouble(QStringLiteral("NetAmount"), 7.0);
    EXPECT_TRUE(type(row, "Qty", "3"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("NetAmount")), 7.0);
}

#include "billitemtesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"

using billitemtest::BillItemFixture;

namespace {

class BillItemAmounts : public BillItemFixture
{
protected:
    double value(const IVYNRecordPtr &row, const char *field) { return row->asDouble(QString::fromLatin1(field)); }

    void undoLastStep()
    {
        IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
    }
};

// Values of every type left unrounded.
class UnroundedAmounts : public BillItemAmounts
{
protected:
    void SetUp() override
    {
        calcMode = 1;
        BillItemAmounts::SetUp();
    }
};

// Every change recorded for undo.
class UndoableAmounts : public BillItemAmounts
{
protected:
    void SetUp() override
    {
        withCommandLog = true;
        BillItemAmounts::SetUp();
    }
};

} // namespace

TEST_F(BillItemAmounts, AmountsFollowQuantityRateAndRatios)
{
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("2*2"), 2.5);
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 10.0);
    EXPECT_DOUBLE_EQ(value(row, "AdjRate"), 2.5);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 10.0);

    EXPECT_TRUE(type(row, "AdjRatio", "1.2"));
    EXPECT_DOUBLE_EQ(value(row, "AdjRate"), 3.0);
    EXPECT_DOUBLE_EQ(value(row, "AdjAmount"), 12.0);
    EXPECT_DOUBLE_EQ(value(row, "MarkupRate"), 3.0);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 12.0);

    EXPECT_TRUE(type(row, "MarkupRatio", "1.5"));
    EXPECT_DOUBLE_EQ(value(row, "MarkupRate"), 4.5);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 18.0);

    EXPECT_TRUE(type(row, "Qty", "10"));
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 25.0);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 45.0);

    // A typed adjusted rate gives the ratio; a new rate keeps that ratio as it was worked out.
    EXPECT_TRUE(type(row, "AdjRate", "5"));
    EXPECT_DOUBLE_EQ(value(row, "AdjRatio"), 2.0);
    EXPECT_TRUE(row->isNull(QStringLiteral("AdjRatioExpr")));
    row->setAsDouble(QStringLiteral("Rate"), 4.0);
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(value(row, "AdjRate"), 8.0);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 120.0);
}

TEST_F(BillItemAmounts, ValuesAreRoundedAndShownWithTheProjectsDecimals)
{
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("1234.567"), 1.005);
    EXPECT_DOUBLE_EQ(value(row, "Qty"), 1234.567);
    EXPECT_DOUBLE_EQ(items->roundedQty(row->findField(QStringLiteral("Qty"))), 1234.57);
    EXPECT_DOUBLE_EQ(items->roundedQuantityValue(row->findField(QStringLiteral("Qty"))), 1234.57);
    EXPECT_DOUBLE_EQ(items->roundedRate(row->findField(QStringLiteral("Rate"))), 1.01);
    // Products are taken of rounded factors.
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 1234.57 * 1.01);

    IVYNBillItemDelegate::VYNBillItemFieldData qty = cell(row, "Qty");
    EXPECT_EQ(items->displayValue(qty), QVariant(QStringLiteral("1,234.57")));
    EXPECT_DOUBLE_EQ(items->displayNumber(qty), 1234.57);
    EXPECT_DOUBLE_EQ(items->plainValue(qty).toDouble(), 1234.567);
    qty.useThousandsSeparator = false;
    EXPECT_EQ(items->displayValue(qty), QVariant(QStringLiteral("1234.57")));
    EXPECT_DOUBLE_EQ(items->effectiveQty(row), 1234.57);
    const IVYNRecordPtr subItem = newItem(2, row);
    EXPECT_DOUBLE_EQ(items->effectiveQty(subItem), 1234.57);

    // The item's own decimals win over the project's, but only as a pair.
    row->setAsInteger(QStringLiteral("QtyDecimal"), 1);
    EXPECT_DOUBLE_EQ(items->roundedQty(row->findField(QStringLiteral("Qty"))), 1234.57);
    row->setAsInteger(QStringLiteral("QtyFormulaMode"), 0);
    EXPECT_DOUBLE_EQ(items->roundedQty(row->findField(QStringLiteral("Qty"))), 1234.6);

    // A provisional rate in a unit other than % shows as a percentage, without separators.
    const IVYNRecordPtr provisional = newItem(1, pageRow);
    provisional->setAsInteger(QStringLiteral("RateType"), 6);
    provisional->setAsString(QStringLiteral("Unit"), QStringLiteral("m2"));
    EXPECT_TRUE(type(provisional, "Rate", "0.15"));
    EXPECT_EQ(items->displayValue(cell(provisional, "Rate")), QVariant(QStringLiteral("15.00%")));
    EXPECT_DOUBLE_EQ(items->plainValue(cell(provisional, "Rate")).toDouble(), 0.15);
    provisional->setAsString(QStringLiteral("Unit"), QStringLiteral(" % "));
    EXPECT_EQ(items->displayValue(cell(provisional, "Rate")), QVariant(QStringLiteral("0.15")));

    // Cells that do not apply show nothing.
    EXPECT_FALSE(items->displayValue(cell(pageRow, "Qty")).isValid());
    EXPECT_DOUBLE_EQ(items->displayNumber(cell(pageRow, "Qty")), 0.0);
    EXPECT_EQ(items->plainValue(cell(row, "AdjRatio")).toDouble(), 1.0);
    EXPECT_EQ(items->displayValue(cell(row, "AdjRatio")), QVariant(QStringLiteral("1.00")));
}

TEST_F(UnroundedAmounts, AmountsKeepDoublePrecision)
{
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("1234567.891"), 1.0123456789);
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 1234567.891 * 1.0123456789);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 1234567.891 * 1.0123456789);
    // A single-precision product would be off by more than a cent here.
    EXPECT_NE(static_cast<double>(1234567.891f * 1.0123456789f), value(row, "Amount"));
}

TEST_F(BillItemAmounts, ProvisionalItemsWithoutBaseArePricedByQuantityAndRate)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    row->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(row, "Rate", "3"));
    EXPECT_TRUE(type(row, "Qty", "4"));
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 12.0);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 12.0);
}

TEST_F(BillItemAmounts, LumpSumItemsTakeATypedNetAmount)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    row->setAsInteger(QStringLiteral("RateType"), 2);
    EXPECT_TRUE(items->canEditField(cell(row, "NetAmount")));
    EXPECT_TRUE(type(row, "NetAmount", "1200+300"));
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 1500.0);
    EXPECT_EQ(row->asString(QStringLiteral("NetAmountExpr")), QStringLiteral("1200+300"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 1500.0);
    EXPECT_TRUE(type(row, "AdjRatio", "2"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 3000.0);

    // A subcontract reference sets the typed sum aside and brings it back when dropped.
    row->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    EXPECT_EQ(row->asString(QStringLiteral("BackupAmountExpr")), QStringLiteral("1200+300"));
    EXPECT_TRUE(row->isNull(QStringLiteral("NetAmount")));
    row->setAsInteger(QStringLiteral("ReferenceStatus"), 0);
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 1500.0);
    EXPECT_TRUE(row->isNull(QStringLiteral("BackupAmountExpr")));
}

TEST_F(BillItemAmounts, ChangedAmountsResetTheParentsAtOnceOrAtTheEndOfABatch)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr first = pricedItem(heading, QStringLiteral("1"), 10.0);
    const IVYNRecordPtr second = pricedItem(heading, QStringLiteral("1"), 20.0);
    // Stored values stand for totals worked out before.
    const auto storeTotals = [&] {
        for (const IVYNRecordPtr &row : {heading, pageRow})
            row->setAsDouble(QStringLiteral("NetAmount"), 999.0);
    };

    storeTotals();
    EXPECT_TRUE(type(first, "Qty", "2"));
    EXPECT_TRUE(heading->isNull(QStringLiteral("NetAmount")));
    EXPECT_TRUE(pageRow->isNull(QStringLiteral("NetAmount"))) << "the reset climbs the tree";

    storeTotals();
    EXPECT_EQ(items->beginAmountBatch(), 1);
    EXPECT_EQ(items->beginAmountBatch(), 2);
    EXPECT_TRUE(type(first, "Qty", "3"));
    EXPECT_TRUE(type(second, "Qty", "3"));
    items->endAmountBatch();
    EXPECT_DOUBLE_EQ(value(heading, "NetAmount"), 999.0) << "the outer batch is still open";
    items->endAmountBatch();
    EXPECT_TRUE(heading->isNull(QStringLiteral("NetAmount")));
    EXPECT_TRUE(pageRow->isNull(QStringLiteral("NetAmount")));
    EXPECT_EQ(delegate->amountBatchDepth(), 0);
    items->endAmountBatch();
    EXPECT_EQ(delegate->amountBatchDepth(), 0);

    // A typed lump sum of the parent is not overwritten by its children.
    heading->setAsInteger(QStringLiteral("RateType"), 2);
    storeTotals();
    EXPECT_TRUE(type(first, "Qty", "4"));
    EXPECT_DOUBLE_EQ(value(heading, "NetAmount"), 999.0);
    heading->setAsInteger(QStringLiteral("RateType"), 0);

    qApp->setProperty("blockUpLevelCalculate", true);
    storeTotals();
    EXPECT_TRUE(type(first, "Qty", "5"));
    EXPECT_DOUBLE_EQ(value(heading, "NetAmount"), 999.0);
    qApp->setProperty("blockUpLevelCalculate", false);

    // While expand columns are rebuilt in bulk nothing reacts at all.
    qApp->setProperty("BatchExpandColumn", true);
    first->setAsDouble(QStringLiteral("NetAmount"), 7.0);
    EXPECT_TRUE(type(first, "Qty", "6"));
    EXPECT_DOUBLE_EQ(value(first, "NetAmount"), 7.0);
}

TEST_F(BillItemAmounts, RemovedAndAddedChildrenResetTheirParent)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr child = pricedItem(heading, QStringLiteral("1"), 10.0);
    heading->setAsDouble(QStringLiteral("NetAmount"), 999.0);
    heading->setAsString(QStringLiteral("NetAmountExpr"), QStringLiteral("999"));
    items->deleteBillItems({child});
    EXPECT_TRUE(heading->isNull(QStringLiteral("NetAmount")));
    EXPECT_EQ(heading->asString(QStringLiteral("NetAmountExpr")), QStringLiteral("999"));
    newItem(1, heading);
    EXPECT_TRUE(heading->isNull(QStringLiteral("NetAmountExpr")));

    // A unit-rate sub-item resets its parent's rate.
    const IVYNRecordPtr billItem = newItem(1, pageRow);
    billItem->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(billItem, "Rate", "8"));
    newItem(2, billItem);
    EXPECT_TRUE(billItem->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(billItem->isNull(QStringLiteral("RateExpr")));
}

TEST_F(UndoableAmounts, UndoRestoresEachStep)
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("2"), 5.0);
    center->logCommand(QStringLiteral("priced"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 10.0);

    EXPECT_TRUE(type(row, "Qty", "3*3"));
    center->logCommand(QStringLiteral("quantity"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 45.0);
    EXPECT_TRUE(type(row, "AdjRatio", "2"));
    center->logCommand(QStringLiteral("ratio"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 90.0);

    undoLastStep();
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 45.0);
    undoLastStep();
    EXPECT_DOUBLE_EQ(value(row, "Qty"), 2.0);
    EXPECT_EQ(row->asString(QStringLiteral("QtyExpr")), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 10.0);
    EXPECT_DOUBLE_EQ(value(row, "Amount"), 10.0);
    undoLastStep();
    EXPECT_FALSE(items->findBillItemById(row->id()));
}

TEST_F(BillItemAmounts, ClearingRatesQuantitiesAndRatios)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    row->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(row, "Rate", "4"));
    EXPECT_TRUE(type(row, "Qty", "2"));
    EXPECT_TRUE(type(row, "AdjRatio", "3"));
    items->clearAdjustmentRatios(row);
    EXPECT_TRUE(row->isNull(QStringLiteral("AdjRatioExpr")));
    EXPECT_TRUE(row->isNull(QStringLiteral("MarkupRatioExpr")));
    items->clearQuantity(row);
    EXPECT_TRUE(row->isNull(QStringLiteral("Qty")));
    EXPECT_TRUE(row->isNull(QStringLiteral("QtyExpr")));
    row->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    items->clearRateAndReferences(row);
    EXPECT_TRUE(row->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(row->isNull(QStringLiteral("ReferenceStatus")));

    items->resetRatios(row);
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_EQ(row->asString(QStringLiteral("MarkupRatioExpr")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(value(row, "NetAmount"), 0.0);
}

TEST_F(BillItemAmounts, BreakdownLinesReachTheRateOfTheBillItemAbove)
{
    const IVYNRecordPtr billItem = newItem(1, pageRow);
    billItem->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(billItem, "Rate", "8"));
    const IVYNRecordPtr split = newItem(9, billItem);
    EXPECT_TRUE(billItem->isNull(QStringLiteral("Rate"))) << "a new split item resets the rate above it";
    EXPECT_TRUE(type(billItem, "Rate", "8"));
    const IVYNRecordPtr line = addRow("ItemBreakdown", {{"BillItemID", split->id()}, {"ItemType", 1}});
    EXPECT_TRUE(type(billItem, "Rate", "8"));
    line->setAsString(QStringLiteral("Description"), QStringLiteral("no reaction"));
    EXPECT_DOUBLE_EQ(value(billItem, "Rate"), 8.0);
    line->setAsString(QStringLiteral("RateExpr"), QStringLiteral("2*4"));
    EXPECT_TRUE(billItem->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(billItem->isNull(QStringLiteral("RateExpr")));
}

TEST_F(BillItemAmounts, TotalsAreTheSumsOfTheirChildrenAndFollowThem)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr first = pricedItem(heading, QStringLiteral("2"), 10.0);
    const IVYNRecordPtr second = pricedItem(heading, QStringLiteral("3"), 5.0);
    const IVYNRecordPtr parent = newItem(1, heading);
    pricedItem(parent, QStringLiteral("1"), 7.0)->setAsInteger(QStringLiteral("ItemType"), 4);
    pricedItem(parent, QStringLiteral("2"), 4.0)->setAsInteger(QStringLiteral("ItemType"), 4);
    const IVYNRecordPtr unused = pricedItem(heading, QStringLiteral("1"), 1000.0);
    unused->setAsBool(QStringLiteral("IsNotUsed"), true);
    const IVYNRecordPtr subtotal = addRow("BillItem", {{"ItemType", 10}, {"BillElementID", page->id()},
                                                       {"ItemPID", heading->id()}});

    // 20 + 15 + (7 + 8); the item not used counts nowhere.
    EXPECT_DOUBLE_EQ(value(parent, "Amount"), 15.0);
    for (const IVYNRecordPtr &row : {heading, pageRow, elementRow, billRow})
        EXPECT_DOUBLE_EQ(value(row, "Amount"), 50.0) << row->asInteger(QStringLiteral("ItemType"), true);
    for (const char *field : {"NetAmount", "AdjAmount"})
        EXPECT_DOUBLE_EQ(value(billRow, field), 50.0) << field;
    EXPECT_EQ(items->displayValue(cell(subtotal, "Amount")), QVariant(QStringLiteral("50.00")));
    EXPECT_EQ(items->plainValue(cell(subtotal, "NetAmount")), QVariant(50.0));

    // An amount column shows the heading the total of its items.
    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 1}});
    addRow("BEExpandColumnDetail", {{"BillItemID", first->id()}, {"ExpandColumnID", column->id()}, {"Value", 100.0}});
    addRow("BEExpandColumnDetail", {{"BillItemID", second->id()}, {"ExpandColumnID", column->id()}, {"Value", 50.0}});
    IVYNBillItemDelegate::VYNBillItemFieldData headingCell = cell(heading, "Value");
    headingCell.field.reset();
    headingCell.isExpandColumn = true;
    headingCell.expandColumn = column;
    EXPECT_EQ(items->plainValue(headingCell).toDouble(), 150.0);

    // A child's change reaches every total above it.
    EXPECT_TRUE(type(first, "Qty", "3"));
    for (const IVYNRecordPtr &row : {heading, pageRow, elementRow, billRow})
        EXPECT_DOUBLE_EQ(value(row, "Amount"), 60.0) << row->asInteger(QStringLiteral("ItemType"), true);
    EXPECT_DOUBLE_EQ(value(billRow, "NetAmount"), 60.0);
    EXPECT_EQ(items->displayValue(cell(subtotal, "Amount")), QVariant(QStringLiteral("60.00")));
}

TEST_F(UndoableAmounts, ShownTextsFollowChangedSettingsAndTheTree)
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("1234.5678"), 2.0);
    center->logCommand(QStringLiteral("priced"));
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.57")));

    const IVYNRecordPtr qtySettings =
        m_model->findTable(QStringLiteral("FloatFormating"))->findByCondition(VYNSqlCondition(QStringLiteral("ItemType"), 0));
    ASSERT_TRUE(qtySettings);
    qtySettings->setAsInteger(QStringLiteral("Decimal"), 3);
    qtySettings->setAsInteger(QStringLiteral("DisplayDecimal"), 4);
    center->logCommand(QStringLiteral("decimals"));
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.5680")));

    // The item's own pair of decimals and formula mode wins over the project's.
    row->setAsInteger(QStringLiteral("QtyDecimal"), 1);
    row->setAsInteger(QStringLiteral("QtyFormulaMode"), 0);
    center->logCommand(QStringLiteral("own decimals"));
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.6000")));

    // An item that gets a child item shows no quantity of its own.
    newItem(1, row);
    center->logCommand(QStringLiteral("child"));
    EXPECT_FALSE(items->displayValue(cell(row, "Qty")).isValid());

    undoLastStep();
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.6000")));
    undoLastStep();
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.5680")));
    undoLastStep();
    EXPECT_EQ(items->displayValue(cell(row, "Qty")), QVariant(QStringLiteral("1,234.57")));
}

// The settings of a value type are read once and kept: every way a FloatFormating row changes shows
// in the next text of every cell of that type, and of no other.
TEST_F(UndoableAmounts, ShownTextsFollowFloatSettingsThroughUndoRedoAndRollback)
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("1234.5678"), 2.125);
    center->logCommand(QStringLiteral("priced"));
    const auto shown = [&](const char *field) { return items->displayValue(cell(row, field)).toString(); };
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.57"));
    EXPECT_EQ(shown("Rate"), QStringLiteral("2.13"));

    const IVYNRecordPtr qtySettings =
        m_model->findTable(QStringLiteral("FloatFormating"))->findByCondition(VYNSqlCondition(QStringLiteral("ItemType"), 0));
    ASSERT_TRUE(qtySettings);
    qtySettings->setAsInteger(QStringLiteral("Decimal"), 1);
    center->logCommand(QStringLiteral("one decimal"));
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.60"));
    EXPECT_EQ(shown("Rate"), QStringLiteral("2.13"));

    undoLastStep();
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.57"));
    center->setUndoRedoState(Redo);
    center->redo(1);
    center->resetUndoRedoState();
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.60"));

    ASSERT_TRUE(m_model->beginTransaction());
    qtySettings->setAsInteger(QStringLiteral("Decimal"), 3);
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.568"));
    ASSERT_TRUE(m_model->rollback());
    EXPECT_EQ(shown("Qty"), QStringLiteral("1,234.60"));
}

namespace {

// Two headings, each over priced items, under the page.
struct AmountTree
{
    IVYNRecordList rows;
};

} // namespace

TEST_F(UndoableAmounts, ABatchEndedOnceStoresAndUndoesLikeTheSameEditsOneByOne)
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    const auto build = [&]() {
        const IVYNRecordPtr first = newItem(0, pageRow);
        const IVYNRecordPtr second = newItem(0, pageRow);
        AmountTree tree;
        tree.rows = {first, second, pricedItem(first, QStringLiteral("2"), 5.0), pricedItem(first, QStringLiteral("3"), 4.0),
                     pricedItem(second, QStringLiteral("1.5"), 8.0)};
        return tree;
    };
    // Each row's values as stored and as read, and its parent as a position in the tree.
    const auto state = [&](const AmountTree &tree) {
        QStringList lines;
        for (const IVYNRecordPtr &row : tree.rows) {
            int parent = -1;
            for (int i = 0; i < tree.rows.size(); ++i) {
                if (tree.rows.at(i)->id() == row->asInteger(QStringLiteral("ItemPID"), true))
                    parent = i;
            }
            QStringList values{QString::number(parent)};
            for (const char *field : {"Qty", "QtyExpr", "Rate", "AdjRate", "MarkupRate", "NetAmount", "AdjAmount", "Amount"}) {
                const QString name = QString::fromLatin1(field);
                values << (row->isNull(name) ? QStringLiteral("-") : row->asString(name))
                       << QString::number(row->asDouble(name), 'g', 17);
            }
            lines << values.join(QLatin1Char(' '));
        }
        return lines;
    };
    const auto edit = [&](const AmountTree &tree) {
        tree.rows.at(2)->setAsDouble(QStringLiteral("Rate"), 7.25);
        EXPECT_TRUE(type(tree.rows.at(3), "Qty", QStringLiteral("4*2")));
        EXPECT_TRUE(items->moveItem(tree.rows.at(4), tree.rows.at(3), true));
    };

    const AmountTree plain = build();
    const AmountTree batched = build();
    center->logCommand(QStringLiteral("built"));
    const QStringList before = state(plain);
    ASSERT_EQ(state(batched), before);

    edit(plain);
    center->logCommand(QStringLiteral("one by one"));
    const QStringList after = state(plain);
    ASSERT_NE(after, before);
    const double pageAmount = pageRow->asDouble(QStringLiteral("Amount"));

    EXPECT_EQ(items->beginAmountBatch(), 1);
    edit(batched);
    items->endAmountBatch();
    center->logCommand(QStringLiteral("batched"));
    EXPECT_EQ(state(batched), after);
    EXPECT_DOUBLE_EQ(pageRow->asDouble(QStringLiteral("Amount")), pageAmount + 7.25 * 2 + 32 - 10 - 12);

    // Undo and redo of each step leave both trees alike.
    undoLastStep();
    EXPECT_EQ(state(batched), before);
    EXPECT_EQ(state(plain), after);
    undoLastStep();
    EXPECT_EQ(state(plain), before);
    EXPECT_DOUBLE_EQ(pageRow->asDouble(QStringLiteral("Amount")), 2 * (10 + 12 + 12));
    center->setUndoRedoState(Redo);
    center->redo(1);
    center->resetUndoRedoState();
    EXPECT_EQ(state(plain), after);
    center->setUndoRedoState(Redo);
    center->redo(1);
    center->resetUndoRedoState();
    EXPECT_EQ(state(batched), after);
    EXPECT_DOUBLE_EQ(pageRow->asDouble(QStringLiteral("Amount")), 2 * (7.25 * 2 + 32 + 12));
}

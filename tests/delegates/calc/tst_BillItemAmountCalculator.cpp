#include "calctesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNContractBillItemAmountCalculator.h"

#include <memory>

// The calculators work through the project's bill item delegate; without one
// in the library these tests have nothing to run against.
namespace {

class AmountCalculatorTest : public calctest::CalculatedProjectFixture
{
protected:
    void SetUp() override
    {
        CalculatedProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_billItems = m_delegates->billItemDelegate();
        ASSERT_TRUE(m_billItems);
        m_calculator = std::make_unique<VYNBillItemAmountCalculator>(m_billItems, m_delegates.get());
        m_bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"ItemKind", 1}});
        m_element = addRow("BillElement", {{"ItemPID", m_bill->id()}, {"ItemType", 2}, {"ItemKind", 1}});
        m_column = addRow("BEExpandColumn", {{"BillElementID", m_bill->id()}, {"ItemType", 1}});
    }

    void TearDown() override
    {
        m_calculator.reset();
        CalculatedProjectFixture::TearDown();
    }

    IVYNRecordPtr item(int itemType, const IVYNRecordPtr &parent, double qty = 0, double rate = 0, int rateType = 0)
    {
        IVYNRecordPtr row = addRow("BillItem", {{"ItemType", itemType},
                                                {"RateType", rateType},
                                                {"BillElementID", m_element->id()},
                                                {"ItemPID", parent ? QVariant(parent->id()) : QVariant()}});
        row->setAsDouble("AdjRatio", 1);
        row->setAsDouble("MarkupRatio", 1);
        if (qty != 0)
            row->setAsDouble("Qty", qty);
        if (rate != 0)
            row->setAsDouble("Rate", rate);
        return row;
    }

    IVYNRecordPtr detail(const IVYNRecordPtr &row, const QVariant &value, int rateType = 0)
    {
        return addRow("BEExpandColumnDetail", {{"BillItemID", row->id()},
                                               {"ExpandColumnID", m_column->id()},
                                               {"Value", value},
                                               {"RateType", rateType}});
    }

    IVYNBillItemDelegate::VYNBillItemFieldData cell(const IVYNRecordPtr &row)
    {
        IVYNBillItemDelegate::VYNBillItemFieldData data;
        data.record = row;
        data.fieldName = "Value";
        data.isExpandColumn = true;
        data.expandColumn = m_column;
        data.expandColumnDetail = m_billItems->expandColumnDetailOf(row, m_column);
        if (data.expandColumnDetail)
            data.field = data.expandColumnDetail->findField("Value");
        return data;
    }

    static double amount(const IVYNRecordPtr &row, const char *field = "Amount") { return row->asDouble(field); }

    IVYNBillItemDelegate *m_billItems = nullptr;
    std::unique_ptr<VYNBillItemAmountCalculator> m_calculator;
    IVYNRecordPtr m_bill;
    IVYNRecordPtr m_element;
    IVYNRecordPtr m_column;
};

} // namespace

TEST_F(AmountCalculatorTest, ParentsAddTheirCountedChildren)
{
    const IVYNRecordPtr page = addRow("BillElement", {{"ItemPID", m_element->id()}, {"ItemType", 3}});
    const IVYNRecordPtr subPage = addRow("BillElement", {{"ItemPID", page->id()}, {"ItemType", 3}});
    const IVYNRecordPtr heading = item(0, IVYNRecordPtr());
    const IVYNRecordPtr a = item(1, heading, 2, 10);
    const IVYNRecordPtr notUsed = item(1, heading, 3, 10);
    notUsed->setAsBool("IsNotUsed", true);
    item(10, heading);
    const IVYNRecordPtr pageItem = item(7, heading);
    pageItem->setAsInteger("BillElementID", subPage->id());
    const IVYNRecordPtr inner = item(0, heading);
    const IVYNRecordPtr c = item(1, inner, 4, 5);
    ASSERT_GT(amount(a), 0);
    ASSERT_GT(amount(c, "NetAmount"), 0);

    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenAmount(heading, -1), amount(a) + amount(inner));
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenFieldAmount(heading, "NetAmount"),
                     amount(a, "NetAmount") + amount(c, "NetAmount"));
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenFieldAmount(heading, "AdjAmount"),
                     amount(a, "AdjAmount") + amount(c, "AdjAmount"));
    for (const char *other : {"Amount", "Qty", "netamount"})
        EXPECT_DOUBLE_EQ(m_calculator->sumChildrenFieldAmount(heading, other), 0) << other;

    // In an expand column each child adds its value row's value; children without one add nothing.
    detail(a, 120.5);
    detail(notUsed, 1000);
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenAmount(heading, m_column->id()), 120.5);

    // Marked not used after the first read, an item drops out of every sum.
    a->setAsBool("IsNotUsed", true);
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenAmount(heading, -1), amount(inner));
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenAmount(heading, m_column->id()), 0);
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenFieldAmount(heading, "NetAmount"), amount(c, "NetAmount"));
    EXPECT_DOUBLE_EQ(m_calculator->sumChildrenAmount(IVYNRecordPtr(), -1), 0);
}

TEST_F(AmountCalculatorTest, SubTotalsAddTheirSiblingsOnce)
{
    const IVYNRecordPtr parent = item(0, IVYNRecordPtr());
    const IVYNRecordPtr a = item(1, parent, 2, 10);
    const IVYNRecordPtr b = item(1, parent);
    const IVYNRecordPtr b1 = item(4, b, 1, 7);
    const IVYNRecordPtr b2 = item(4, b, 1, 8);
    const IVYNRecordPtr heading = item(0, parent);
    const IVYNRecordPtr c = item(1, heading, 3, 3);
    const IVYNRecordPtr subTotal = item(10, parent);

    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(subTotal, "Amount", gfvValue, IVYNRecordPtr()),
                     amount(a) + amount(b) + amount(c));
    // For the net amount an item with item children stands for them.
    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(subTotal, "NetAmount", gfvValue, IVYNRecordPtr()),
                     amount(a, "NetAmount") + amount(b1, "NetAmount") + amount(b2, "NetAmount")
                         + amount(c, "NetAmount"));
    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(subTotal, "Qty", gfvValue, IVYNRecordPtr()), 0);
    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(item(10, IVYNRecordPtr()), "Amount", gfvValue,
                                                      IVYNRecordPtr()),
                     0);

    // In an amount expand column: the siblings' values as shown.
    detail(a, 100);
    detail(c, 25);
    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(subTotal, "Amount", gfvDisplayText, m_column), 125);
    EXPECT_DOUBLE_EQ(m_calculator->calcSubTotalAmount(subTotal, "NetAmount", gfvDisplayText, m_column), 0);
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(subTotal), gfvValue), QVariant(125.0));
}

TEST_F(AmountCalculatorTest, PercentageItemsTakeTheirBaseFromTheFixedAmountAbove)
{
    const IVYNRecordPtr parent = item(0, IVYNRecordPtr());
    const IVYNRecordPtr early = item(1, parent, 0, 0, 4);
    const IVYNRecordPtr fixed = item(1, parent, 0, 0, 4);
    const IVYNRecordPtr skipped = item(1, parent, 0, 0, 4);
    skipped->setAsBool("IsNotUsed", true);
    const IVYNRecordPtr percentage = item(1, parent, 0, 0, 6);
    percentage->setAsString("Unit", " % ");
    percentage->setAsDouble("MarkupRate", 10);
    detail(early, 1);
    detail(fixed, 5000);
    detail(skipped, 7);
    ASSERT_DOUBLE_EQ(percentage->asDouble("MarkupRate"), 10);

    EXPECT_DOUBLE_EQ(m_calculator->calcBaseItemAmountExpandCol(cell(percentage), gfvValue), 500);
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(percentage), gfvValue), QVariant(500.0));
    percentage->setAsString("Unit", "sum");
    percentage->setAsDouble("MarkupRate", 10);
    EXPECT_DOUBLE_EQ(m_calculator->calcBaseItemAmountExpandCol(cell(percentage), gfvValue), 50000);

    const IVYNRecordPtr first = item(1, item(0, IVYNRecordPtr()), 0, 0, 6);
    first->setAsDouble("MarkupRate", 10);
    EXPECT_DOUBLE_EQ(m_calculator->calcBaseItemAmountExpandCol(cell(first), gfvValue), 0);
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(first), gfvValue), QVariant(0.0));
}

TEST_F(AmountCalculatorTest, WhatAnAmountExpandColumnCellShows)
{
    const IVYNRecordPtr typed = item(1, IVYNRecordPtr(), 1, 1);
    detail(typed, QVariant(), 1)->setAsString("ValueExpr", "by others");
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(typed), gfvValue), QVariant("by others"));

    const IVYNRecordPtr notPriced = item(1, IVYNRecordPtr(), 0, 0, 5);
    notPriced->setAsString("NetAmountExpr", "Excluded");
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(notPriced), gfvValue), QVariant("Excluded"));

    const IVYNRecordPtr stored = item(1, IVYNRecordPtr(), 1, 1);
    detail(stored, 1234.5);
    EXPECT_EQ(m_calculator->amountExpandColValue(cell(stored), gfvValue), QVariant(1234.5));
    EXPECT_TRUE(m_calculator->amountExpandColValue(cell(stored), gfvDisplayText).toString().startsWith("1,234.5"));

    const IVYNRecordPtr heading = item(0, IVYNRecordPtr());
    const QVariant zero = m_calculator->amountExpandColValue(cell(heading), gfvValue);
    EXPECT_EQ(zero.userType(), QMetaType::QString);
    EXPECT_DOUBLE_EQ(zero.toDouble(), 0);

    // Without a formula, or for an amount-only item, the cell is empty.
    const IVYNRecordPtr plain = item(1, IVYNRecordPtr(), 1, 1);
    EXPECT_FALSE(m_calculator->amountExpandColValue(cell(plain), gfvValue).isValid());
    m_column->setAsString("Formula", "[Qty]*2");
    const IVYNRecordPtr amountOnly = item(1, IVYNRecordPtr(), 0, 0, 2);
    EXPECT_FALSE(m_calculator->amountExpandColValue(cell(amountOnly), gfvValue).isValid());

    // A formula is worked out once per value type until the cache drops it.
    int computed = 0;
    m_calculator->setExpandColCache([&](VYNGetFieldValueType, int, int, const std::function<double()> &compute) {
        ++computed;
        return compute();
    });
    m_calculator->amountExpandColValue(cell(plain), gfvValue);
    EXPECT_EQ(computed, 1);
    EXPECT_DOUBLE_EQ(m_calculator->calcAmountExpandColFormula(cell(typed), gfvValue, "[Qty]*2"), 0);
    EXPECT_EQ(computed, 1);

    // A post-contract project leaves fixed rates and amounts to the contract.
    m_delegates->projectInfoRecord()->setAsInteger("ProjectType", 3);
    const IVYNRecordPtr fixedRate = item(1, IVYNRecordPtr(), 0, 0, 3);
    EXPECT_FALSE(m_calculator->amountExpandColValue(cell(fixedRate), gfvValue).isValid());
}

TEST_F(AmountCalculatorTest, ContractAmountsNeedContractRows)
{
    VYNContractBillItemAmountCalculator contract(m_billItems, m_delegates.get());
    const IVYNRecordPtr parent = item(0, IVYNRecordPtr());
    const IVYNRecordPtr fixed = item(1, parent, 0, 0, 4);
    const IVYNRecordPtr percentage = item(1, parent, 0, 0, 6);
    detail(fixed, 5000);
    // A delegate without contract rows gives nothing to multiply.
    if (!m_billItems->getContractBillItem(percentage->id())) {
        EXPECT_DOUBLE_EQ(contract.calcBaseItemAmountExpandCol(cell(percentage), gfvValue), 0);
        EXPECT_DOUBLE_EQ(contract.calcChildrenContractAmount(parent), 0);
    }
    EXPECT_DOUBLE_EQ(m_calculator->calcChildrenContractAmount(parent), 0);
}

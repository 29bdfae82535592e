#include "copytesthelpers.h"

#include "IVYNManualDelegate.h"
#include "VYNBillItemQtyCopyer.h"

using copytest::CopyFixture;
using copytest::RefusingInserts;

namespace {

class QuantityCopy : public CopyFixture
{
protected:
    bool copy(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int relation, int mode)
    {
        VYNBillItemQtyCopyer copyer(m_delegates.get(), m_delegates.get());
        if (relation != VYNBillItemQtyCopyer::RelationNone)
            copyer.setProjectRealtion(static_cast<VYNBillItemQtyCopyer::VYNProjectRelation>(relation));
        return copyer.copyQty(source, target, static_cast<IVYNBillItemDelegate::VYNCopyMode>(mode));
    }
};

struct RelationCase
{
    int relation;
    int mode;
    bool copied;
    // Null: the target's quantity is empty.
    QVariant qty;
    const char *qtyExpr;
};

} // namespace

TEST_F(QuantityCopy, RelationAndModeDecideWhatTheTargetGets)
{
    const RelationCase cases[] = {
        {VYNBillItemQtyCopyer::RelationNone, 2, false, 9.0, "9"}, // a relation never set copies nothing
        {3, 2, false, 9.0, "9"},
        {0, 0, true, QVariant(), nullptr},
        {0, 1, true, 6.0, "6"}, // values only: the expression becomes the number
        {0, 2, true, 6.0, "2*3"},
        {2, 2, true, 6.0, "6"}, // unrelated projects: only the number travels
        {1, 2, false, 9.0, "9"}, // related projects wait for their executer
        {0, 7, false, 9.0, "9"},
    };
    for (const RelationCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << ", mode " << c.mode);
        const IVYNRecordPtr source = newItem(1, pageRow);
        ASSERT_TRUE(type(source, "Qty", QStringLiteral("2*3")));
        const IVYNRecordPtr target = newItem(1, pageRow);
        ASSERT_TRUE(type(target, "Qty", QStringLiteral("9")));
        EXPECT_EQ(copy(source, target, c.relation, c.mode), c.copied);
        if (c.qty.isNull()) {
            EXPECT_TRUE(target->dataIsNull(QStringLiteral("Qty")));
            EXPECT_TRUE(target->isNull(QStringLiteral("QtyExpr")));
        } else {
            EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Qty")), c.qty.toDouble());
            EXPECT_EQ(target->asString(QStringLiteral("QtyExpr")), QString::fromLatin1(c.qtyExpr));
        }
        EXPECT_DOUBLE_EQ(source->asDouble(QStringLiteral("Qty")), 6.0) << "the source stays as it was";
    }
}

TEST_F(QuantityCopy, TargetsThatHoldNoQuantityAreLeftAlone)
{
    const IVYNRecordPtr source = newItem(1, pageRow);
    ASSERT_TRUE(type(source, "Qty", QStringLiteral("4")));
    for (int refused : {0, 3}) {
        const IVYNRecordPtr target = newItem(refused, pageRow);
        EXPECT_TRUE(copy(source, target, 0, 2)) << "a refused target is no failure";
        EXPECT_TRUE(target->dataIsNull(QStringLiteral("Qty"))) << refused;
    }
    const IVYNRecordPtr amountOnly = newItem(1, pageRow);
    amountOnly->setAsInteger(QStringLiteral("RateType"), 2);
    EXPECT_TRUE(copy(source, amountOnly, 0, 2));
    EXPECT_TRUE(amountOnly->dataIsNull(QStringLiteral("Qty")));

    // A source with a quantity given as text may give it to an amount-only item.
    const IVYNRecordPtr floor = column(bill, 0, "Floor 1");
    const IVYNRecordPtr textSource = newItem(1, pageRow);
    detail(textSource, floor, {{"RateType", 1}, {"ValueExpr", "see drawing"}});
    ASSERT_TRUE(copy(textSource, amountOnly, 0, 2));
    const IVYNRecordPtr given = items->expandColumnDetailOf(amountOnly, floor);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->asInteger(QStringLiteral("RateType"), true), 1);
    EXPECT_EQ(given->asString(QStringLiteral("ValueExpr")), QStringLiteral("see drawing"));
    EXPECT_TRUE(given->dataIsNull(QStringLiteral("Value")));
}

TEST_F(QuantityCopy, ExpandColumnsArePartneredByDescriptionTheLastOneWinning)
{
    const IVYNRecordPtr first = column(bill, 0, "Floor 1");
    const IVYNRecordPtr second = column(bill, 0, "Floor 1");
    const IVYNRecordPtr floor = column(otherBill, 0, "FLOOR 1");
    const IVYNRecordPtr roof = column(otherBill, 0, "Roof");
    const IVYNRecordPtr source = newItem(1, pageRow);
    detail(source, first, {{"Value", 1.0}, {"ValueExpr", "1"}});
    detail(source, second, {{"Value", 4.0}, {"ValueExpr", "2*2"}, {"ValueDecimal", 3}});

    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        const IVYNRecordPtr target = otherItem();
        ASSERT_TRUE(copy(source, target, 0, mode));
        const IVYNRecordPtr copied = items->expandColumnDetailOf(target, floor);
        ASSERT_TRUE(copied);
        EXPECT_DOUBLE_EQ(copied->asDouble(QStringLiteral("Value")), 4.0);
        EXPECT_EQ(copied->asString(QStringLiteral("ValueExpr")), mode == 2 ? QStringLiteral("2*2") : QStringLiteral("4"));
        const IVYNRecordPtr empty = items->expandColumnDetailOf(target, roof);
        EXPECT_TRUE(!empty || empty->dataIsNull(QStringLiteral("Value"))) << "no partner, no value";
        if (mode == 2) {
            EXPECT_EQ(copied->asInteger(QStringLiteral("ValueDecimal"), true), 3);
        }
    }
}

TEST_F(QuantityCopy, AnItemWithColumnsTakesTheQuantityInItsFirstColumn)
{
    // Target with quantity columns, source without: the first column takes the quantity.
    const IVYNRecordPtr floor = column(otherBill, 0, "Floor");
    column(otherBill, 0, "Roof");
    const IVYNRecordPtr plain = newItem(1, pageRow);
    ASSERT_TRUE(type(plain, "Qty", QStringLiteral("5")));
    const IVYNRecordPtr columned = otherItem();
    ASSERT_TRUE(copy(plain, columned, 0, 2));
    ASSERT_TRUE(items->expandColumnDetailOf(columned, floor));
    EXPECT_DOUBLE_EQ(items->expandColumnDetailOf(columned, floor)->asDouble(QStringLiteral("Value")), 5.0);
    const IVYNRecordPtr emptySource = newItem(1, pageRow);
    const IVYNRecordPtr untouched = otherItem();
    ASSERT_TRUE(copy(emptySource, untouched, 0, 2));
    EXPECT_FALSE(items->expandColumnDetailOf(untouched, floor)) << "nothing to give, nothing written";
}

TEST_F(QuantityCopy, AnItemWithoutColumnsTakesTheNumberButNotTheColumnsSources)
{
    const IVYNRecordPtr width = column(bill, 0, "Width");
    const IVYNRecordPtr source = newItem(1, pageRow);
    const IVYNRecordPtr sourceDetail = detail(source, width, {{"Value", 3.0}, {"ValueExpr", "1+2"}});
    addRow("BillItemQtyXlsDetail", {{"BillItemID", source->id()}, {"BEExpandDetailID", sourceDetail->id()}});
    ASSERT_DOUBLE_EQ(source->asDouble(QStringLiteral("Qty")), 3.0);
    const IVYNRecordPtr target = otherItem();
    ASSERT_TRUE(copy(source, target, 0, 2));
    EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Qty")), 3.0);
    EXPECT_EQ(target->asString(QStringLiteral("QtyExpr")), QStringLiteral("3"));
    EXPECT_TRUE(rowsOf("BillItemQtyXlsDetail", "BillItemID", target->id()).isEmpty());
}

TEST_F(QuantityCopy, SourcesFollowWithinTheProjectAndClearingRemovesThem)
{
    IVYNManualDelegate *manual = m_delegates->manualDelegate();
    ASSERT_TRUE(manual);
    const IVYNRecordPtr source = newItem(1, pageRow);
    ASSERT_TRUE(type(source, "Qty", QStringLiteral("8")));
    addRow("BillItemQtyXlsDetail", {{"BillItemID", source->id()}, {"BEExpandDetailID", -1}});
    ASSERT_TRUE(manual->createSheet(source->id(), 0, {QStringLiteral("A")}));

    const IVYNRecordPtr target = newItem(1, pageRow);
    ASSERT_TRUE(copy(source, target, 0, 2));
    EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Qty")), 8.0);
    EXPECT_EQ(rowsOf("BillItemQtyXlsDetail", "BillItemID", target->id()).size(), 1);
    EXPECT_TRUE(manual->sheetRecord(target->id(), 0)) << "the manual sheet comes along";

    ASSERT_TRUE(copy(source, target, 0, 0));
    EXPECT_TRUE(target->dataIsNull(QStringLiteral("Qty")));
    EXPECT_FALSE(manual->sheetRecord(target->id(), 0)) << "clearing removes the target's sheet";
    EXPECT_TRUE(manual->sheetRecord(source->id(), 0));
}

TEST_F(QuantityCopy, ACopyThatBreaksOffIsTakenBackWhole)
{
    const IVYNRecordPtr a = column(bill, 0, "A");
    const IVYNRecordPtr b = column(bill, 0, "B");
    const IVYNRecordPtr source = newItem(1, pageRow);
    detail(source, a, {{"Value", 1.0}, {"ValueExpr", "1"}});
    detail(source, b, {{"Value", 2.0}, {"ValueExpr", "2"}});
    const IVYNRecordPtr target = newItem(1, pageRow);
    const IVYNRecordPtr kept = detail(target, a, {{"Value", 7.0}, {"ValueExpr", "7"}});
    {
        // The detail of column B cannot be made.
        const RefusingInserts refusing(table("BEExpandColumnDetail"));
        EXPECT_FALSE(copy(source, target, 0, 2));
    }
    const IVYNRecordPtr afterwards = table("BEExpandColumnDetail")->findByID(kept->id());
    ASSERT_TRUE(afterwards);
    EXPECT_DOUBLE_EQ(afterwards->asDouble(QStringLiteral("Value")), 7.0) << "the cleared value is back";
    EXPECT_EQ(afterwards->asString(QStringLiteral("ValueExpr")), QStringLiteral("7"));
    EXPECT_FALSE(items->expandColumnDetailOf(target, b));
}

TEST_F(QuantityCopy, TheDelegateCopiesWithinItsProject)
{
    const IVYNRecordPtr source = newItem(1, pageRow);
    ASSERT_TRUE(type(source, "Qty", QStringLiteral("10/4")));
    const IVYNRecordPtr target = newItem(1, pageRow);
    ASSERT_TRUE(items->copyQuantity(source, target, IVYNBillItemDelegate::CopyValueAndExpression));
    EXPECT_DOUBLE_EQ(target->asDouble(QStringLiteral("Qty")), 2.5);
    EXPECT_EQ(target->asString(QStringLiteral("QtyExpr")), QStringLiteral("10/4"));
}

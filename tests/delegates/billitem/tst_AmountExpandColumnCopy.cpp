#include "copytesthelpers.h"

#include "VYNBillItemAmountExpandColCopyer.h"

using copytest::CopyFixture;
using copytest::RefusingInserts;

namespace {

class AmountColumnCopy : public CopyFixture
{
protected:
    bool copy(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode = 2)
    {
        VYNBillItemAmountExpandColCopyer copyer(m_delegates.get(), m_delegates.get());
        copyer.setProjectRealtion(VYNBillItemAmountExpandColCopyer::RelationRelateProj);
        return copyer.copyAmountExpandCol(source, target, static_cast<IVYNBillItemDelegate::VYNCopyMode>(mode));
    }

    QString valueOf(const IVYNRecordPtr &item, const IVYNRecordPtr &onColumn, const char *field = "Value")
    {
        const IVYNRecordPtr row = items->expandColumnDetailOf(item, onColumn);
        return row ? row->asString(QString::fromLatin1(field)) : QStringLiteral("<none>");
    }
};

} // namespace

TEST_F(AmountColumnCopy, TypedAmountsFollowTheirColumnsByDescription)
{
    const IVYNRecordPtr fee = column(bill, 1, "Fee");
    const IVYNRecordPtr levy = column(bill, 1, "Levy");
    const IVYNRecordPtr computed = column(bill, 1, "Computed", "[Qty]*2");
    const IVYNRecordPtr note = column(bill, 1, "Note");
    const IVYNRecordPtr empty = column(bill, 1, "Empty");
    const IVYNRecordPtr targetFee = column(otherBill, 1, "FEE");
    const IVYNRecordPtr targetLevy = column(otherBill, 1, "Levy");
    const IVYNRecordPtr targetComputed = column(otherBill, 1, "Computed");
    const IVYNRecordPtr targetNote = column(otherBill, 1, "Note");
    const IVYNRecordPtr targetEmpty = column(otherBill, 1, "Empty");
    const IVYNRecordPtr targetFormula = column(otherBill, 1, "Levy 2", "[Qty]");
    const IVYNRecordPtr sourceLevy2 = column(bill, 1, "Levy 2");

    const IVYNRecordPtr source = newItem(1, pageRow);
    detail(source, fee, {{"Value", 12.5}, {"ValueExpr", "=10+2.5"}});
    detail(source, levy, {{"Value", 3.0}, {"ValueExpr", "3"}});
    detail(source, computed, {{"Value", 8.0}, {"ValueExpr", "8"}});
    detail(source, note, {{"RateType", 1}, {"ValueExpr", "by agreement"}});
    detail(source, empty, {{"ValueExpr", "x"}});
    detail(source, sourceLevy2, {{"Value", 9.0}, {"ValueExpr", "9"}});

    const IVYNRecordPtr untouched = otherItem();
    ASSERT_TRUE(copy(source, untouched, 0));
    EXPECT_EQ(valueOf(untouched, targetFee), QStringLiteral("<none>")) << "mode 0 copies nothing";

    const IVYNRecordPtr target = otherItem();
    ASSERT_TRUE(copy(source, target));
    EXPECT_EQ(valueOf(target, targetFee), QStringLiteral("12.5"));
    EXPECT_EQ(valueOf(target, targetFee, "ValueExpr"), QStringLiteral("10+2.5")) << "the leading = goes";
    EXPECT_EQ(valueOf(target, targetLevy), QStringLiteral("3"));
    EXPECT_EQ(valueOf(target, targetComputed), QStringLiteral("<none>")) << "a source column with a formula gives nothing";
    EXPECT_EQ(valueOf(target, targetNote, "ValueExpr"), QStringLiteral("by agreement"));
    EXPECT_EQ(valueOf(target, targetNote, "RateType"), QStringLiteral("1"));
    EXPECT_TRUE(valueOf(target, targetEmpty, "ValueExpr").isEmpty()) << "a source value without data is not copied";
    EXPECT_NE(valueOf(target, targetFormula, "ValueExpr"), QStringLiteral("9")) << "a target column with a formula keeps it";
}

TEST_F(AmountColumnCopy, AParentGivesOnlyItsTextMarks)
{
    const IVYNRecordPtr fee = column(bill, 1, "Fee");
    const IVYNRecordPtr note = column(bill, 1, "Note");
    const IVYNRecordPtr targetFee = column(otherBill, 1, "Fee");
    const IVYNRecordPtr targetNote = column(otherBill, 1, "Note");
    const IVYNRecordPtr parent = newItem(1, pageRow);
    newItem(1, parent);
    ASSERT_EQ(items->childItemKind(parent), 1);
    detail(parent, fee, {{"Value", 5.0}, {"ValueExpr", "5"}});
    detail(parent, note, {{"RateType", 1}, {"ValueExpr", "provisional"}});
    const IVYNRecordPtr target = otherItem();
    ASSERT_TRUE(copy(parent, target));
    EXPECT_NE(valueOf(target, targetFee), QStringLiteral("5"));
    EXPECT_EQ(valueOf(target, targetNote, "ValueExpr"), QStringLiteral("provisional"));
}

TEST_F(AmountColumnCopy, AmountOnlyItemsMoveTheirAmountBetweenColumnsAndItem)
{
    const IVYNRecordPtr fee = column(bill, 1, "Fee");
    const IVYNRecordPtr source = newItem(1, pageRow);
    source->setAsInteger(QStringLiteral("RateType"), 2);
    detail(source, fee, {{"Value", 40.0}, {"ValueExpr", "40"}});
    ASSERT_TRUE(type(source, "NetAmount", QStringLiteral("40")));
    const IVYNRecordPtr plain = otherItem();
    plain->setAsInteger(QStringLiteral("RateType"), 2);
    ASSERT_TRUE(copy(source, plain)) << "columns on the source only";
    EXPECT_DOUBLE_EQ(plain->asDouble(QStringLiteral("NetAmount")), 40.0);

    // And back: the amount of an item without columns goes into the first column.
    const IVYNRecordPtr without = otherItem();
    without->setAsInteger(QStringLiteral("RateType"), 2);
    ASSERT_TRUE(type(without, "NetAmount", QStringLiteral("25")));
    const IVYNRecordPtr columned = newItem(1, pageRow);
    columned->setAsInteger(QStringLiteral("RateType"), 2);
    ASSERT_TRUE(copy(without, columned));
    EXPECT_DOUBLE_EQ(valueOf(columned, fee).toDouble(), 25.0);
    EXPECT_EQ(valueOf(columned, fee, "ValueExpr"), valueOf(columned, fee));
}

TEST_F(AmountColumnCopy, AValueRowTakesTheValueAndARefusedRowIsReported)
{
    const IVYNRecordPtr fee = column(bill, 1, "Fee");
    const IVYNRecordPtr source = newItem(1, pageRow);
    const IVYNRecordPtr given = detail(source, fee, {{"Value", 7.0}, {"ValueExpr", "3+4"}});
    const IVYNRecordPtr other = newItem(1, pageRow);
    const IVYNRecordPtr row = detail(other, fee, {});
    ASSERT_TRUE(copy(given, row));
    EXPECT_EQ(row->asString(QStringLiteral("ValueExpr")), QStringLiteral("3+4"));

    const IVYNRecordPtr target = newItem(1, pageRow);
    const RefusingInserts refusing(table("BEExpandColumnDetail"));
    EXPECT_FALSE(copy(source, target)) << "a value that found no row is no copy";
}

#include "copytesthelpers.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNRole.h"
#include "VYNUser.h"

using copytest::RefusingInserts;

namespace {

// Copies with the command log on, so that a copy can be undone as the grid undoes it.
class FullCopy : public copytest::CopyFixture
{
protected:
    void SetUp() override
    {
        withCommandLog = true;
        CopyFixture::SetUp();
    }

    void TearDown() override
    {
        if (m_user)
            m_user->setRole(nullptr);
        m_role.reset();
        CopyFixture::TearDown();
        VYNCollaborator::delInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNNetCollaboration.so");
    }

    // A logged-in user of the test back end whose role may edit the amounts of every project.
    void grantAmountRights()
    {
        ASSERT_TRUE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNTestCollaboration.so"));
        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        ASSERT_TRUE(collaborator->setCollaborationServer(VYNCollaborator::NetServer));
        collaborator->initLoginManager();
        VYNCWLogin *login = collaborator->loginManager();
        ASSERT_TRUE(login);
        ASSERT_EQ(login->login("anna@example.com", "secret", QString(), QString(), QString()), VYNErrorCode(1));
        m_user = login->currentUser();
        m_role = std::make_unique<VYNRole>(QStringLiteral("QS"));
        m_role->setPermission(VYNRole::AllProjectReadWrite, 2);
        m_user->setRole(m_role.get());
    }

    IVYNBillItemDelegate::VYNCopyItemRequest request(const IVYNRecordPtr &source, const IVYNRecordPtr &parent)
    {
        IVYNBillItemDelegate::VYNCopyItemRequest copy;
        copy.source = source;
        copy.parent = parent;
        copy.billElementID = page->id();
        copy.options.quantityMode = IVYNBillItemDelegate::CopyValueAndExpression;
        return copy;
    }

    // A priced item: the typed rate is the all-in rate of its build-up, with a quantity and an amount column.
    IVYNRecordPtr pricedSource()
    {
        const IVYNRecordPtr row = newItem(1, pageRow);
        EXPECT_TRUE(type(row, "Description", QStringLiteral("Floor tiles")));
        EXPECT_TRUE(type(row, "Unit", QStringLiteral("m2")));
        EXPECT_TRUE(type(row, "Rate", QStringLiteral("12.5")));
        EXPECT_TRUE(type(row, "Qty", QStringLiteral("2*5")));
        detail(row, fee, {{"Value", 30.0}, {"ValueExpr", "30"}});
        return row;
    }

    // A split item under a heading with a header, a supply line and a total computed from it.
    IVYNRecordPtr splitSource()
    {
        const IVYNRecordPtr heading = newItem(0, pageRow);
        const IVYNRecordPtr split = newItem(9, heading);
        addRow("ItemBreakdown", {{"BillItemID", split->id()}, {"ItemType", 0}, {"RateExpr", "Rate"}});
        const IVYNRecordPtr supply = addRow("ItemBreakdown", {{"BillItemID", split->id()}, {"ItemType", 1},
                                                              {"Description", "Tiles"}, {"Rate", 40.0}, {"RateExpr", "40"}});
        addRow("ItemBreakdown", {{"BillItemID", split->id()}, {"ItemType", 2}, {"Description", "Total Cost"},
                                 {"ApplyUnit", "m"}, {"RateExpr", QStringLiteral("Rate%1*2").arg(supply->id())}});
        return split;
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }

    IVYNRecordPtr fee;
    VYNUser *m_user = nullptr;
    std::unique_ptr<VYNRole> m_role;
};

} // namespace

TEST_F(FullCopy, APricedItemWithQuantityColumnsAndABreakdownIsCopiedWholeInOneUndoStep)
{
    grantAmountRights();
    if (HasFatalFailure())
        return;
    fee = column(bill, 1, "Fee");
    const IVYNRecordPtr source = pricedSource();
    ASSERT_DOUBLE_EQ(source->asDouble(QStringLiteral("Rate")), 12.5);
    ASSERT_DOUBLE_EQ(source->asDouble(QStringLiteral("Qty")), 10.0);
    const IVYNRecordPtr split = splitSource();
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    center->logCommand(QStringLiteral("prepared"));
    const int itemsBefore = count("BillItem");
    const int pricingBefore = count("PricingItem");
    const int linesBefore = count("ItemBreakdown");

    const IVYNRecordPtr copy = items->copyItem(request(source, pageRow));
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("Rate")), 12.5) << "the rate reads the same";
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("Qty")), 10.0);
    EXPECT_EQ(copy->asString(QStringLiteral("QtyExpr")), QStringLiteral("2*5"));
    EXPECT_EQ(copy->asString(QStringLiteral("Description")), QStringLiteral("Floor tiles"));
    IVYNPricingItemDelegate *pricing = m_delegates->pricingItemDelegate();
    const IVYNRecordPtr copiedTop = pricing->pricingItemOfBillItem(copy);
    ASSERT_TRUE(copiedTop) << "the copy has a build-up of its own";
    EXPECT_NE(copiedTop->id(), pricing->pricingItemOfBillItem(source)->id());
    const IVYNRecordPtr copiedFee = items->expandColumnDetailOf(copy, fee);
    ASSERT_TRUE(copiedFee);
    EXPECT_DOUBLE_EQ(copiedFee->asDouble(QStringLiteral("Value")), 30.0);

    const IVYNRecordPtr splitCopy = items->copyItem(request(split, split->masterRecord(QStringLiteral("ItemPID"))));
    ASSERT_TRUE(splitCopy);
    const IVYNRecordList lines = items->breakdownLines(splitCopy->id(), false);
    ASSERT_EQ(lines.size(), 3);
    bool raw = true;
    EXPECT_EQ(items->breakdownDisplayValue(lines.at(2)->findField(QStringLiteral("Rate")), &raw, true).toString(),
              QStringLiteral("80"));
    EXPECT_EQ(lines.at(2)->asString(QStringLiteral("RateExpr")), QStringLiteral("Rate%1*2").arg(lines.at(1)->id()));

    center->logCommand(QStringLiteral("copy"));
    center->undo(1, false);
    EXPECT_EQ(count("BillItem"), itemsBefore);
    EXPECT_EQ(count("PricingItem"), pricingBefore);
    EXPECT_EQ(count("ItemBreakdown"), linesBefore);
    EXPECT_DOUBLE_EQ(source->asDouble(QStringLiteral("Rate")), 12.5);
}

TEST_F(FullCopy, AStepThatFailsLeavesNothingOfTheCopy)
{
    fee = column(bill, 1, "Fee");
    const IVYNRecordPtr source = pricedSource();
    const IVYNRecordPtr split = splitSource();
    const int itemsBefore = count("BillItem");
    const int pricingBefore = count("PricingItem");
    const int detailsBefore = count("BEExpandColumnDetail");
    struct Refusal
    {
        const char *table;
        IVYNRecordPtr source;
    };
    for (const Refusal &refusal : {Refusal{"PricingItem", source}, Refusal{"BEExpandColumnDetail", source},
                                   Refusal{"ItemBreakdown", split}}) {
        SCOPED_TRACE(refusal.table);
        const RefusingInserts refusing(table(refusal.table));
        EXPECT_FALSE(items->copyItem(request(refusal.source, refusal.source->masterRecord(QStringLiteral("ItemPID")))));
        EXPECT_EQ(count("BillItem"), itemsBefore);
        EXPECT_EQ(count("PricingItem"), pricingBefore);
        EXPECT_EQ(count("BEExpandColumnDetail"), detailsBefore);
    }
    // Inside a caller's transaction the failed row goes at once; the caller's rollback takes the rest.
    ASSERT_TRUE(m_model->beginTransaction());
    {
        const RefusingInserts refusing(table("BEExpandColumnDetail"));
        EXPECT_FALSE(items->copyItem(request(source, pageRow)));
    }
    EXPECT_EQ(count("BillItem"), itemsBefore);
    EXPECT_EQ(count("PricingItem"), pricingBefore) << "the half-made build-up goes with the row";
    ASSERT_TRUE(m_model->rollback());
    EXPECT_EQ(count("BillItem"), itemsBefore);

    // And the copy works once nothing refuses it.
    EXPECT_TRUE(items->copyItem(request(source, pageRow)));
}

TEST_F(FullCopy, InsideAnAmountBatchTheCopyWaitsForTheBatch)
{
    fee = column(bill, 1, "Fee");
    const IVYNRecordPtr source = pricedSource();
    source->setAsInteger(QStringLiteral("ReferenceStatus"), 2);
    items->beginAmountBatch();
    const IVYNRecordPtr copy = items->copyItem(request(source, pageRow));
    ASSERT_TRUE(copy);
    items->endAmountBatch();
    EXPECT_EQ(copy->asInteger(QStringLiteral("ReferenceStatus"), true), 2);
    EXPECT_DOUBLE_EQ(copy->asDouble(QStringLiteral("Rate")), 12.5);
}

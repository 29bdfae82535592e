#include "delegatetesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "VYNBusinessDelegate.h"
#include "VYNPricingItemFieldCalculator.h"

using delegatetest::RegistryFixture;

namespace {

class PricingItemFieldCalculator : public RegistryFixture
{
protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
        pricing = m_delegates->pricingItemDelegate();
    }

    // The calculations belong to the project's pricing item delegate.
    bool hasPricingDelegate() const { return pricing != nullptr; }

    IVYNPricingItemDelegate *pricing = nullptr;
};

} // namespace

TEST_F(PricingItemFieldCalculator, GivesNoValueWithoutARecordOrAPricingDelegate)
{
    auto *billItems = dynamic_cast<VYNBusinessDelegate *>(m_delegates->billItemDelegate());
    ASSERT_NE(billItems, nullptr);
    VYNPricingItemFieldCalculator calculator(billItems, QStringLiteral("AdjustQty"));
    EXPECT_FALSE(calculator.calculate(table("PricingItem"), IVYNRecordPtr()).isValid());
    const IVYNRecordPtr row = addRow("PricingItem", {{"ItemType", 2}});
    EXPECT_FALSE(calculator.calculate(table("PricingItem"), row).isValid()) << "the owner calculates no pricing items";
}

TEST_F(PricingItemFieldCalculator, CalculatedFieldsOfPricingItems)
{
    if (!hasPricingDelegate())
        GTEST_SKIP() << "the project has no pricing item delegate";
    auto *owner = dynamic_cast<VYNBusinessDelegate *>(pricing);
    ASSERT_NE(owner, nullptr);

    const IVYNRecordPtr material = addRow("PricingItem", {{"ItemType", 2}, {"Qty", 10.0}, {"Wastage", 5.0}});
    EXPECT_DOUBLE_EQ(material->asDouble(QStringLiteral("AdjustQty")), 10.5);

    // Profits: a missing percentage comes from the fixed profit, never a division by zero.
    const IVYNRecordPtr profit = addRow("PricingItem", {{"ItemType", 2}, {"Qty", 1.0}, {"Factor", 1.0}, {"Rate", 200.0}});
    profit->setAsDouble(QStringLiteral("FixProfit"), 50);
    profit->setIsNull(QStringLiteral("PctProfit"));
    EXPECT_DOUBLE_EQ(profit->asDouble(QStringLiteral("PctProfit")), 25);
    const IVYNRecordPtr free = addRow("PricingItem", {{"ItemType", 2}, {"Qty", 1.0}, {"Factor", 1.0}, {"Rate", 0.0}});
    free->setAsDouble(QStringLiteral("FixProfit"), 50);
    free->setIsNull(QStringLiteral("PctProfit"));
    EXPECT_DOUBLE_EQ(free->asDouble(QStringLiteral("PctProfit")), 0);

    // A stored rate wins; a field that does not apply has no value.
    const IVYNRecordPtr stored = addRow("PricingItem", {{"ItemType", 2}, {"Rate", 12.5}});
    EXPECT_DOUBLE_EQ(stored->asDouble(QStringLiteral("Rate")), 12.5);
    const IVYNRecordPtr heading = addRow("PricingItem", {{"ItemType", 8}, {"Qty", 2.0}});
    EXPECT_TRUE(heading->asVariant(QStringLiteral("AdjustQty")).isNull());

    VYNPricingItemFieldCalculator other(owner, QStringLiteral("Code"));
    EXPECT_FALSE(other.calculate(table("PricingItem"), material).isValid());
}

#include "billitemtesthelpers.h"

#include "VYNProjectDelegates.h"
#include "vyndelegateid.h"

using billitemtest::BillItemFixture;

namespace {

// A registry that cannot make one of its delegates.
class RegistryWithout : public VYNProjectDelegates
{
public:
    RegistryWithout(IVYNSQLiteModel *model, int missing)
        : VYNProjectDelegates(model, QString(), false, true)
        , m_missing(missing)
    {
    }

protected:
    VYNBusinessDelegate *createDelegate(int id) override
    {
        return id == m_missing ? nullptr : VYNProjectDelegates::createDelegate(id);
    }

private:
    int m_missing;
};

using PricingStripWithoutDelegates = BillItemFixture;

} // namespace

TEST_F(PricingStripWithoutDelegates, AUserSubcategoryThatCannotGoFailsTheWholeStrip)
{
    m_delegates.reset(new RegistryWithout(m_model.get(), vyndelegateid::PricingElement));
    items = m_delegates->billItemDelegate();
    ASSERT_TRUE(items);
    const IVYNRecordPtr priced = pricedItem(pageRow, QStringLiteral("10"), 12.5);
    const IVYNRecordPtr labour = addRow("PricingElement", {{"ItemType", 0}, {"ItemKind", 4}});
    addRow("PricingElement", {{"ItemPID", labour->id()}, {"ItemType", 3}, {"ItemKind", 4}});
    const int elements = table("PricingElement")->recordsCount();

    EXPECT_FALSE(items->clearAllPricing());
    EXPECT_DOUBLE_EQ(priced->asDouble(QStringLiteral("Rate")), 12.5) << "rolled back as one unit";
    EXPECT_EQ(table("PricingElement")->recordsCount(), elements);

    // Without a user subcategory nothing needs the missing delegate.
    table("PricingElement")->removeRecord(table("PricingElement")->findByID(labour->id()));
    EXPECT_TRUE(items->clearAllPricing());
    EXPECT_TRUE(priced->isNull(QStringLiteral("Rate")));
}

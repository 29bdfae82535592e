#include "delegatetesthelpers.h"

#include "IVYNTableEventHandler.h"
#include "VYNBusinessDelegate.h"
#include "VYNRecordListItem.h"
#include "VYNTextStyle.h"
#include "VYNTextStyleSet.h"
#include "etenderpage.h"
#include "vynnames.h"

#include <utility>

using delegatetest::ProjectFixture;

namespace {

// Refuses every new row of the table it is attached to.
class RefusingHandler : public IVYNTableEventHandler
{
public:
    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &, bool &accept) override { accept = false; }
};

} // namespace

using RecordItemInsertTest = ProjectFixture;

TEST_F(RecordItemInsertTest, ARefusedRowIsNoRecord)
{
    VYNBusinessDelegate delegate(m_model.get(), nullptr);
    IVYNTable *elements = table("PricingElement");
    RefusingHandler refusing;
    elements->attachBeforeInsertRecordEvent(&refusing);
    VYNRecordListItem item("PricingElement");
    item.setAsString("Description", "refused");
    EXPECT_EQ(delegate.appendRecordItem(item), nullptr);
    EXPECT_EQ(delegate.insertRecordItem(0, item), nullptr);
    EXPECT_EQ(delegate.insertRecordItemEx(0, item, true), nullptr);
    EXPECT_EQ(elements->recordsCount(), 0);
    elements->detachBeforeInsertRecordEvent(&refusing);

    // Fields the item does not name keep their defaults.
    const IVYNRecordPtr made = delegate.appendRecordItem(item);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->asString("Description"), "refused");
    EXPECT_TRUE(made->isNull("ItemKind"));
}

TEST(PageTypes, SummaryAndTownHousePages)
{
    using namespace etenderpage;
    const struct {
        int type;
        bool summary, normalSummary, townHouse, validTownHouse, column, bottom;
    } cases[] = {{2, true, true, false, false, false, false}, {7, true, false, true, true, true, false},
                 {8, true, false, true, true, false, true},   {9, false, false, true, false, false, false},
                 {0, false, false, false, false, false, false}, {1, false, false, false, false, false, false},
                 {10, false, false, false, false, false, false}, {-7, false, false, false, false, false, false}};
    for (const auto &c : cases) {
        const auto type = static_cast<VYNPageType>(c.type);
        EXPECT_EQ(isSummaryPageType(type), c.summary) << c.type;
        EXPECT_EQ(isNormalSummaryPageType(type), c.normalSummary) << c.type;
        EXPECT_EQ(isTownHousePageType(type), c.townHouse) << c.type;
        EXPECT_EQ(isValidTownHousePageType(type), c.validTownHouse) << c.type;
        EXPECT_EQ(isColumnTownHousePageType(type), c.column) << c.type;
        EXPECT_EQ(isBottomTownHousePageType(type), c.bottom) << c.type;
    }
    EXPECT_TRUE(vynnames::isSameName("RATE", "Rate"));
    EXPECT_FALSE(vynnames::isSameName("Rate", "Rates"));
}

TEST(TextStyleSets, StylesMoveWithTheirSet)
{
    VYNTextStyleSet styles;
    auto *first = new VYNTextStyle;
    auto *bill = new VYNTextStyle;
    styles.addTextStyle(1, bill);
    styles.addTextStyle(9, new VYNTextStyle);
    styles.addTextStyle(3, first);
    auto *second = new VYNTextStyle;
    styles.addTextStyle(3, second);
    EXPECT_EQ(styles.getTextStyle(3), second);
    delete first;
    EXPECT_EQ(styles.getTextStyle(9), bill);
    EXPECT_EQ(styles.getTextStyle(4), nullptr);

    VYNTextStyleSet moved(std::move(styles));
    EXPECT_EQ(moved.getTextStyle(1), bill);
    EXPECT_EQ(styles.getTextStyle(1), nullptr);
    VYNTextStyleSet assigned;
    assigned.addTextStyle(5, new VYNTextStyle);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.getTextStyle(3), second);
    EXPECT_EQ(assigned.getTextStyle(5), nullptr);
}

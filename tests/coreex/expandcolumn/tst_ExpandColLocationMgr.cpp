#include "VYNExpandColLocationMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandColLocationMgr, LocationIsTakenOnceAndTheLatestWins)
{
    VYNExpandColLocationMgr locations;
    locations.appendExpandColLocation(7, QStringLiteral("Qty"));
    locations.appendExpandColLocation(7, QStringLiteral("Rate"));
    locations.appendExpandColLocation(8, QStringLiteral("Unit"));

    EXPECT_TRUE(locations.hasExpandColLocation(7));
    EXPECT_EQ(locations.getExpandColLocation(7), QStringLiteral("Rate"));
    EXPECT_FALSE(locations.hasExpandColLocation(7));
    EXPECT_TRUE(locations.getExpandColLocation(7).isEmpty());
    EXPECT_TRUE(locations.getExpandColLocation(99).isEmpty());

    locations.clearExpandColLocation();
    EXPECT_FALSE(locations.hasExpandColLocation(8));
}

} // namespace

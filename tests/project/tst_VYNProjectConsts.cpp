#include "VYNProjectConsts.h"

#include <gtest/gtest.h>

TEST(VYNProjectConsts, ProductAndTerritoryCodes)
{
    const struct {
        int type;
        const char *code;
    } products[] = {{0, "VYN"}, {1, "JOV"}, {2, "Unknown"}, {-1, "Unknown"}};
    for (const auto &p : products)
        EXPECT_EQ(VYNProjectConsts::parseProductType(PXNProductType(p.type)), QLatin1String(p.code)) << p.type;

    const struct {
        int type;
        const char *code;
    } territories[] = {{0, "SG"}, {1, "HK"}, {2, "MY"}, {3, "MAC"}, {4, "GB"}, {5, "IN"},
                       {6, "ID"}, {7, "GL"}, {8, "TLD"}, {9, ""},   {-1, ""}};
    for (const auto &t : territories)
        EXPECT_EQ(VYNProjectConsts::parseTerritoryType(VYNProductTerritoryType(t.type)), QLatin1String(t.code)) << t.type;
}

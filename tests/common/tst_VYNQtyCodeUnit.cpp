#include "VYNQtyCodeUnit.h"

#include <gtest/gtest.h>

TEST(VYNQtyCodeUnit, CodesWriteIdsInBase61WithoutTheLetterI)
{
    struct Case {
        int item;
        int column;
        const char *code;
    };
    const Case cases[] = {{100, -1, "Q1e"}, {100, 7, "Q1eI7"}, {61, 60, "Q10Iz"}, {18, -1, "QJ"}, {17, 34, "QHIZ"},
                          {0, -1, "Q"},     {-1, -1, ""}};
    for (const Case &c : cases) {
        EXPECT_EQ(VYNQtyCodeUnit::generateRefQtyCode(c.item, c.column), QLatin1String(c.code)) << c.item;
        if (c.item <= 0)
            continue;
        int item = 0;
        int column = 0;
        VYNQtyCodeUnit::qtyCodeConvertToID(QLatin1String(c.code), item, column);
        EXPECT_EQ(item, c.item) << c.code;
        EXPECT_EQ(column, c.column) << c.code;
    }
    EXPECT_EQ(VYNQtyCodeUnit::qtyCodeConvertToInt(QStringLiteral("Q1eI7")), 7);
    EXPECT_EQ(VYNQtyCodeUnit::qtyCodeConvertToInt(QStringLiteral("Q1e")), 100);
    EXPECT_EQ(VYNQtyCodeUnit::qtyCodeConvertToInt(QStringLiteral("q1e")), -1);
    int item = 0;
    int column = 0;
    VYNQtyCodeUnit::qtyCodeConvertToID(QStringLiteral("X12"), item, column);
    EXPECT_EQ(item, -1);
    EXPECT_EQ(column, -1);
}

TEST(VYNQtyCodeUnit, ExtractsEveryCodeOfAnExpression)
{
    EXPECT_EQ(VYNQtyCodeUnit::extractQtyCodes(QStringLiteral("=Q1e*2+Q1eI7/(Q5-3)")),
              (QStringList{QStringLiteral("Q1e"), QStringLiteral("Q1eI7"), QStringLiteral("Q5")}));
    EXPECT_TRUE(VYNQtyCodeUnit::extractQtyCodes(QString()).isEmpty());
    EXPECT_TRUE(VYNQtyCodeUnit::extractQtyCodes(QStringLiteral("=2*3")).isEmpty());
}

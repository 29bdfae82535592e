#include "VYNFloatFormating.h"
#include "VYNTextStyle.h"
#include "VYNTextStyleSet.h"
#include "VYNValueOption.h"
#include "etenderpageentifyschema.h"
#include "itemBreakdown.h"
#include "pricintElement.h"

#include <gtest/gtest.h>

TEST(TextStyleSet, TypeNineSharesTypeOne)
{
    VYNTextStyleSet styles;
    auto *bill = new VYNTextStyle;
    bill->fontColor = Qt::red;
    styles.addTextStyle(1, bill);
    styles.addTextStyle(5, new VYNTextStyle);
    EXPECT_EQ(styles.getTextStyle(1), bill);
    EXPECT_EQ(styles.getTextStyle(9), bill);
    EXPECT_EQ(styles.getTextStyle(2), nullptr);
    // A second style for a type replaces the first, which stays the caller's:
    // deleting it here must not make the set free it a second time.
    auto *other = new VYNTextStyle;
    styles.addTextStyle(1, other);
    EXPECT_EQ(styles.getTextStyle(9), other);
    bill->fontColor = Qt::blue;
    delete bill;
}

TEST(FloatFormating, ValidOnceDecimalAndFormulaModeAreSet)
{
    VYNFloatFormating formating;
    EXPECT_FALSE(formating.isValid());
    EXPECT_EQ(formating.getItemType(), -1);
    EXPECT_EQ(formating.getDisplayDecimal(), -100);
    EXPECT_FALSE(formating.getPrivateSetting());
    formating.setDecimal(-99);
    EXPECT_FALSE(formating.isValid());
    formating.setFormulaMode(0);
    EXPECT_TRUE(formating.isValid());
    EXPECT_EQ(VYNFloatFormating(4).getItemType(), 4);
}

TEST(ValueOption, ModeSetsBothFlags)
{
    const VYNValueOption stored(0);
    EXPECT_FALSE(stored.thousandsSeparator);
    EXPECT_FALSE(stored.fixedDecimals);
    VYNValueOption display(1);
    EXPECT_TRUE(display.thousandsSeparator);
    EXPECT_TRUE(display.fixedDecimals);
}

TEST(DelegateEnumerations, NegativeNumberEntityTypes)
{
    QList<int> negative;
    for (int type = -1; type <= 27; ++type) {
        if (etenderpageentifyschema::bNeedConvertToNegativeNum(static_cast<etenderpageentifyschema::VYNItemType>(type)))
            negative.append(type);
    }
    EXPECT_EQ(negative, (QList<int>{3, 4, 5, 8, 9, 14, 16, 19, 20, 25, 26}));
}

TEST(DelegateEnumerations, BreakdownColumnsAndDefaultCategoryKinds)
{
    EXPECT_EQ(itemBreakdown::columnFieldNames(),
              (QStringList{"Item", "Description", "Percentage", "Unit", "Rate"}));
    const struct {
        int kind, normal;
    } cases[] = {{10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {17, 16}, {16, -1}, {1, -1}, {9, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(pricintElement::defaultCategoryKindToNormal(static_cast<pricintElement::VYNItemKind>(c.kind)),
                  c.normal)
            << c.kind;
    }
}

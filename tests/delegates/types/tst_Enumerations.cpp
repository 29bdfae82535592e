#include "beexpandcolumn.h"
#include "billitemsummary.h"
#include "etender.h"
#include "etenderpageentifyschema.h"
#include "itemBreakdown.h"
#include "pricingitem.h"
#include "pricintElement.h"
#include "projectdbconsts.h"
#include "projectinfo.h"
#include "reportitemstyles.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The members of a predicate among the values from..to.
QList<int> membersOf(const std::function<bool(int)> &predicate, int from, int to)
{
    QList<int> members;
    for (int value = from; value <= to; ++value) {
        if (predicate(value))
            members.append(value);
    }
    return members;
}

template<typename Enum, typename Result>
std::function<bool(int)> as(Result (*function)(Enum))
{
    return [function](int value) { return bool(function(static_cast<Enum>(value))); };
}

} // namespace

TEST(Enumerations, PredicatesHoldExactlyForTheirSets)
{
    using namespace pricingitem;
    struct Case
    {
        const char *name;
        std::function<bool(int)> predicate;
        QList<int> members;
    };
    const Case cases[] = {
        {"isLabor", as(isLabor), {4, 14}},
        {"isMaterial", as(isMaterial), {2, 3}},
        {"isComposite", as(isComposite), {3, 14}},
        {"isComUnitRateItemType", as(isComUnitRateItemType), {1, 3, 14}},
        {"isBaseHasCompositeType", as(isBaseHasCompositeType), {2, 4}},
        {"isBaseLMMOItemType", as(isBaseLMMOItemType), {2, 4, 5, 6}},
        {"isDividerItem", [](int v) { return isDividerItem(static_cast<VYNItemType>(v)); }, {9, 10, 11}},
        {"isLargeCategoryKind", as(pricintElement::isLargeCategoryKind), {0, 1, 2, 3, 4, 5, 6, 16}},
        {"isDefaultCategoryKind", as(pricintElement::isDefaultCategoryKind), {10, 11, 12, 13, 14, 15, 17}},
        {"isBaseCategoryKind", as(pricintElement::isBaseCategoryKind), {2, 4, 5, 6, 11, 13, 14, 15}},
        {"isCompositeCategoryKind", as(pricintElement::isCompositeCategoryKind), {1, 3, 10, 12, 16, 17}},
        {"isCompositeBaseKind", as(pricintElement::isCompositeBaseKind), {3, 12, 16, 17}},
        {"isCompositeBaseMainKind", as(pricintElement::isCompositeBaseMainKind), {3, 16}},
        {"isCompositeBaseDefaultKind", as(pricintElement::isCompositeBaseDefaultKind), {12, 17}},
        {"isCompositeLabor", as(pricintElement::isCompositeLabor), {16, 17}},
        {"isHeading", as(reportitemstyles::isHeading), {3, 4, 5, 6}},
        {"isBreakDown", as(reportitemstyles::isBreakDown), {16, 17, 18, 19}},
        {"isFSPageCustomAreaItem", as(reportitemstyles::isFSPageCustomAreaItem), {20, 21, 22, 23}},
        {"isAmountUnitsAreaItem", as(reportitemstyles::isAmountUnitsAreaItem), {24, 25, 26}},
        {"isBottomTownHouseSumamryAreaItem", as(billitemsummary::isBottomTownHouseSumamryAreaItem), {108, 109, 110}},
        {"isHeader", as(etenderpageentifyschema::isHeader), {0, 1, 2, 3, 4, 5, 6, 19, 20, 25, 26, 27}},
        {"isBreakdownType",
         [](int v) { return etenderpageentifyschema::isBreakdownType(static_cast<etenderpageentifyschema::VYNItemType>(v)); },
         {11, 12, 13, 14, 15, 16}},
        {"isBreakdownHeaderType",
         [](int v) {
             return etenderpageentifyschema::isBreakdownHeaderType(static_cast<etenderpageentifyschema::VYNItemType>(v));
         },
         {12, 13, 14, 15, 16}},
        {"headerDataType is number", as(etenderpageentifyschema::headerDataType), {3, 4, 5, 14, 16, 25, 26}},
        {"unNeedSaveSchema", as(etenderpageentifyschema::unNeedSaveSchema), {17, 18}},
        {"isNormalProject", as(projectinfo::isNormalProject), {1, 2}},
        {"isSpecialExpandCol",
         [](int v) { return beexpandcolumn::isSpecialExpandCol(static_cast<beexpandcolumn::VYNItemType>(v)); },
         {4, 5, 6, 7}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(membersOf(c.predicate, -2, 120), c.members) << c.name;
}

TEST(Enumerations, ConversionsGiveMinusOneWithoutCounterpart)
{
    struct Case
    {
        const char *name;
        std::function<int(int)> convert;
        QList<QPair<int, int>> pairs; // every other value of -2..120 gives -1
    };
    using namespace projectdbconsts;
    const auto kind = [](int v) { return static_cast<pricintElement::VYNItemKind>(v); };
    const auto type = [](int v) { return static_cast<pricingitem::VYNItemType>(v); };
    const Case cases[] = {
        {"getBaseCompositeType", [&](int v) { return int(pricingitem::getBaseCompositeType(type(v))); }, {{2, 3}, {4, 14}}},
        {"getCompositeBaseType", [&](int v) { return int(pricingitem::getCompositeBaseType(type(v))); }, {{3, 2}, {14, 4}}},
        {"pricintElement::getCompositeBaseType",
         [&](int v) { return int(pricintElement::getCompositeBaseType(kind(v))); },
         {{3, 2}, {12, 2}, {16, 4}, {17, 4}}},
        {"toPricingItemType(kind)", [&](int v) { return int(toPricingItemType(kind(v))); },
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 14}, {17, 14}}},
        {"toBasePriceItemKind", [&](int v) { return int(toBasePriceItemKind(kind(v))); },
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 16}, {17, 16}}},
        {"toBasePricingItemType(kind)", [&](int v) { return int(toBasePricingItemType(kind(v))); },
         {{2, 2}, {11, 2}, {4, 4}, {13, 4}, {5, 5}, {14, 5}, {6, 6}, {15, 6}}},
        {"toDefaultSubcategoryKind", [&](int v) { return int(toDefaultSubcategoryKind(type(v))); },
         {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {14, 17}}},
        {"toBasePricingItemType(type)", [&](int v) { return int(toBasePricingItemType(type(v))); },
         {{2, 2}, {4, 4}, {5, 5}, {6, 6}}},
        {"toPricingItemType(base)",
         [&](int v) { return int(toPricingItemType(static_cast<basepricingitem::VYNItemType>(v))); },
         {{2, 2}, {4, 4}, {5, 5}, {6, 6}, {8, 8}}},
        {"toSummaryItemType", [&](int v) { return int(toSummaryItemType(static_cast<billitem::VYNItemType>(v))); },
         {{5, 105}, {6, 106}, {7, 107}}},
        {"toBillItemType",
         [&](int v) { return int(reportitemstyles::toBillItemType(static_cast<reportitemstyles::VYNReportItemType>(v))); },
         {{1, 5}, {2, 6}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 4}, {9, 3}, {10, 2}}},
        {"toReportItemType",
         [&](int v) { return int(reportitemstyles::toReportItemType(static_cast<itemBreakdown::VYNItemType>(v))); },
         {{0, 17}, {1, 18}, {2, 19}}},
        {"resourceTypeToItemType",
         [&](int v) { return int(pricingitem::resourceTypeToItemType(static_cast<pricingitem::VYNResourceType>(v))); },
         {{0, 2}, {1, 4}, {2, 5}, {3, 6}, {4, 1}}},
    };
    for (const Case &c : cases) {
        for (int value = -2; value <= 120; ++value) {
            int expected = -1;
            for (const auto &pair : c.pairs) {
                if (pair.first == value)
                    expected = pair.second;
            }
            EXPECT_EQ(c.convert(value), expected) << c.name << " of " << value;
        }
    }
}

TEST(Enumerations, NamedEdgeCases)
{
    using namespace pricingitem;
    EXPECT_TRUE(isSameBaseType(piMaterial, piCompositeMaterial));
    EXPECT_TRUE(isSameBaseType(piLabour, piCompositeLabour));
    EXPECT_TRUE(isSameBaseType(piOthers, piOthers));
    EXPECT_FALSE(isSameBaseType(piCompositeMaterial, piMaterial));
    EXPECT_FALSE(isSameBaseType(piCompositeLabour, piLabour));

    EXPECT_EQ(getDefaultCodePrefix(piLabour), "RL");
    EXPECT_EQ(getDefaultCodePrefix(piCompositeLabour), "RCL");
    EXPECT_EQ(getDefaultCodePrefix(piCompositeMaterial), "RCM");
    EXPECT_EQ(getDefaultCodePrefix(piUnitRate), "UR");
    for (int t : {8, 9, 10, 11})
        EXPECT_TRUE(getDefaultCodePrefix(static_cast<VYNItemType>(t)).isEmpty()) << t;

    EXPECT_EQ(virtualFieldNameToResourceType(QStringLiteral("VirtualColumnAllInRate")), rtNone);
    EXPECT_EQ(virtualFieldNameToResourceType(QStringLiteral("VirtualColumnLaborRate")), rtLabour);
    EXPECT_EQ(virtualFieldNameToItemType(QStringLiteral("labour")), piNone);
    EXPECT_EQ(virtualFieldNameToItemType(QStringLiteral("AllInRate")), piUnitRate);
    EXPECT_EQ(resourceTypeToFieldName(rtAllInRate), "AllInRate");
    EXPECT_TRUE(resourceTypeToFieldName(static_cast<VYNResourceType>(5)).isEmpty());

    EXPECT_EQ(itemBreakdown::hideColumnValue(QStringLiteral("rate")), 0);
    EXPECT_EQ(itemBreakdown::hideColumnValue(QStringLiteral("Rate")), 16);
    EXPECT_EQ(itemBreakdown::hideColumnValue(QStringLiteral("Item")), 1);

    using reportitemstyles::VYNReportItemType;
    for (int t : {16, 18, 3, 99})
        EXPECT_EQ(reportitemstyles::toBreakDownItemType(static_cast<VYNReportItemType>(t)), itemBreakdown::ibType1) << t;
    EXPECT_EQ(reportitemstyles::toBreakDownItemType(reportitemstyles::riBreakdown0), itemBreakdown::ibType0);
    EXPECT_EQ(reportitemstyles::toBreakDownItemType(reportitemstyles::riBreakdown2), itemBreakdown::ibType2);
    const QString guid21 = QStringLiteral("{CE48D022-E0C0-4E2D-9DDC-37F7AF4949C7}");
    EXPECT_EQ(reportitemstyles::fsPageItemTypeGUID(1, reportitemstyles::riFSCustom1), guid21);
    EXPECT_EQ(reportitemstyles::fsPageItemTypeGUID(0, reportitemstyles::riFSCustom1), guid21 + "0");
    EXPECT_EQ(reportitemstyles::fsPageItemTypeGUID(2, reportitemstyles::riFSCustom1), guid21 + "2");
    EXPECT_EQ(reportitemstyles::fsPageItemTypeGUID(5, reportitemstyles::riFSCustom2),
              "{38F75674-A4E8-47C7-B3E6-6B09DEF078EA}");
    EXPECT_TRUE(reportitemstyles::fsPageItemTypeGUID(1, reportitemstyles::riFSCustom0).isEmpty());
    EXPECT_EQ(&reportitemstyles::reportAmountUnitsAreaItemTypes(), &reportitemstyles::reportAmountUnitsAreaItemTypes());

    using namespace etenderpageentifyschema;
    EXPECT_EQ(getItemTypeMaxCount(etNone), 0);
    EXPECT_EQ(getItemTypeMaxCount(etRate), 1);
    EXPECT_EQ(getItemTypeMaxCount(etCarriedForward), 254);
    const QList<etenderpageentifyschema::VYNItemType> breakdown{etBreakdown12, etBreakdown13, etBreakdown15,
                                       etBreakdown14, etBreakdown16, etBreakdownDataArea};
    EXPECT_EQ(getBreakdownAllTypeList(), breakdown);
    EXPECT_EQ(getBreakdownHeaderTypeList().size(), 5);
    EXPECT_EQ(getBillItemHeaderSet().size(), 8);
    EXPECT_TRUE(getBillItemHeaderSet().contains(etTotalAmount));
    EXPECT_FALSE(getBillItemHeaderSet().contains(etPageNo));

    // The midline of a 10..12 box is 11; of 10..11.4 it is 10.7, taken as 10.
    EXPECT_TRUE(isMidlineHorizontalContain(QRectF(QPointF(0, 0), QPointF(5, 11)), QRectF(QPointF(0, 10), QPointF(5, 12))));
    EXPECT_FALSE(isMidlineHorizontalContain(QRectF(QPointF(0, 0), QPointF(5, 10.9)), QRectF(QPointF(0, 10), QPointF(5, 12))));
    EXPECT_TRUE(isMidlineHorizontalContain(QRectF(QPointF(0, 0), QPointF(5, 10)), QRectF(QPointF(0, 10), QPointF(5, 11.4))));

    EXPECT_EQ(etender::getLanguageName(etender::ltPortugueseStandard), "PortugueseStandard");
    EXPECT_TRUE(etender::getLanguageName(static_cast<etender::VYNLanguageType>(3)).isEmpty());
    EXPECT_EQ(projectdbconsts::toHistoryItemType(basepricingitem::bpEquipment), historypricingitem::hpEquipment);
    EXPECT_EQ(projectdbconsts::toHistoryItemType(static_cast<basepricingitem::VYNItemType>(10)), historypricingitem::hpNone);
}

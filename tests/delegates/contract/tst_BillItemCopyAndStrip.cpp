#include "billitemtesthelpers.h"

#include "IVYNBillElementDelegate.h"
#include "VYNSqlCondition.h"

using billitemtest::BillItemFixture;

namespace {

using BillItemCopy = BillItemFixture;
using PricingStrip = BillItemFixture;

IVYNBillItemDelegate::VYNCopyItemRequest copyRequest(const IVYNRecordPtr &source, const IVYNRecordPtr &parent,
                                                     int billElementId)
{
    IVYNBillItemDelegate::VYNCopyItemRequest request;
    request.source = source;
    request.parent = parent;
    request.billElementID = billElementId;
    return request;
}

} // namespace

TEST_F(BillItemCopy, CopiesValuesButNeverCodesExpressionsOrAmountsWithoutTheRight)
{
    const IVYNRecordPtr source = newItem(1, pageRow);
    for (const auto &value : {std::make_pair("Description", QVariant("Excavate")), std::make_pair("Unit", QVariant("m3")),
                              std::make_pair("Remark", QVariant("by hand")), std::make_pair("Code", QVariant("C-1")),
                              std::make_pair("SORCode", QVariant("S-1")), std::make_pair("PageBreakFlag", QVariant(1)),
                              std::make_pair("QtyExpr", QVariant("2*5")), std::make_pair("RateExpr", QVariant("3+4")),
                              std::make_pair("ReferenceStatus", QVariant(2))})
        source->setAsVariant(QLatin1String(value.first), value.second);

    const IVYNRecordPtr copy = items->copyItem(copyRequest(source, pageRow, page->id()));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id(), source->id());
    EXPECT_EQ(copy->asInteger(QStringLiteral("ItemPID"), true), pageRow->id());
    EXPECT_EQ(copy->asInteger(QStringLiteral("BillElementID"), true), page->id());
    EXPECT_EQ(copy->asString(QStringLiteral("Description")), QStringLiteral("Excavate"));
    EXPECT_EQ(copy->asString(QStringLiteral("Unit")), QStringLiteral("m3"));
    EXPECT_EQ(copy->asString(QStringLiteral("Remark")), QStringLiteral("by hand"));
    EXPECT_EQ(copy->asInteger(QStringLiteral("ReferenceStatus"), true), 2);
    for (const char *field : {"Code", "SORCode", "PageBreakFlag", "QtyExpr", "RateExpr"})
        EXPECT_TRUE(copy->isNull(QLatin1String(field))) << field;

    // Amounts of a total-only item reach the copy only for a user who may edit them.
    const IVYNRecordPtr totalOnly = newItem(1, pageRow);
    totalOnly->setAsInteger(QStringLiteral("RateType"), 2);
    totalOnly->setAsDouble(QStringLiteral("NetAmount"), 500);
    const IVYNRecordPtr totalCopy = items->copyItem(copyRequest(totalOnly, pageRow, page->id()));
    ASSERT_TRUE(totalCopy);
    EXPECT_TRUE(totalCopy->isNull(QStringLiteral("NetAmount")));
}

TEST_F(BillItemCopy, WithoutAParentTheCopyGoesUnderTheElementsRow)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr copy = items->copyItem(copyRequest(heading, IVYNRecordPtr(), element->id()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->asInteger(QStringLiteral("ItemPID"), true), elementRow->id());
    EXPECT_EQ(items->copyItem(copyRequest(heading, IVYNRecordPtr(), 9999)), nullptr) << "no element row, no copy";
}

TEST_F(BillItemCopy, ProjectsOfKindFiveGiveTheCopyAFreshCode)
{
    m_delegates.reset();
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectKind"), 5);
    m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
    items = m_delegates->billItemDelegate();
    const IVYNRecordPtr source = newItem(1, pageRow);
    const IVYNRecordPtr copy = items->copyItem(copyRequest(source, pageRow, page->id()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->asString(QStringLiteral("Code")), QStringLiteral("BQ%1").arg(copy->id()));
}

TEST_F(BillItemCopy, ContractorColumnsAreMatchedByPosition)
{
    const IVYNRecordPtr first = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 8}, {"Description", "A"}});
    const IVYNRecordPtr second = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 8}, {"Description", "B"}});
    const IVYNRecordPtr otherBill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"Description", "Bill 2"}});
    const IVYNRecordPtr otherRow = addRow("BillItem", {{"ItemType", 5}, {"BillElementID", otherBill->id()}});
    addRow("BEExpandColumn", {{"BillElementID", otherBill->id()}, {"ItemType", 8}, {"Description", "Z"}});
    const IVYNRecordPtr target = addRow("BEExpandColumn", {{"BillElementID", otherBill->id()}, {"ItemType", 8}, {"Description", "Y"}});

    const IVYNRecordPtr source = newItem(1, pageRow);
    addRow("BEExpandColumnDetail", {{"BillItemID", source->id()}, {"ExpandColumnID", first->id()}, {"Value", 1.0},
                                    {"ValueExpr", "1"}});
    addRow("BEExpandColumnDetail", {{"BillItemID", source->id()}, {"ExpandColumnID", second->id()}, {"Value", 6.0},
                                    {"ValueExpr", "2*3"}});
    IVYNBillItemDelegate::VYNCopyItemRequest request = copyRequest(source, otherRow, otherBill->id());
    request.options.expandColumnMode = IVYNBillItemDelegate::CopyClear;
    const IVYNRecordPtr unchanged = items->copyItem(request);
    ASSERT_TRUE(unchanged);
    EXPECT_FALSE(items->expandColumnDetailOf(unchanged, target)) << "mode 0 copies no column";

    request.options.expandColumnMode = IVYNBillItemDelegate::CopyValueAndExpression;
    const IVYNRecordPtr copy = items->copyItem(request);
    ASSERT_TRUE(copy);
    const IVYNRecordPtr value = items->expandColumnDetailOf(copy, target);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->asString(QStringLiteral("ValueExpr")), QStringLiteral("2*3")) << "the second column goes to the second";
}

TEST_F(PricingStrip, RatesAndPricingGoQuantitiesStay)
{
    const IVYNRecordPtr priced = pricedItem(pageRow, QStringLiteral("10"), 12.5);
    priced->setAsString(QStringLiteral("Description"), QStringLiteral("Concrete"));
    priced->setAsDouble(QStringLiteral("AdjRatio"), 0.9);
    const IVYNRecordPtr plain = newItem(1, pageRow);
    plain->setIsNull(QStringLiteral("AdjRatio"));
    // An item whose quantity is the total of its quantity columns.
    const IVYNRecordPtr columned = newItem(1, pageRow);
    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 0}});
    addRow("BEExpandColumnDetail", {{"BillItemID", columned->id()}, {"ExpandColumnID", column->id()}, {"Value", 3.0}});
    ASSERT_DOUBLE_EQ(columned->asDouble(QStringLiteral("Qty")), 3.0);
    addRow("BillItemPricingItemRelation", {{"BillItemID", priced->id()}, {"PricingItemID", 1}});
    for (int type : {1, 9, 10, 11})
        addRow("PricingItem", {{"ItemType", type}, {"BillItemID", priced->id()}});
    table("ProjectInfo")->findByID(1)->setAsDouble(QStringLiteral("ProjectAmount"), 125);
    // A user's own subcategory goes, a default one stays.
    const IVYNRecordPtr labour = addRow("PricingElement", {{"ItemType", 0}, {"ItemKind", 4}});
    const IVYNRecordPtr defaultLabour =
        addRow("PricingElement", {{"ItemPID", labour->id()}, {"ItemType", 3}, {"ItemKind", 13}});
    addRow("PricingElement", {{"ItemPID", labour->id()}, {"ItemType", 3}, {"ItemKind", 4}});

    ASSERT_TRUE(items->clearAllPricing());
    EXPECT_TRUE(priced->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(priced->isNull(QStringLiteral("RateExpr")));
    EXPECT_DOUBLE_EQ(priced->asDouble(QStringLiteral("AdjRatio")), 1.0);
    EXPECT_EQ(priced->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_TRUE(plain->isNull(QStringLiteral("AdjRatio"))) << "a ratio that was never set stays unset";
    // The value rows go, quantity ones included, but every item keeps its quantity.
    EXPECT_EQ(priced->asString(QStringLiteral("QtyExpr")), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(priced->asDouble(QStringLiteral("Qty")), 10.0);
    EXPECT_DOUBLE_EQ(columned->asDouble(QStringLiteral("Qty")), 3.0);
    EXPECT_FALSE(columned->isNull(QStringLiteral("Qty"))) << "kept in the item, not only in a cache";
    EXPECT_TRUE(columned->isNull(QStringLiteral("QtyExpr")));
    EXPECT_EQ(priced->asString(QStringLiteral("Description")), QStringLiteral("Concrete"));
    EXPECT_EQ(table("BEExpandColumnDetail")->recordsCount(), 0);
    EXPECT_EQ(table("BillItemPricingItemRelation")->recordsCount(), 0);
    QList<int> kept;
    for (const IVYNRecordPtr &row : table("PricingItem")->createRecordList(VYNSqlCondition(), false))
        kept << row->asInteger(QStringLiteral("ItemType"), true);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, QList<int>({9, 10, 11}));
    EXPECT_TRUE(table("ProjectInfo")->findByID(1)->isNull(QStringLiteral("ProjectAmount")));
    QList<int> elements;
    for (const IVYNRecordPtr &row : table("PricingElement")->createRecordList(VYNSqlCondition(), false))
        elements << row->id();
    std::sort(elements.begin(), elements.end());
    EXPECT_EQ(elements, QList<int>({labour->id(), defaultLabour->id()}));
}

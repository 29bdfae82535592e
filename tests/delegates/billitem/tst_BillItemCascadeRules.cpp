#include "billitemrulestesthelpers.h"

#include "IVYNTable.h"

#include <QCoreApplication>

using billitemtest::FieldWriteLog;
using billitemtest::RulesFixture;

namespace {

using CascadeRules = RulesFixture;

// A page element with its e-tender page of a type; bill items and their page rows.
class PageStatusRules : public RulesFixture
{
protected:
    IVYNRecordPtr tenderPage(int pageType, const IVYNRecordPtr &pageElement)
    {
        const IVYNRecordPtr tender = addRow("ETender", {{"ItemType", 0}});
        return addRow("ETenderPage", {{"ETenderID", tender->id()}, {"PageIndex", 1}, {"VirtualPageIndex", -1},
                                      {"BillElementID", pageElement->id()}, {"PageType", pageType},
                                      {"ModifyStatus", 16}});
    }

    IVYNRecordPtr pageRowOf(const IVYNRecordPtr &pdfPage, const char *key, const IVYNRecordPtr &item)
    {
        return addRow("ETenderPageRow", {{"ETenderPageID", pdfPage->id()}, {key, item->id()}});
    }

    void cellLine(const IVYNRecordPtr &pageRow, int kind, const char *text)
    {
        const IVYNRecordPtr cellRow = addRow("ETenderPageCell", {{"ETenderPageRowID", pageRow->id()}, {"ItemType", kind}});
        addRow("ETenderPageLine", {{"ETenderPageCellID", cellRow->id()}, {"Value", QString::fromUtf8(text)}});
    }

    int status(const IVYNRecordPtr &pdfPage) { return pdfPage->asInteger(QStringLiteral("ModifyStatus"), true); }
};

} // namespace

TEST_F(CascadeRules, ABatchResetsEachAncestorOnceChildrenFirst)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr first = pricedItem(heading, QStringLiteral("1"), 10.0);
    const IVYNRecordPtr second = pricedItem(heading, QStringLiteral("1"), 20.0);
    const IVYNRecordPtr other = newItem(0, pageRow);
    const IVYNRecordPtr third = pricedItem(other, QStringLiteral("1"), 5.0);
    const QStringList amounts{QStringLiteral("NetAmount"), QStringLiteral("AdjAmount"), QStringLiteral("Amount")};
    FieldWriteLog log(m_model.get(), {QStringLiteral("BillItem")}, amounts);
    const IVYNRecordList chain{heading, pageRow, elementRow, billRow};

    items->beginAmountBatch();
    for (const IVYNRecordPtr &row : {first, second, third})
        EXPECT_TRUE(type(row, "Qty", "3"));
    for (const IVYNRecordPtr &row : chain)
        EXPECT_EQ(log.count(row->id(), QStringLiteral("Amount")), 0) << "nothing above the items before the end";
    items->endAmountBatch();
    for (const QString &field : amounts) {
        for (const IVYNRecordPtr &row : chain + IVYNRecordList{other})
            EXPECT_EQ(log.count(row->id(), field), 1) << row->id() << " " << field.toStdString();
        for (int i = 1; i < chain.size(); ++i)
            EXPECT_LT(log.indexOf(chain.at(i - 1)->id(), field), log.indexOf(chain.at(i)->id(), field)) << field.toStdString();
        EXPECT_LT(log.indexOf(other->id(), field), log.indexOf(pageRow->id(), field));
    }
    // Net amounts first, then adjusted amounts, then amounts.
    EXPECT_LT(log.indexOf(billRow->id(), QStringLiteral("NetAmount")), log.indexOf(heading->id(), QStringLiteral("AdjAmount")));
    EXPECT_LT(log.indexOf(billRow->id(), QStringLiteral("AdjAmount")), log.indexOf(heading->id(), QStringLiteral("Amount")));

    // An item removed while it was noted is skipped; its ancestors are still reset.
    log.writes.clear();
    items->beginAmountBatch();
    EXPECT_TRUE(type(third, "Qty", "4"));
    items->deleteBillItemById(other->id());
    items->endAmountBatch();
    EXPECT_EQ(log.count(billRow->id(), QStringLiteral("Amount")), 1) << "the removal's reset waits for the batch too";
}

TEST_F(CascadeRules, RatesAdjustmentsAndMarkUpsFollowEachOther)
{
    const IVYNRecordPtr row = pricedItem(pageRow, QStringLiteral("2"), 0.0);
    // A typed adjusted rate over a zero rate keeps the typed ratio.
    EXPECT_TRUE(type(row, "AdjRatio", "1.5"));
    EXPECT_TRUE(type(row, "AdjRate", "8"));
    EXPECT_EQ(row->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("AdjAmount")), 16.0);
    // A typed mark-up rate gives the ratio over the adjusted rate.
    EXPECT_TRUE(type(row, "MarkupRate", "10"));
    EXPECT_TRUE(row->isNull(QStringLiteral("MarkupRatioExpr")));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("MarkupRatio")), 1.25);
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Amount")), 20.0);

    // A rate sub-item changes its parent's rate and nothing of its own.
    const IVYNRecordPtr parent = newItem(1, pageRow);
    parent->setAsDouble(QStringLiteral("Rate"), 7.0);
    parent->setAsString(QStringLiteral("RateExpr"), QStringLiteral("7"));
    const IVYNRecordPtr sub = newItem(2, parent);
    parent->setAsDouble(QStringLiteral("Rate"), 7.0);
    sub->setAsDouble(QStringLiteral("NetAmount"), 3.0);
    sub->setAsDouble(QStringLiteral("Rate"), 4.0);
    EXPECT_TRUE(parent->isNull(QStringLiteral("Rate")));
    EXPECT_TRUE(parent->isNull(QStringLiteral("RateExpr")));
    EXPECT_DOUBLE_EQ(parent->asDouble(QStringLiteral("Rate")), 4.0) << "worked out from the sub-items";
    EXPECT_DOUBLE_EQ(sub->asDouble(QStringLiteral("NetAmount")), 3.0);

    // A changed rate detail clears the rate of its item, which follows from the columns.
    const IVYNRecordPtr rate = column(2);
    const IVYNRecordPtr item = newItem(1, pageRow);
    const IVYNRecordPtr rateDetail = detail(rate, item);
    item->setAsDouble(QStringLiteral("Rate"), 9.0);
    EXPECT_TRUE(items->setFieldValue(rateDetail->findField(QStringLiteral("Rate")), QStringLiteral("=2+1")));
    EXPECT_TRUE(item->isNull(QStringLiteral("Rate")));
    EXPECT_DOUBLE_EQ(item->asDouble(QStringLiteral("Rate")), 3.0);

    // A new unit re-prices a provisional item; other items only mark their page.
    for (int rateType : {6, 0}) {
        const IVYNRecordPtr priced = newItem(1, pageRow);
        priced->setAsInteger(QStringLiteral("RateType"), rateType);
        priced->setAsDouble(QStringLiteral("NetAmount"), 50.0);
        EXPECT_TRUE(type(priced, "Unit", "m"));
        EXPECT_EQ(priced->isNull(QStringLiteral("NetAmount")), rateType == 6) << rateType;
    }
}

TEST_F(PageStatusRules, PagesAreMarkedWhereTheyNoLongerShowTheirItems)
{
    const IVYNRecordPtr pdfPage = tenderPage(1, page);
    const IVYNRecordPtr item = newItem(1, pageRow);
    item->setAsString(QStringLiteral("Unit"), QStringLiteral(" m2 "));
    item->setAsDouble(QStringLiteral("Rate"), 4.0);
    EXPECT_TRUE(type(item, "Qty", "15"));
    const IVYNRecordPtr row = pageRowOf(pdfPage, "BillItemID", item);
    cellLine(row, 2, "M2");
    cellLine(row, 3, "10");
    cellLine(row, 3, "5");
    cellLine(row, 4, "4.00");
    cellLine(row, 5, "60");
    const QList<int> all{2, 3, 4, 5};
    EXPECT_EQ(items->eTenderPageOf(item), pdfPage);
    delegate->updateElementPageModifyStatus(page->id(), all);
    EXPECT_EQ(status(pdfPage), 0) << "everything matches; bits above the four columns go too";

    // A changed rate marks the rate column, and the net amount that follows it, at once.
    item->setAsDouble(QStringLiteral("Rate"), 5.0);
    EXPECT_EQ(status(pdfPage), 4 | 8);
    item->setAsDouble(QStringLiteral("Rate"), 4.0);
    EXPECT_EQ(status(pdfPage), 0);
    EXPECT_TRUE(type(item, "Unit", "m3"));
    EXPECT_EQ(status(pdfPage), 1);
    EXPECT_TRUE(type(item, "Unit", "m2"));
    EXPECT_TRUE(type(item, "Qty", "16"));
    EXPECT_EQ(status(pdfPage), 2 | 8);

    // A rate-only item compares no quantity and no amount: nothing differs, the compared bits go.
    item->setAsInteger(QStringLiteral("RateType"), 1);
    delegate->updateElementPageModifyStatus(page->id(), all);
    EXPECT_EQ(status(pdfPage), 0);
    item->setAsInteger(QStringLiteral("RateType"), 3);
    item->setAsString(QStringLiteral("Unit"), QStringLiteral("t"));
    item->setAsDouble(QStringLiteral("Rate"), 99.0);
    delegate->updateElementPageModifyStatus(page->id(), all);
    EXPECT_EQ(status(pdfPage), 1);

    // A page line that stands for a rate-only entry is never a changed rate.
    item->setAsInteger(QStringLiteral("RateType"), 0);
    item->setAsString(QStringLiteral("Unit"), QStringLiteral("m2"));
    item->setAsDouble(QStringLiteral("Rate"), 4.0);
    const IVYNRecordPtr second = newItem(1, pageRow);
    second->setAsDouble(QStringLiteral("Rate"), 8.0);
    cellLine(pageRowOf(pdfPage, "BillItemID", second), 4, "Rate Only");
    delegate->updateElementPageModifyStatus(page->id(), {4});
    EXPECT_EQ(status(pdfPage) & 4, 0);
}

TEST_F(PageStatusRules, SummaryAndOtherPages)
{
    const IVYNRecordPtr summaryElement = addRow("BillElement", {{"ItemPID", element->id()}, {"ItemType", 3}});
    const IVYNRecordPtr summaryPage = tenderPage(2, summaryElement);
    const IVYNRecordPtr line = addRow("BillItemSummary", {{"BillElementID", summaryElement->id()}, {"ItemType", 104},
                                                         {"Amount", 120.0}});
    const IVYNRecordPtr row = pageRowOf(summaryPage, "BillItemSummaryID", line);
    cellLine(row, 5, "120.00");
    summaryPage->setAsInteger(QStringLiteral("ModifyStatus"), 1 | 2 | 8);
    // The amount is compared whatever the columns asked for; the clearing follows them.
    delegate->updateElementPageModifyStatus(summaryElement->id(), {2});
    EXPECT_EQ(status(summaryPage), 2 | 8);
    line->setAsDouble(QStringLiteral("Amount"), 130.0);
    delegate->updateElementPageModifyStatus(summaryElement->id(), {2});
    EXPECT_EQ(status(summaryPage), 2 | 8 | 8);
    summaryPage->setAsInteger(QStringLiteral("ModifyStatus"), 0);
    delegate->updateElementPageModifyStatus(summaryElement->id(), {2});
    EXPECT_EQ(status(summaryPage), 8);

    // A page of another type has no rows to compare and only loses the asked bits.
    const IVYNRecordPtr cover = addRow("BillElement", {{"ItemPID", element->id()}, {"ItemType", 3}});
    const IVYNRecordPtr coverPage = tenderPage(5, cover);
    coverPage->setAsInteger(QStringLiteral("ModifyStatus"), 1 | 4);
    delegate->updateElementPageModifyStatus(cover->id(), {4});
    EXPECT_EQ(status(coverPage), 1);
    // An element without a page is left alone.
    delegate->updateElementPageModifyStatus(element->id(), {2, 3, 4, 5});
    EXPECT_EQ(status(coverPage), 1);

    // Changed expand columns of an element refresh the pages of its children.
    coverPage->setAsInteger(QStringLiteral("ModifyStatus"), 4);
    delegate->updateChildElementsPageStatus(element, {4});
    EXPECT_EQ(status(coverPage), 0);
}

TEST_F(CascadeRules, SubcontractValuesPassToTheColumnsThatFollowThem)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    // Subcontract columns belong to the project's root element.
    const IVYNRecordPtr rateColumn = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 4}});
    const IVYNRecordPtr amountColumn = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 5}});
    const IVYNRecordPtr custom = column(3);
    const IVYNRecordPtr amount = detail(amountColumn, row);
    amount->setAsDouble(QStringLiteral("Value"), 9.0);
    detail(custom, row)->setAsString(QStringLiteral("Description"), QStringLiteral("kept"));
    // A changed subcontract rate resets the subcontract amount.
    detail(rateColumn, row)->setAsDouble(QStringLiteral("Value"), 3.0);
    EXPECT_TRUE(amount->isNull(QStringLiteral("Value")));
    amount->setAsDouble(QStringLiteral("Value"), 9.0);
    items->clearDetailValuesOfKind(row, 5);
    EXPECT_TRUE(amount->isNull(QStringLiteral("Value")));
    // Custom text details live in their own table and are never reset this way.
    items->clearDetailValuesOfKind(row, 3);
    EXPECT_EQ(items->expandColumnDetailOf(row, custom)->asString(QStringLiteral("Description")), QStringLiteral("kept"));
}

#include "projectmodel.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemData.h"
#include "VYNBillItemEmptyPriceData.h"
#include "VYNEventInterceptor.h"
#include "VYNExpandColDetailData.h"
#include "VYNPDFPageData.h"
#include "VYNRefBillItemGraph.h"
#include "VYNRefBillItemGraphCalcCallback.h"

#include <QCoreApplication>

using dbeventtest::ProjectModel;

namespace {

class CountingInterceptor : public VYNEventInterceptor
{
public:
    int calls = 0;

protected:
    void doDelayCalc() override { ++calls; }
};

// A bill with one element; bill items on the element; expand columns of the bill.
class ExpandCacheTest : public ProjectModel
{
protected:
    void SetUp() override
    {
        ProjectModel::SetUp();
        if (HasFatalFailure())
            return;
        bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
        element = addRow("BillElement", {{"ItemPID", bill->id()}, {"ItemType", 2}});
        item = addRow("BillItem", {{"ItemType", 1}, {"RateType", 0}, {"BillElementID", element->id()}});
    }

    IVYNRecordPtr column(int kind, const QString &formula = QString(), const IVYNRecordPtr &owner = IVYNRecordPtr())
    {
        return addRow("BEExpandColumn", {{"ItemType", kind}, {"BillElementID", (owner ? owner : bill)->id()},
                                         {"Formula", formula}});
    }

    IVYNRecordPtr detail(const IVYNRecordPtr &col, const IVYNRecordPtr &owner, const char *table = "BEExpandColumnDetail")
    {
        return addRow(table, {{"BillItemID", owner->id()}, {"ExpandColumnID", col->id()}, {"RateType", 0}});
    }

    void setUndoState(VYNUndoRedoState state) { m_model->commandCenter()->setUndoRedoState(state); }

    IVYNRecordPtr bill, element, item;
};

class RecordingCallback : public VYNRefBillItemGraphCalcCallback
{
public:
    void recalcQtyCode(const QString &code) override { recalculated.append(code); }
    void appendRefQtyCodes(const QString &code, QStringList &references) override
    {
        references += implicit.value(code);
        ++asked;
    }

    QStringList recalculated;
    QMap<QString, QStringList> implicit;
    int asked = 0;
};

} // namespace

TEST(EventInterceptor, OnlyTheOutermostEndRunsTheDeferredWork)
{
    CountingInterceptor nested;
    nested.beginIntercept();
    nested.beginIntercept();
    EXPECT_TRUE(nested.isInterceptState());
    nested.endIntercept();
    EXPECT_EQ(nested.calls, 0);
    nested.endIntercept();
    EXPECT_EQ(nested.calls, 1);
    EXPECT_FALSE(nested.isInterceptState());

    // Ends without a begin never go below zero and run the work each time.
    CountingInterceptor loose;
    loose.endIntercept();
    loose.endIntercept();
    EXPECT_EQ(loose.calls, 2);
    EXPECT_FALSE(loose.isInterceptState());
    loose.beginIntercept();
    EXPECT_TRUE(loose.isInterceptState());
}

TEST_F(ExpandCacheTest, AmountValuesAreComputedOnceAndDroppedWithTheirSources)
{
    const IVYNRecordPtr amount = column(1);
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr special = column(6, QString(), table("BillElement")->findByID(1));
    const IVYNRecordPtr otherBill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
    const IVYNRecordPtr foreign = column(1, QString(), otherBill);
    const IVYNRecordPtr other = addRow("BillItem", {{"ItemType", 1}, {"BillElementID", element->id()}});
    const IVYNRecordPtr amountDetail = detail(amount, item);
    VYNAmountExpandColDetailData cache(m_model.get(), 1);
    int computed = 0;
    const auto value = [&](double number) {
        return [&computed, number] {
            ++computed;
            return number;
        };
    };
    EXPECT_EQ(cache.getValue(1, amount->id(), item->id(), value(5)), 5.0);
    EXPECT_EQ(cache.getValue(1, amount->id(), item->id(), value(7)), 5.0);
    EXPECT_EQ(computed, 1);
    // Another kind of value starts afresh and keeps only the new entry.
    cache.getValue(1, quantity->id(), item->id(), value(1));
    EXPECT_EQ(cache.getValue(0, amount->id(), item->id(), value(6)), 6.0);
    EXPECT_FALSE(cache.hasValue(quantity->id(), item->id()));

    const auto fill = [&] {
        for (const IVYNRecordPtr &col : {amount, quantity, special, foreign})
            for (const IVYNRecordPtr &row : {item, other})
                cache.getValue(0, col->id(), row->id(), value(1));
    };
    fill();
    // Any field of a detail drops exactly that value.
    amountDetail->setAsDouble("Value", 3);
    EXPECT_FALSE(cache.hasValue(amount->id(), item->id()));
    EXPECT_TRUE(cache.hasValue(amount->id(), other->id()));
    EXPECT_TRUE(cache.hasValue(quantity->id(), item->id()));

    // A formula change drops the bill's ordinary columns, not the special ones nor other bills'.
    fill();
    quantity->setAsString("Formula", "[Qty]*2");
    EXPECT_FALSE(cache.hasValue(amount->id(), other->id()));
    EXPECT_FALSE(cache.hasValue(quantity->id(), item->id()));
    EXPECT_TRUE(cache.hasValue(special->id(), item->id()));
    EXPECT_TRUE(cache.hasValue(foreign->id(), item->id()));

    // A new column without formula drops nothing, except a rate column brought back by an undo.
    fill();
    column(3);
    EXPECT_TRUE(cache.hasValue(amount->id(), item->id()));
    setUndoState(Undo);
    column(2);
    setUndoState(None);
    EXPECT_FALSE(cache.hasValue(amount->id(), item->id()));

    // Batched updates of bill items drop the item in every column, but only during undo and redo.
    fill();
    cache.doAfterUpdateFieldEvent_Batch(item, {QStringLiteral("Qty")});
    EXPECT_TRUE(cache.hasValue(amount->id(), item->id()));
    setUndoState(Redo);
    cache.doAfterUpdateFieldEvent_Batch(item, {QStringLiteral("Qty")});
    setUndoState(None);
    EXPECT_FALSE(cache.hasValue(amount->id(), item->id()));
    EXPECT_FALSE(cache.hasValue(foreign->id(), item->id()));
    EXPECT_TRUE(cache.hasValue(amount->id(), other->id()));
}

TEST_F(ExpandCacheTest, DetailsAreFoundByColumnAndItemAndFollowTheirKeys)
{
    column(3);
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr rate = column(2);
    ASSERT_NE(quantity->id(), item->id());
    const IVYNRecordPtr before = detail(quantity, item);
    VYNExpandColDetailData cache(m_model.get(), nullptr);
    EXPECT_EQ(cache.getExpandColDetail(item->id(), quantity->id()), before);
    EXPECT_FALSE(cache.getExpandColDetail(quantity->id(), item->id()));

    const IVYNRecordPtr rateDetail = detail(rate, item, "BERateExpandColumnDetail");
    EXPECT_EQ(cache.getExpandColDetail(item->id(), rate->id()), rateDetail);
    const IVYNRecordPtr summary = addRow("BillItemSummary", {{"ItemType", 104}, {"BillElementID", element->id()}});
    const IVYNRecordPtr summaryDetail =
        addRow("BSExpandColumnDetail", {{"BillSummaryItemID", summary->id()}, {"ExpandColumnID", rate->id()}});
    EXPECT_EQ(cache.getExpandColDetail(summary->id(), rate->id()), summaryDetail);

    const IVYNRecordPtr other = addRow("BillItem", {{"ItemType", 1}, {"BillElementID", element->id()}});
    before->setAsInteger("BillItemID", other->id());
    EXPECT_FALSE(cache.getExpandColDetail(item->id(), quantity->id()));
    EXPECT_EQ(cache.getExpandColDetail(other->id(), quantity->id()), before);
    table("BEExpandColumnDetail")->removeRecord(before);
    EXPECT_FALSE(cache.getExpandColDetail(other->id(), quantity->id()));
    cache.clear();
    EXPECT_FALSE(cache.getExpandColDetail(item->id(), rate->id()));
}

TEST_F(ExpandCacheTest, DetailsThatComeAndGoMakeTheirItemComputeAgain)
{
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr amount = column(1);
    const IVYNRecordPtr rate = column(2);
    VYNBillItemData flags(m_model.get(), nullptr);
    VYNExpandColDetailData cache(m_model.get(), &flags);
    cache.initGetExpandTypeFunction([&](int id) { return table("BEExpandColumn")->findByID(id)->asInteger("ItemType", true); });
    const auto fill = [&] {
        for (const char *name : {"Qty", "QtyExpr", "Rate", "RateExpr", "Amount"})
            item->setAsVariant(QString::fromLatin1(name), name[0] == 'Q' && name[3] == 'E' ? QVariant("4") : QVariant(4.0));
    };
    fill();
    const IVYNRecordPtr qtyDetail = detail(quantity, item);
    EXPECT_TRUE(item->isNull("Qty"));
    EXPECT_TRUE(item->isNull("QtyExpr"));
    EXPECT_TRUE(item->isNull("Amount"));
    EXPECT_FALSE(item->isNull("Rate"));

    // Deleting during a batch of expand-column writes leaves the amount alone.
    fill();
    qApp->setProperty("BatchExpandColumn", true);
    table("BEExpandColumnDetail")->removeRecord(qtyDetail);
    qApp->setProperty("BatchExpandColumn", QVariant());
    EXPECT_TRUE(item->isNull("Qty"));
    EXPECT_FALSE(item->isNull("Amount"));

    // Amount details notify nothing on insert, and on delete only when they carried the amount.
    fill();
    const IVYNRecordPtr amountDetail = detail(amount, item);
    amountDetail->setAsInteger("RateType", 1);
    table("BEExpandColumnDetail")->removeRecord(amountDetail);
    EXPECT_FALSE(item->isNull("Amount"));
    const IVYNRecordPtr lumpDetail = detail(amount, item);
    lumpDetail->setAsInteger("RateType", 2);
    table("BEExpandColumnDetail")->removeRecord(lumpDetail);
    EXPECT_TRUE(item->isNull("Amount"));

    // A provisional item keeps its rate when a rate detail arrives; others do not.
    fill();
    item->setAsInteger("RateType", 6);
    detail(rate, item, "BERateExpandColumnDetail");
    EXPECT_FALSE(item->isNull("Rate"));
    item->setAsInteger("RateType", 0);
    detail(rate, item, "BERateExpandColumnDetail");
    EXPECT_TRUE(item->isNull("Rate"));

    // A field switched off for the item is left to its owner.
    fill();
    flags.disableCalc(item, QStringLiteral("Qty"));
    detail(quantity, item);
    EXPECT_FALSE(item->isNull("Qty"));
    flags.enableCalc(item, QStringLiteral("Qty"));

    // Undo and redo bring the item's values back themselves.
    fill();
    setUndoState(Undo);
    detail(quantity, item);
    setUndoState(None);
    EXPECT_FALSE(item->isNull("Qty"));
}

TEST_F(ExpandCacheTest, AnInterceptionResetsEachFieldOnceInTheOrderOfItsLastNote)
{
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr rate = column(2);
    const IVYNRecordPtr other = addRow("BillItem", {{"ItemType", 1}, {"RateType", 0}, {"BillElementID", element->id()}});
    VYNExpandColDetailData cache(m_model.get(), nullptr);
    cache.initGetExpandTypeFunction([&](int id) { return table("BEExpandColumn")->findByID(id)->asInteger("ItemType", true); });
    item->setAsDouble("Qty", 3);
    other->setAsDouble("Rate", 2);
    cache.beginIntercept();
    detail(quantity, item);
    detail(rate, other, "BERateExpandColumnDetail");
    detail(quantity, item);
    const auto pending = cache.pendingResets();
    ASSERT_EQ(pending.size(), 5);
    EXPECT_EQ(pending.at(0).first, other);
    EXPECT_EQ(pending.at(0).second, QStringLiteral("Rate"));
    EXPECT_EQ(pending.at(2).first, item);
    EXPECT_EQ(pending.at(2).second, QStringLiteral("QtyExpr"));
    EXPECT_FALSE(item->isNull("Qty"));
    cache.endIntercept();
    EXPECT_TRUE(item->isNull("Qty"));
    EXPECT_TRUE(other->isNull("Rate"));
    EXPECT_TRUE(cache.pendingResets().isEmpty());
}

TEST_F(ExpandCacheTest, FormulaDetailsAreResetButTypedOnesStay)
{
    const IVYNRecordPtr formula = column(0, "[Qty]*2");
    const IVYNRecordPtr plain = column(0);
    const IVYNRecordPtr typed = detail(plain, item);
    typed->setAsDouble("Value", 5);
    VYNExpandColDetailData cache(m_model.get(), nullptr);
    // Moving into a formula column resets the value, unless the detail was typed as an expression.
    typed->setAsInteger("ExpandColumnID", formula->id());
    EXPECT_TRUE(typed->isNull("Value"));
    const IVYNRecordPtr expression = detail(plain, item);
    expression->setAsDouble("Value", 5);
    expression->setAsInteger("RateType", 1);
    expression->setAsInteger("ExpandColumnID", formula->id());
    EXPECT_FALSE(expression->isNull("Value"));

    // Without a type function every formula detail of the item is reset.
    expression->setAsInteger("RateType", 0);
    expression->setAsDouble("Value", 6);
    cache.reCalcDetailValue(item);
    EXPECT_TRUE(expression->isNull("Value"));
}

TEST_F(ExpandCacheTest, UnpricedResultsAreDroppedWithThePagesThatCollectThem)
{
    const IVYNRecordPtr tender = addRow("ETender", {{"ItemType", 0}});
    IVYNRecordList elements;
    IVYNRecordList pages;
    for (int i = 0; i < 3; ++i) {
        elements.append(addRow("BillElement", {{"ItemPID", element->id()}, {"ItemType", 3}}));
        pages.append(addRow("ETenderPage", {{"ETenderID", tender->id()}, {"PageIndex", i + 1},
                                            {"VirtualPageIndex", -1}, {"BillElementID", elements.last()->id()}}));
    }
    // The page of element 2 collects the page of element 0.
    addRow("BillItemSummary", {{"ItemType", 104}, {"BillElementID", elements.at(2)->id()}, {"LinkPageID", pages.at(0)->id()}});
    VYNPDFPageData pageData(m_model.get());
    VYNBillItemEmptyPriceData cache(m_model.get(), &pageData);
    const auto fill = [&] {
        for (const IVYNRecordPtr &e : elements)
            cache.addCache(e->id(), -1)->setEmptyPrice(true);
    };
    fill();
    const std::shared_ptr<emptyPriceInfo> kept = cache.findCache(elements.at(1)->id(), -1);
    EXPECT_TRUE(kept->isEmptyPrice());
    EXPECT_TRUE(kept->isNull(emptyPriceInfo::EmptyPriceText));
    EXPECT_EQ(kept->getEmptyPriceText(), QString());

    cache.removeCache();
    EXPECT_TRUE(cache.findCache(elements.at(0)->id(), -1));
    addRow("BillItem", {{"ItemType", 1}, {"BillElementID", elements.at(0)->id()}});
    cache.removeCache();
    EXPECT_FALSE(cache.findCache(elements.at(0)->id(), -1));
    EXPECT_FALSE(cache.findCache(elements.at(2)->id(), -1));
    EXPECT_EQ(cache.findCache(elements.at(1)->id(), -1), kept);
    EXPECT_TRUE(cache.changedBillElements().isEmpty());

    // Amount units name their bill.
    addRow("BillAmountUnits", {{"BillID", bill->id()}});
    EXPECT_EQ(cache.changedBillElements(), QSet<int>{bill->id()});

    // A new entry replaces the old one, which stays whole for its holder.
    const std::shared_ptr<emptyPriceInfo> fresh = cache.addCache(elements.at(1)->id(), -1);
    EXPECT_TRUE(fresh->isNull(emptyPriceInfo::EmptyPrice));
    EXPECT_TRUE(kept->isEmptyPrice());

    // A page under a page counts as 4, one further down as 3 again.
    const IVYNRecordPtr sub = addRow("BillElement", {{"ItemPID", elements.at(0)->id()}, {"ItemType", 3}});
    const IVYNRecordPtr subSub = addRow("BillElement", {{"ItemPID", sub->id()}, {"ItemType", 3}});
    EXPECT_EQ(cache.itemType(sub), 4);
    EXPECT_EQ(cache.itemType(subSub), 3);
    EXPECT_EQ(cache.itemType(IVYNRecordPtr()), -1);
}

TEST(RefBillItemGraph, ChecksReferencesWithoutChangingThem)
{
    VYNRefBillItemGraph graph;
    RecordingCallback callback;
    graph.setCalcCallback(&callback);
    graph.cascadeComputeEnable(true);
    EXPECT_TRUE(graph.canSetEdge(QStringLiteral("A"), QStringList{QStringLiteral("A")}));
    EXPECT_EQ(graph.count(), 0);

    graph.setEdge(QStringLiteral("B"), QStringList{QStringLiteral("A")});
    EXPECT_FALSE(graph.canSetEdge(QStringLiteral("A"), QStringList{QStringLiteral("B")}));
    graph.setEdge(QStringLiteral("A"), QStringList{QStringLiteral("C")});
    EXPECT_FALSE(graph.canSetEdge(QStringLiteral("A"), QStringList{QStringLiteral("A")}));
    // The check leaves A's references as they were.
    EXPECT_TRUE(graph.contains(QStringLiteral("C")));
    EXPECT_EQ(graph.value(QStringLiteral("A"))->outgoing.size(), 1);
    EXPECT_EQ((*graph.value(QStringLiteral("A"))->outgoing.begin())->to->name, QStringLiteral("C"));
    EXPECT_TRUE(graph.canSetEdge(QStringLiteral("A"), QStringList{QStringLiteral("D")}));
    EXPECT_TRUE(graph.contains(QStringLiteral("D")));

    // A code unknown to the graph with no references makes nothing and asks nothing.
    const int asked = callback.asked;
    graph.setEdge(QStringLiteral("E"), QStringList());
    EXPECT_FALSE(graph.contains(QStringLiteral("E")));
    EXPECT_EQ(callback.asked, asked);
    graph.setEdge(QStringLiteral("F"), QStringList{QStringLiteral("C"), QStringLiteral("C")});
    EXPECT_EQ((*graph.value(QStringLiteral("F"))->outgoing.begin())->count, 2);
    // An empty list gives the owner's implicit references.
    callback.implicit.insert(QStringLiteral("F"), QStringList{QStringLiteral("A")});
    graph.setEdge(QStringLiteral("F"), QStringList());
    EXPECT_EQ((*graph.value(QStringLiteral("F"))->outgoing.begin())->to->name, QStringLiteral("A"));
}

TEST(RefBillItemGraph, DependentsAreWorkedOutOnceAfterWhatTheyUse)
{
    // D refers to B and C, both refer to A; E refers to D and A.
    VYNRefBillItemGraph graph;
    RecordingCallback callback;
    graph.setCalcCallback(&callback);
    graph.setEdge(QStringLiteral("B"), QStringList{QStringLiteral("A")});
    graph.setEdge(QStringLiteral("C"), QStringList{QStringLiteral("A")});
    graph.setEdge(QStringLiteral("D"), QStringList{QStringLiteral("B"), QStringLiteral("C")});
    graph.setEdge(QStringLiteral("E"), QStringList{QStringLiteral("D"), QStringLiteral("A")});
    graph.cascadeCompute(QStringLiteral("A"));
    EXPECT_TRUE(callback.recalculated.isEmpty());
    graph.cascadeComputeEnable(true);

    const auto checkOrder = [&](const QStringList &expected) {
        EXPECT_EQ(callback.recalculated.size(), expected.size()) << callback.recalculated.join(',').toStdString();
        for (const QString &code : expected)
            EXPECT_EQ(callback.recalculated.count(code), 1) << code.toStdString();
        const auto at = [&](const char *code) { return callback.recalculated.indexOf(QLatin1String(code)); };
        EXPECT_LT(at("B"), at("D"));
        EXPECT_LT(at("C"), at("D"));
        EXPECT_LT(at("D"), at("E"));
    };
    graph.cascadeCompute(QStringLiteral("A"));
    checkOrder({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    EXPECT_TRUE(graph.isCascadeComputeEnabled());

    // Deferred: the changed codes are queued once and worked out at the outermost end.
    callback.recalculated.clear();
    graph.beginIntercept();
    graph.beginIntercept();
    graph.cascadeCompute(QStringLiteral("A"));
    graph.cascadeCompute(QStringLiteral("A"));
    graph.cascadeCompute(QStringLiteral("B"));
    EXPECT_EQ(graph.deferredCodes(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    graph.endIntercept();
    EXPECT_TRUE(callback.recalculated.isEmpty());
    graph.endIntercept();
    checkOrder({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    EXPECT_TRUE(graph.deferredCodes().isEmpty());

    // References stored in a loop still end, each dependent once.
    callback.recalculated.clear();
    graph.setEdge(QStringLiteral("A"), QStringList{QStringLiteral("E")});
    graph.cascadeCompute(QStringLiteral("A"));
    EXPECT_EQ(callback.recalculated.size(), 4);
    EXPECT_FALSE(callback.recalculated.contains(QStringLiteral("A")));
}

TEST(RefBillItemGraph, CodesOfPairsAreGeneratedOrTakenAsTheGraphKnowsThem)
{
    VYNRefBillItemGraph graph;
    RecordingCallback callback;
    graph.setCalcCallback(&callback);
    EXPECT_EQ(graph.getQtyCode(5, -1), QStringLiteral("Q5"));
    EXPECT_EQ(graph.getQtyCode(100, 7), QStringLiteral("Q1eI7"));
    graph.setEdge(QStringLiteral("Q1eI7"), QStringList{QStringLiteral("Q5")});
    EXPECT_EQ(graph.getQtyCode(100, 7), QStringLiteral("Q1eI7"));
}

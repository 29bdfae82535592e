#include "projectmodel.h"

#include "IVYNTableObserver.h"
#include "VYNBillItemPricingItemEventHandler.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"

#include <QCoreApplication>

using dbeventtest::ProjectModel;
using Factory = VYNDBEventHandlerFactory;

namespace {

class Recorder : public IVYNTableObserver
{
public:
    QStringList events;
    void doAfterInsertRecordEvent(const IVYNRecordPtr &record) override
    {
        events.append(QStringLiteral("insert ") + record->table()->getTableName());
    }
    void doAfterDeleteRecordEvent(const IVYNRecordPtr &record) override
    {
        events.append(QStringLiteral("delete ") + record->table()->getTableName());
    }
    void doBeforeUpdateFieldEvent(const IVYNRecordPtr &record, const QString &field, QVariant, bool &) override
    {
        events.append(QStringLiteral("before ") + record->table()->getTableName() + QLatin1Char('.') + field);
    }
    void doAfterUpdateFieldEvent(const IVYNRecordPtr &record, const QString &field) override
    {
        events.append(QStringLiteral("after ") + record->table()->getTableName() + QLatin1Char('.') + field);
    }
};

} // namespace

using EventHandlerFactory = ProjectModel;

TEST_F(EventHandlerFactory, GivesNullOutsideTheCatalogue)
{
    Recorder recorder;
    struct Case
    {
        int group;
        int type;
    };
    const Case cases[] = {{1, 9}, {6, 1}, {6, 49}, {0, 1}, {9, 8}, {2, 5}, {8, 42}};
    for (const Case &c : cases) {
        std::unique_ptr<VYNDBEventHandler> handler(
            Factory::createEventHandler(m_model.get(), &recorder, Factory::VYNDBEventHandlerGroup(c.group),
                                        Factory::VYNDBEventHandlerType(c.type)));
        EXPECT_FALSE(handler) << c.group << "/" << c.type;
    }
    // Every type of a group is built by that group, whatever the tables it names.
    for (int type = 1; type <= 49; ++type) {
        const int group = type <= 5 ? 1 : type <= 8 ? 2 : type <= 20 ? 3 : type <= 29 ? 4 : type <= 39 ? 5 : type <= 42 ? 7 : 8;
        std::unique_ptr<VYNDBEventHandler> handler(Factory::createEventHandler(
            m_model.get(), &recorder, Factory::VYNDBEventHandlerGroup(group), Factory::VYNDBEventHandlerType(type)));
        EXPECT_TRUE(handler) << type;
    }
}

TEST_F(EventHandlerFactory, HandlersHearTheirTablesAndMasks)
{
    Recorder recorder;
    std::unique_ptr<VYNDBEventHandler> cache(
        Factory::createEventHandler(m_model.get(), &recorder, Factory::Cache, Factory::PDFPageData));
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetHandlerType(), AlwaysHandler);
    const IVYNRecordPtr row = addRow("BillItemSummary", {{"ItemType", 104}});
    row->setAsInteger("ItemType", 105);
    table("BillItemSummary")->removeRecord(row);
    addRow("BEExpandColumn", {{"ItemType", 0}});
    EXPECT_EQ(recorder.events, (QStringList{"insert BillItemSummary", "before BillItemSummary.ItemType",
                                            "after BillItemSummary.ItemType", "delete BillItemSummary"}));

    std::unique_ptr<VYNDBEventHandler> element(
        Factory::createEventHandler(m_model.get(), &recorder, Factory::BillElement, Factory::BillElementFrame));
    EXPECT_EQ(element->GetHandlerType(), NormalHandler);
}

TEST_F(EventHandlerFactory, PricingItemChangesClearTheSORCodeOfTheirBillItem)
{
    Recorder recorder;
    std::unique_ptr<VYNDBEventHandler> handler(
        Factory::createEventHandler(m_model.get(), &recorder, Factory::BillItem, Factory::BillItemPricingItem));
    ASSERT_TRUE(dynamic_cast<VYNBillItemPricingItemEventHandler *>(handler.get()));
    const IVYNRecordPtr itemA = addRow("BillItem", {{"ItemType", 1}, {"SORCode", "A1"}});
    const IVYNRecordPtr itemB = addRow("BillItem", {{"ItemType", 1}, {"SORCode", "B1"}});
    const IVYNRecordPtr itemC = addRow("BillItem", {{"ItemType", 1}, {"SORCode", "C1"}});

    // A pricing item of type 0 (or none) clears its own bill item's code.
    addRow("PricingItem", {{"BillItemID", itemA->id()}});
    EXPECT_TRUE(itemA->isNull("SORCode"));

    // A build-up line that refers to another item clears the code of its parent's bill item.
    const IVYNRecordPtr parent = addRow("PricingItem", {{"ItemType", 0}, {"BillItemID", itemB->id()}});
    itemB->setAsString("SORCode", "B1");
    const IVYNRecordPtr referred = addRow("PricingItem", {{"ItemType", 2}, {"Code", "R1"}});
    const IVYNRecordPtr line = addRow("PricingItem", {{"ItemType", 2}, {"ItemPID", parent->id()}, {"RefPricingItemID", referred->id()}});
    EXPECT_TRUE(itemB->isNull("SORCode"));
    itemB->setAsString("SORCode", "B2");
    const IVYNRecordPtr plain = addRow("PricingItem", {{"ItemType", 2}, {"ItemPID", parent->id()}});
    EXPECT_EQ(itemB->asString("SORCode"), "B2");

    // Renaming the referred item clears the code, except while rates are imported in a batch.
    referred->setAsString("Description", "other field");
    EXPECT_EQ(itemB->asString("SORCode"), "B2");
    qApp->setProperty("BatchImportFromRL", true);
    referred->setAsString("Code", "R2");
    qApp->setProperty("BatchImportFromRL", false);
    EXPECT_EQ(itemB->asString("SORCode"), "B2");
    referred->setAsString("Code", "R3");
    EXPECT_TRUE(itemB->isNull("SORCode"));
    EXPECT_EQ(itemC->asString("SORCode"), "C1");
    // None of these events reaches the observer.
    EXPECT_TRUE(recorder.events.isEmpty());
    Q_UNUSED(line)
    Q_UNUSED(plain)
}

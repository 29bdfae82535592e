#include "billelementfixture.h"

#include "IVYNBillItemColumnOrderDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNCommandLinePreambleFlag.h"
#include "VYNDBEventHandler.h"

#include <QCoreApplication>

using delegatetest::BillElementFixture;
using delegatetest::idsOf;

namespace {

// Notes what the delegate shows while bill elements are being deleted.
class DeletionWatcher : public IVYNTableObserver
{
public:
    explicit DeletionWatcher(IVYNBillElementDelegate *elements)
        : m_elements(elements)
    {
    }
    void doBeforeDeleteRecordEvent(const IVYNRecordPtr &, bool &, const QList<IVYNRecordPtr> &) override
    {
        seen.append(*m_elements->deletingElementIds());
        switches.append(qApp->property("DeleteBillItemRecord").toBool());
    }

    QList<QSet<int>> seen;
    QList<bool> switches;

private:
    IVYNBillElementDelegate *m_elements;
};

} // namespace

using BillElementTree = BillElementFixture;

TEST_F(BillElementTree, OneObjectAnswersBothInterfacesAndFollowsTheProjectName)
{
    EXPECT_EQ(dynamic_cast<void *>(m_elements), dynamic_cast<void *>(m_tender));
    EXPECT_EQ(m_delegates->billElementDelegate(), m_elements);
    m_elements->setProjectName(QStringLiteral("Harbour Tower"));
    EXPECT_EQ(m_root->asString("Description"), "Harbour Tower");
    EXPECT_TRUE(m_elements->getFSSections(false).isEmpty());

    // Without a root row the name is still written and nothing fails.
    ASSERT_TRUE(table("BillElement")->removeRecord(m_root));
    m_elements->setProjectName(QStringLiteral("Renamed"));
    EXPECT_EQ(m_delegates->projectInfoRecord()->asString("ProjectName"), "Renamed");
    EXPECT_FALSE(m_elements->insertBillElement(1, 1, -1, -1));
}

TEST_F(BillElementTree, InsertsBillsElementsAndPagesWithTheirRows)
{
    const IVYNRecordPtr first = m_elements->insertBillElement(1, 1, -1, -1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->asInteger("ItemPID", true), m_root->id());
    EXPECT_EQ(first->asInteger("ProjectID", true), m_root->asInteger("ProjectID", true));
    EXPECT_EQ(first->asInteger("ItemFrom", false), 0);
    EXPECT_EQ(first->asString("Description"), QString::fromUtf8("章"));
    const IVYNRecordList units = rows("BillAmountUnits");
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units.first()->asInteger("BillID", true), first->id());
    EXPECT_EQ(units.first()->asString("UnitsExpr"), "1");
    EXPECT_FALSE(units.first()->asBool("Used"));
    EXPECT_TRUE(units.first()->isNull("BEExpandColumnID"));

    const IVYNRecordPtr element = m_elements->insertBillElement(2, 2, first->id(), -1);
    EXPECT_EQ(element->asString("Description"), QString::fromUtf8("节"));
    EXPECT_EQ(element->asInteger("ItemKind", true), 2);
    const IVYNRecordPtr page = m_elements->insertBillElement(1, 3, element->id(), -1);
    EXPECT_TRUE(page->asString("Description").isEmpty());
    EXPECT_EQ(page->asInteger("ItemPID", true), element->id());

    // A bill inserted at row 1 stands there, ahead of the first bill's element.
    const IVYNRecordPtr second = m_elements->insertBillElement(1, 1, -1, 1);
    EXPECT_EQ(second->recno(), 1);
    EXPECT_EQ(m_elements->getTopBills(), (IVYNRecordList{second, first}));
    EXPECT_EQ(count("BillAmountUnits"), 2);
    EXPECT_EQ(count("BillItemColumnOrderUser"), 0);

    // With the column sort switch on, a new bill gets the default column order.
    qApp->setProperty("CoulumnSortSwitch", true);
    const IVYNRecordPtr third = m_elements->insertBillElement(1, 1, -1, -1);
    qApp->setProperty("CoulumnSortSwitch", false);
    const QStringList names = m_elements->columnOrderDelegate()->columnNames(third->id());
    EXPECT_EQ(names.size(), 30);
    EXPECT_EQ(names.first(), "PrintToReport");
    EXPECT_EQ(names.at(1), "ItemType");
    EXPECT_EQ(names.last(), "Remark");
}

TEST_F(BillElementTree, TypesKindsAndFlags)
{
    const IVYNRecordPtr b = bill(3);
    const IVYNRecordPtr e = make(1, 2, b);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr sub = page(p);
    const IVYNRecordPtr subSub = page(sub);
    EXPECT_EQ(m_elements->getItemType(p), 3);
    EXPECT_EQ(m_elements->getItemType(sub->id()), 4);
    EXPECT_EQ(m_elements->getItemType(subSub), 3);
    EXPECT_EQ(m_elements->getItemType(IVYNRecordPtr()), -1);
    EXPECT_EQ(m_elements->getItemType(12345), -1);

    // The element's own kind answers isPreliminaries; isProvisionalSums asks the bill.
    EXPECT_FALSE(m_elements->isPreliminaries(e));
    EXPECT_TRUE(m_elements->isProvisionalSums(subSub));
    EXPECT_FALSE(m_elements->isProvisionalSums(m_root));
    EXPECT_EQ(m_elements->getItemKind(e->id()), 1);

    struct Case
    {
        int flags;
        bool add;
        int bits;
        int expected;
    };
    const Case cases[] = {{1, true, 3, 1}, {0, true, 3, 3}, {1, false, 3, 0}, {4, false, 3, 4}, {6, false, 2, 4}};
    for (const Case &c : cases) {
        b->setAsInteger("ItemTypeEx", c.flags);
        if (c.add)
            m_elements->addItemTypeEx(b, c.bits);
        else
            m_elements->removeItemTypeEx(b->id(), c.bits);
        EXPECT_EQ(b->asInteger("ItemTypeEx", true), c.expected) << c.flags << (c.add ? "+" : "-") << c.bits;
    }

    b->setAsInteger("ItemTypeEx", 0);
    m_elements->setPreambleBill(e, true);
    EXPECT_EQ(e->asInteger("ItemTypeEx", true), 0);
    m_elements->setPreambleBill(b->id(), true);
    EXPECT_TRUE(m_elements->isPreambleBill(b));
    EXPECT_TRUE(m_elements->hasItemTypeEx(b->id(), 1));
    m_elements->setPreambleBill(b, false);
    EXPECT_FALSE(m_elements->isPreambleBill(b->id()));
}

TEST_F(BillElementTree, WalksTheTreeInItsOrders)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e1 = element(b);
    const IVYNRecordPtr e2 = element(b);
    const IVYNRecordPtr p1 = page(e1);
    const IVYNRecordPtr p2 = page(e1);
    const IVYNRecordPtr s1 = page(p1);

    EXPECT_EQ(idsOf(m_elements->getDescendants(b)), idsOf({e1, p1, s1, p2, e2}));
    EXPECT_EQ(idsOf(m_elements->getDescendantsById(b->id())), idsOf({e1, e2, p1, p2, s1}));
    EXPECT_EQ(idsOf(m_elements->getDescendantBillsAndElements(b)), idsOf({e1, e2}));
    EXPECT_EQ(idsOf(m_elements->getDescendantsWithoutSubPages(b)), idsOf({e1, p1, p2, e2}));
    EXPECT_EQ(idsOf(m_elements->getDescendantPages(b)), idsOf({p1, p2}));
    EXPECT_EQ(m_elements->getLastDescendant(b->id()), s1);
    EXPECT_FALSE(m_elements->getLastDescendant(e2->id()));
    EXPECT_EQ(m_elements->getChildElements(e1), (IVYNRecordList{p1, p2}));
    EXPECT_EQ(m_elements->getElementsOfBill(b), (IVYNRecordList{e1, e2}));
    EXPECT_EQ(m_elements->filterByItemType({b, p1, s1, e2}, 4), IVYNRecordList{s1});

    EXPECT_FALSE(m_elements->getAncestorOfType(e1, 3));
    EXPECT_EQ(m_elements->getAncestorOfType(e1, 1), b);
    EXPECT_EQ(m_elements->getAncestorOfType(s1, 3), p1);
    EXPECT_EQ(m_elements->getAncestorOfType(s1, 0), m_root);
    EXPECT_EQ(m_elements->getElementIdOf(b), -1);
    EXPECT_EQ(m_elements->getElementIdOf(s1), e1->id());
    EXPECT_EQ(m_elements->getElementIdById(b->id()), b->id());
    EXPECT_EQ(m_elements->getElementIdById(s1->id()), e1->id());
    EXPECT_EQ(m_elements->getTopPageId(p2->id()), p2->id());
    EXPECT_EQ(m_elements->getTopPageId(s1->id()), p1->id());
    EXPECT_EQ(m_elements->getParentElementId(m_root->id()), -1);
    EXPECT_EQ(m_elements->getBillIdById(s1->id()), b->id());
    EXPECT_EQ(m_elements->getBillId(m_root), -1);
    EXPECT_TRUE(m_elements->hasChildElements(p1->id()));
    EXPECT_FALSE(m_elements->hasChildElements(p2->id()));
    EXPECT_FALSE(m_elements->getHeadBillItem(m_root));
    EXPECT_EQ(m_elements->getBillHeadBillItem(s1), m_elements->getHeadBillItem(b));
    EXPECT_EQ(m_elements->isFirstElement(e1->id()), true);
    EXPECT_EQ(m_elements->isFirstElement(e2->id()), false);

    // An element that is second after a page is not the first element.
    const IVYNRecordPtr b2 = bill();
    page(b2);
    const IVYNRecordPtr late = element(b2);
    EXPECT_FALSE(m_elements->isFirstElement(late->id()));

    EXPECT_EQ(m_elements->getTopMostElements({e1, p1, s1, e2}), (IVYNRecordList{e1, e2}));
    EXPECT_EQ(m_elements->getTopMostElementIds({p2->id(), s1->id(), p1->id()}), (QList<int>{p2->id(), p1->id()}));
    QList<int> bills, elements, pages;
    EXPECT_TRUE(m_elements->getBillAndElementIds(bills, elements));
    EXPECT_EQ(bills, (QList<int>{b->id(), b2->id()}));
    bills.clear();
    elements.clear();
    m_elements->getBillElementAndPageIds(bills, elements, pages);
    EXPECT_EQ(pages.size(), 4);

    const IVYNRecordPtr onP1 = addRow("BillItem", {{"BillElementID", p1->id()}, {"ItemType", 1}});
    const IVYNRecordPtr onP2 = addRow("BillItem", {{"BillElementID", p2->id()}, {"ItemType", 1}});
    const IVYNRecordPtr onS1 = addRow("BillItem", {{"BillElementID", s1->id()}, {"ItemType", 1}});
    EXPECT_EQ(m_elements->getElementIdsOfBillItems({onP1, onP2, onS1}), QList<int>{e1->id()});
    EXPECT_EQ(m_elements->getTopPageIdsOfBillItems({onS1, onP1, onP2}), (QList<int>{p1->id(), p2->id()}));

    m_delegates->projectInfoRecord()->setAsString("ProjectGuid", "{guid}");
    EXPECT_EQ(m_elements->getProjectRootElement("{guid}"), m_root);
    EXPECT_EQ(m_elements->getRootElement(), m_root);
}

TEST_F(BillElementTree, ConvertsPageStates)
{
    struct Case
    {
        int state;
        bool enter;
        bool second;
        int expected;
    };
    const Case cases[] = {{2, true, false, 1}, {0, true, true, 2},  {4, true, false, 3}, {5, true, true, 4},
                          {1, false, true, 0}, {4, false, false, 5}, {5, false, true, 5}, {7, true, true, 7},
                          {0, false, false, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(m_elements->convertPageState(c.state, c.enter, c.second), c.expected)
            << c.state << c.enter << c.second;
}

TEST_F(BillElementTree, BillItemsOfAnElement)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr other = bill();
    // Head rows of bills and elements do not count.
    EXPECT_FALSE(m_elements->hasBillItems(b->id()));
    EXPECT_FALSE(m_elements->hasBillItems(e->id()));
    EXPECT_TRUE(m_elements->hasBillItems(p->id()));

    EXPECT_FALSE(m_elements->hasProvisionalPriceItems(b));
    addRow("BillItem", {{"BillElementID", p->id()}, {"ItemType", 1}, {"RateType", 6}});
    EXPECT_TRUE(m_elements->hasBillItems(e->id()) == false);
    EXPECT_TRUE(m_elements->hasProvisionalPriceItems(p->id()));
    EXPECT_TRUE(m_elements->hasProvisionalPriceItems(e));
    EXPECT_TRUE(m_elements->hasProvisionalPriceItems(b));
    EXPECT_FALSE(m_elements->hasProvisionalPriceItems(other));
    EXPECT_TRUE(m_elements->hasProvisionalPriceItems(IVYNRecordList{other, b}));
}

TEST_F(BillElementTree, RemovalShowsTheGoingElementsAndRestoresTheSwitch)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr kept = bill();
    DeletionWatcher watcher(m_elements);
    VYNDBEventHandler handler(m_model.get(), &watcher, BeforeDelete, AlwaysHandler, {QStringLiteral("BillElement")});

    EXPECT_TRUE(m_elements->deletingElementIds()->isEmpty());
    qApp->setProperty("DeleteBillItemRecord", true);
    m_elements->removeBillElements({e, p});
    EXPECT_TRUE(qApp->property("DeleteBillItemRecord").toBool());
    qApp->setProperty("DeleteBillItemRecord", false);
    m_elements->removeBillElements({b});
    EXPECT_FALSE(qApp->property("DeleteBillItemRecord").toBool());

    ASSERT_FALSE(watcher.seen.isEmpty());
    EXPECT_EQ(watcher.seen.first(), (QSet<int>{e->id(), p->id()}));
    EXPECT_TRUE(watcher.switches.first());
    EXPECT_EQ(watcher.seen.last(), QSet<int>{b->id()});
    EXPECT_TRUE(watcher.switches.last());
    EXPECT_TRUE(m_elements->deletingElementIds()->isEmpty());
    EXPECT_FALSE(m_elements->getBillElementById(p->id()));
    EXPECT_FALSE(m_elements->getBillElementById(b->id()));
    EXPECT_EQ(m_elements->getTopBills(), IVYNRecordList{kept});
    // The head rows went with their elements.
    EXPECT_TRUE(rows("BillItem", VYNSqlCondition("BillElementID", e->id())).isEmpty());

    m_elements->removeBillElements({});
    EXPECT_FALSE(qApp->property("DeleteBillItemRecord").toBool());
}

TEST_F(BillElementTree, SubPagesTakeThePlaceOfTheirPage)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr s1 = page(p);
    const IVYNRecordPtr s2 = page(p);
    const IVYNRecordPtr s3 = page(p);
    const int pageRow = p->recno();

    m_elements->promoteSubPages(s1);
    m_elements->promoteSubPages(e);
    EXPECT_EQ(m_elements->getChildElements(p).size(), 3);

    m_elements->promoteSubPages(p);
    EXPECT_EQ(s1->asInteger("ItemPID", true), e->id());
    EXPECT_EQ(s1->recno(), pageRow);
    EXPECT_EQ(m_elements->getChildElements(s1), (IVYNRecordList{s2, s3}));
    EXPECT_TRUE(m_elements->getChildElements(p).isEmpty());
    EXPECT_EQ(m_elements->getItemType(s1), 3);
    EXPECT_EQ(m_elements->getItemType(s2), 4);
}

TEST(PreambleFlags, WithoutTheOptionsPreamblesCountAndAreNotMarked)
{
    EXPECT_TRUE(VYNCommandLinePreambleFlag::isActivated());
    EXPECT_FALSE(VYNCommandLinePreambleFlag::isMarkBill());
}

TEST_F(BillElementTree, TextsFromDataNeverChangeTheQueries)
{
    const IVYNRecordPtr b = bill();
    const QString quoted = QStringLiteral("O'Brien's \"house\" -- ; DROP TABLE BillElement");
    const IVYNRecordPtr column = m_elements->insertExpandColumn(b->id(), quoted, 0, false);
    EXPECT_EQ(m_elements->insertExpandColumn(b->id(), quoted, 0, false), column);
    const IVYNRecordPtr p = page(element(b));
    p->setAsString("Description", quoted);
    m_tender->addPage(m_tender->addETender(quoted, quoted, quoted, 1, 1, 0, 0)->id(), 1, 1, p->id(), -1);
    EXPECT_TRUE(m_tender->getPageByElementDescription(quoted));
    EXPECT_FALSE(m_tender->getPageByElementDescription(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(m_tender->getUniqueETenderName(quoted), quoted + "-1");
    EXPECT_TRUE(m_elements->getGridGroupDetailsByGroupId(m_elements->insertGridGroup(b->id(), 0, quoted)->id()).isEmpty());
    EXPECT_GT(count("BillElement"), 3);
}

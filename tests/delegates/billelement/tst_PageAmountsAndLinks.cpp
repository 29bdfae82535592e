#include "billelementfixture.h"

#include "VYNExpandColumnKey.h"

using delegatetest::BillElementFixture;

namespace {

using Amounts = QMap<VYNExpandColumnKey, double>;

class PageAmounts : public BillElementFixture
{
protected:
    void SetUp() override
    {
        BillElementFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pdf = m_tender->addETender("Tender", "t.pdf", "m", 50, 1, 0, 0);
        m_bill = bill();
        m_element = element(m_bill);
    }

    // A page element of the element with its e-tender page of the type and a schema
    // holding entities of the given types.
    IVYNRecordPtr tenderPage(int pageType, const QList<int> &entities, IVYNRecordPtr parent = IVYNRecordPtr(),
                             const IVYNRecordPtr &document = IVYNRecordPtr())
    {
        const IVYNRecordPtr tender = document ? document : m_pdf;
        const IVYNRecordPtr element = page(parent ? parent : m_element);
        const int index = ++m_pageIndex;
        const IVYNRecordPtr pdfPage = m_tender->addPage(tender->id(), index, pageType, element->id(), -1);
        const IVYNRecordPtr schema = m_tender->addPageSchema(tender->id(), index, -1);
        for (int type : entities)
            m_tender->addEntitySchema(schema->id(), type, QRectF(0, 0, 1, 1), QString(), 0);
        return pdfPage;
    }

    IVYNRecordPtr elementOf(const IVYNRecordPtr &pdfPage)
    {
        return m_elements->getBillElementById(pdfPage->asInteger("BillElementID", true));
    }

    void setElementAmount(const IVYNRecordPtr &pdfPage, double amount)
    {
        m_elements->getHeadBillItem(elementOf(pdfPage))->setAsDouble("Amount", amount);
    }

    // A line on the summary page of pdfPage.
    IVYNRecordPtr line(const IVYNRecordPtr &pdfPage, std::initializer_list<std::pair<const char *, QVariant>> values,
                       int type = 104)
    {
        const IVYNRecordPtr row = addRow("BillItemSummary", values);
        row->setAsInteger("BillElementID", pdfPage->asInteger("BillElementID", true));
        row->setAsInteger("ItemType", type);
        return row;
    }

    double amountOf(const IVYNRecordPtr &pdfPage) { return m_tender->getPageAmount(pdfPage, m_columns); }
    Amounts columnsOf(const IVYNRecordPtr &pdfPage) { return m_tender->getPageColumnAmounts(pdfPage, m_columns); }

    IVYNRecordPtr m_pdf;
    IVYNRecordPtr m_bill;
    IVYNRecordPtr m_element;
    IVYNETenderDelegate::VYNColumnsByBill m_columns;
    int m_pageIndex = 0;
};

double sum(const Amounts &amounts)
{
    double total = 0;
    for (double value : amounts)
        total += value;
    return total;
}

} // namespace

TEST_F(PageAmounts, BillPagesTakeTheAmountOfTheirElementUntilReset)
{
    const IVYNRecordPtr billPage = tenderPage(1, {5});
    setElementAmount(billPage, 120);
    EXPECT_DOUBLE_EQ(amountOf(billPage), 120);
    EXPECT_EQ(columnsOf(billPage), (Amounts{{VYNExpandColumnKey(0, IVYNRecordPtr()), 120}}));

    setElementAmount(billPage, 200);
    IVYNETenderDelegate::VYNColumnsByBill other{{m_bill->id(), IVYNRecordList{m_elements->insertExpandColumn(m_bill->id(), "t", 1, true)}}};
    EXPECT_DOUBLE_EQ(m_tender->getPageAmount(billPage, other), 120);
    m_tender->resetPageAmounts(false);
    EXPECT_DOUBLE_EQ(amountOf(billPage), 200);
    EXPECT_DOUBLE_EQ(m_tender->getPageAmount(IVYNRecordPtr(), m_columns), 0);
    EXPECT_TRUE(m_tender->getPageColumnAmounts(IVYNRecordPtr(), m_columns).isEmpty());
    EXPECT_DOUBLE_EQ(amountOf(tenderPage(0, {})), 0);
}

TEST_F(PageAmounts, SummaryPagesAddTheirLinesAndLinkedPages)
{
    const IVYNRecordPtr carried = tenderPage(1, {8});
    const IVYNRecordPtr notCarried = tenderPage(1, {});
    setElementAmount(carried, 100);
    setElementAmount(notCarried, 1000);
    const IVYNRecordPtr total1 = m_elements->insertExpandColumn(m_bill->id(), "House 1", 1, true);
    const IVYNRecordPtr total2 = m_elements->insertExpandColumn(m_bill->id(), "House 2", 1, true);
    const IVYNRecordPtr summary = tenderPage(2, {8});
    line(summary, {{"Amount", 30}});
    line(summary, {{"LinkPageID", carried->id()}});
    line(summary, {{"LinkPageID", notCarried->id()}});
    line(summary, {{"LinkPageID", summary->id()}});
    line(summary, {{"Amount", 99}}, 109);
    const IVYNRecordPtr split = line(summary, {});
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", split->id()}, {"ExpandColumnID", total1->id()}, {"Value", 7}});
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", split->id()}, {"ExpandColumnID", total2->id()}, {"Value", 11}});

    const Amounts columns = columnsOf(summary);
    EXPECT_EQ(columns.size(), 2);
    EXPECT_DOUBLE_EQ(columns.value(VYNExpandColumnKey(0, IVYNRecordPtr())), 30 + 100 + 7);
    EXPECT_DOUBLE_EQ(columns.value(VYNExpandColumnKey(1, IVYNRecordPtr())), 11);
    // The page amount is the sum of the column amounts: the split line counts in both.
    EXPECT_DOUBLE_EQ(amountOf(summary), sum(columns));
    EXPECT_DOUBLE_EQ(amountOf(summary), 148);
}

TEST_F(PageAmounts, TownHouseSummaryPages)
{
    const IVYNRecordPtr total1 = m_elements->insertExpandColumn(m_bill->id(), "House 1", 1, true);
    const IVYNRecordPtr total2 = m_elements->insertExpandColumn(m_bill->id(), "House 2", 1, true);
    const IVYNRecordPtr linked = tenderPage(2, {8});
    const IVYNRecordPtr houses = line(linked, {});
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", houses->id()}, {"ExpandColumnID", total1->id()}, {"Value", 10}});
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", houses->id()}, {"ExpandColumnID", total2->id()}, {"Value", 20}});

    const IVYNRecordPtr unit = tenderPage(7, {});
    line(unit, {{"PerUnit", 25}, {"TotalUnit", 4}});
    line(unit, {{"LinkPageID", linked->id()}, {"TotalUnit", 0}});
    line(unit, {{"LinkPageID", linked->id()}, {"TotalUnit", 3}, {"ExpandColumnID", total2->id()}});
    EXPECT_EQ(columnsOf(unit), (Amounts{{VYNExpandColumnKey(0, IVYNRecordPtr()), 100},
                                        {VYNExpandColumnKey(1, IVYNRecordPtr()), 60}}));
    EXPECT_DOUBLE_EQ(amountOf(unit), 160);
    line(unit, {{"LinkPageID", linked->id()}, {"TotalUnit", 2}});
    m_tender->resetPageAmounts(false);
    EXPECT_DOUBLE_EQ(amountOf(unit), 160 + 60);

    // The bottom rows are not summed; the factor row multiplies position by position.
    const IVYNRecordPtr bottom = tenderPage(8, {});
    line(bottom, {{"Amount", 40}});
    line(bottom, {{"Amount", 5}}, 108);
    line(bottom, {{"Amount", 5}}, 110);
    const IVYNRecordPtr factor = line(bottom, {}, 109);
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", factor->id()}, {"ExpandColumnID", total1->id()}, {"Value", 2}});
    addRow("BSExpandColumnDetail", {{"BillSummaryItemID", factor->id()}, {"ExpandColumnID", total2->id()}, {"Value", 3}});
    EXPECT_EQ(columnsOf(bottom), (Amounts{{VYNExpandColumnKey(0, IVYNRecordPtr()), 80}}));
    EXPECT_DOUBLE_EQ(amountOf(bottom), 80);
}

TEST_F(PageAmounts, PagesCarryThePreviousPageWhenTheSchemasSaySo)
{
    const IVYNRecordPtr first = tenderPage(1, {5});
    const IVYNRecordPtr second = tenderPage(1, {9});
    const IVYNRecordPtr third = tenderPage(1, {});
    setElementAmount(first, 10);
    setElementAmount(second, 20);
    setElementAmount(third, 40);
    m_tender->resetPageAmounts(true);
    EXPECT_DOUBLE_EQ(amountOf(first), 10);
    EXPECT_DOUBLE_EQ(amountOf(second), 30);
    EXPECT_DOUBLE_EQ(amountOf(third), 70);

    // A previous page that carries its total forward (8) is taken only by a brought-forward page (9).
    m_tender->addEntitySchema(m_tender->pageSchema(m_pdf->id(), 2, -1)->id(), 8, QRectF(), QString(), 0);
    m_tender->resetPageAmounts(false);
    EXPECT_DOUBLE_EQ(amountOf(third), 40);
    EXPECT_DOUBLE_EQ(amountOf(second), 30);

    // Pages of other page detail types and of documents other than PDF tenders do not carry.
    third->setAsInteger("PageDetailType", 3);
    const IVYNRecordPtr excel = m_tender->addETender("X", "x.xlsx", "m", 1, 1, 1, 0);
    const IVYNRecordPtr xlsFirst = tenderPage(1, {}, IVYNRecordPtr(), excel);
    const IVYNRecordPtr xlsSecond = tenderPage(1, {9}, IVYNRecordPtr(), excel);
    setElementAmount(xlsFirst, 1);
    setElementAmount(xlsSecond, 2);
    m_tender->resetPageAmounts(true);
    EXPECT_DOUBLE_EQ(amountOf(xlsSecond), 2);
}

TEST_F(PageAmounts, LinkCyclesEnd)
{
    const IVYNRecordPtr a = tenderPage(2, {8});
    const IVYNRecordPtr b = tenderPage(2, {8});
    line(a, {{"Amount", 5}});
    line(a, {{"LinkPageID", b->id()}});
    line(b, {{"Amount", 7}});
    line(b, {{"LinkPageID", a->id()}});
    // The page in progress counts nothing where it is met again.
    EXPECT_DOUBLE_EQ(amountOf(a), 12);
    m_tender->resetPageAmounts(false);
    EXPECT_DOUBLE_EQ(amountOf(b), 12);

    const IVYNRecordPtr row = line(tenderPage(2, {}), {{"LinkPageID", a->id()}});
    m_tender->resetPageAmounts(false);
    EXPECT_DOUBLE_EQ(sum(m_elements->summaryItemColumnAmounts(row, m_columns)), 12);
}

TEST_F(PageAmounts, PageTests)
{
    const IVYNRecordPtr summary = tenderPage(7, {});
    const IVYNRecordPtr blank = tenderPage(0, {});
    EXPECT_TRUE(m_tender->isSummaryPageElement(elementOf(summary)));
    EXPECT_FALSE(m_tender->isSummaryPageElement(elementOf(blank)));
    EXPECT_TRUE(m_tender->isPageTypeZero(elementOf(blank)));
    EXPECT_FALSE(m_tender->isPageTypeZero(m_element));
    const IVYNRecordPtr loose = page(m_element);
    EXPECT_FALSE(m_tender->isSummaryPageElement(loose));
    line(m_tender->addPage(m_pdf->id(), 90, 0, -1, -1), {});
    addRow("BillItemSummary", {{"BillElementID", loose->id()}, {"ItemType", 104}});
    EXPECT_TRUE(m_tender->isSummaryPageElement(loose));
    EXPECT_TRUE(m_tender->isBillElementPageSummaryRow(m_elements->summaryItemOf(loose)));
    EXPECT_EQ(m_tender->getRecordItemType(m_elements->summaryItemOf(loose)), 107);

    // Only the schemas of virtual pages from index 1 go.
    for (int index : {-1, 0, 1}) {
        const IVYNRecordPtr element = page(m_element);
        m_tender->addPage(m_pdf->id(), 70, 1, element->id(), index);
        m_tender->addPageSchema(m_pdf->id(), 70, index);
        m_tender->removeVirtualPageSchemas({element, m_element});
    }
    EXPECT_TRUE(m_tender->pageSchema(m_pdf->id(), 70, -1));
    EXPECT_TRUE(m_tender->pageSchema(m_pdf->id(), 70, 0));
    EXPECT_FALSE(m_tender->pageSchema(m_pdf->id(), 70, 1));
}

using SummaryLinks = PageAmounts;

TEST_F(SummaryLinks, SummaryRowsAndElementAmounts)
{
    const IVYNRecordPtr p = page(m_element);
    const IVYNRecordPtr sub = page(p);
    EXPECT_EQ(m_elements->summaryItemOf(sub)->asInteger("ItemType", true), 107);
    EXPECT_EQ(m_elements->summaryItemOf(sub)->asInteger("BillElementID", true), sub->id());
    EXPECT_FALSE(m_elements->summaryItemOf(m_root));
    EXPECT_DOUBLE_EQ(m_elements->billElementAmount(99999).toDouble(), 0);
    m_elements->getHeadBillItem(m_bill)->setAsDouble("Amount", 12);
    m_elements->getHeadBillItem(bill())->setAsDouble("Amount", 30);
    EXPECT_DOUBLE_EQ(m_elements->billElementAmount(m_root->id()).toDouble(), 42);
    EXPECT_DOUBLE_EQ(m_elements->billElementAmount(sub->id()).toDouble(), 0);
    m_delegates->projectInfoRecord()->setAsInteger("ProjectType", 0);
    EXPECT_DOUBLE_EQ(m_elements->recalcProjectAmount(), 42);
    EXPECT_DOUBLE_EQ(m_delegates->projectInfoRecord()->asDouble("ProjectAmount"), 42);
}

TEST_F(SummaryLinks, ReleasingAPagePassesTheNextLinkOn)
{
    const IVYNRecordPtr summary = tenderPage(2, {});
    const IVYNRecordPtr p = tenderPage(1, {8});
    const IVYNRecordPtr q = tenderPage(1, {8});
    const IVYNRecordPtr r = tenderPage(1, {8});
    const IVYNRecordPtr c1 = m_elements->insertExpandColumn(m_bill->id(), "1", 1, true);
    const IVYNRecordPtr c2 = m_elements->insertExpandColumn(m_bill->id(), "2", 1, true);
    const IVYNRecordPtr master = line(summary, {{"LinkPageID", p->id()}, {"ExpandColumnID", c1->id()}});
    const IVYNRecordPtr toQ = line(summary, {{"LinkPageID", q->id()}, {"ExpandColumnID", c2->id()}, {"MasterItemID", master->id()}});
    const IVYNRecordPtr toR = line(summary, {{"LinkPageID", r->id()}, {"MasterItemID", master->id()}});
    const IVYNRecordPtr alone = line(summary, {{"LinkPageID", q->id()}});
    const IVYNRecordPtr detailOfAlone = line(summary, {{"LinkPageID", p->id()}, {"MasterItemID", alone->id()}});
    EXPECT_TRUE(m_tender->isPageLinked(p->id()));

    m_elements->releaseLinksToElementPage(elementOf(p));
    EXPECT_EQ(master->asInteger("LinkPageID", true), q->id());
    EXPECT_EQ(master->asInteger("ExpandColumnID", true), c2->id());
    EXPECT_FALSE(m_elements->getBillElementById(0));
    EXPECT_FALSE(table("BillItemSummary")->findByID(toQ->id()));
    EXPECT_FALSE(table("BillItemSummary")->findByID(detailOfAlone->id()));
    EXPECT_EQ(alone->asInteger("LinkPageID", true), q->id());
    EXPECT_TRUE(table("BillItemSummary")->findByID(toR->id()));
    EXPECT_FALSE(m_tender->isPageLinked(p->id()));

    // The last link of a line leaves the line unlinked.
    m_elements->releaseLinksToElementPage(elementOf(q));
    EXPECT_EQ(master->asInteger("LinkPageID", true), r->id());
    EXPECT_TRUE(alone->isNull("LinkPageID"));
    EXPECT_TRUE(alone->isNull("ExpandColumnID"));

    // Removing a tender passes on the links to its pages as well.
    m_tender->removeETender(m_pdf->id());
    EXPECT_TRUE(master->isNull("LinkPageID"));
    EXPECT_EQ(table("BillItemSummary")->createRecordList(VYNSqlCondition("MasterItemID", master->id()), true).size(), 0);
}

TEST_F(SummaryLinks, RemovedPagesLeaveNoLinkBehind)
{
    const IVYNRecordPtr x = tenderPage(2, {8});
    const IVYNRecordPtr going = tenderPage(1, {8});
    const IVYNRecordPtr q = tenderPage(2, {8});
    const IVYNRecordPtr column = m_elements->insertExpandColumn(m_bill->id(), "c", 1, true);
    // Q already leads back to X, so promoting Q's link into X's line would close a loop.
    line(q, {{"LinkPageID", x->id()}});
    const IVYNRecordPtr master = line(x, {{"LinkPageID", going->id()}});
    line(x, {{"LinkPageID", q->id()}, {"MasterItemID", master->id()}, {"ExpandColumnID", column->id()}});
    // A sub-page's page is released too.
    const IVYNRecordPtr subPage = m_tender->addPage(m_pdf->id(), 60, 1, page(elementOf(going))->id(), -1);
    const IVYNRecordPtr toSub = line(x, {{"LinkPageID", subPage->id()}});

    m_elements->removeBillElements({elementOf(going)});
    EXPECT_TRUE(master->isNull("LinkPageID"));
    EXPECT_EQ(master->asInteger("ExpandColumnID", true), column->id());
    EXPECT_TRUE(toSub->isNull("LinkPageID"));
    EXPECT_FALSE(m_tender->isPageLinked(going->id()));
}

TEST_F(SummaryLinks, ReleasingAnExpandColumnKeepsALinkThatWouldCloseALoop)
{
    const IVYNRecordPtr x = tenderPage(2, {8});
    const IVYNRecordPtr kept = tenderPage(1, {8});
    const IVYNRecordPtr q = tenderPage(2, {8});
    const IVYNRecordPtr gone = m_elements->insertExpandColumn(m_bill->id(), "gone", 1, true);
    const IVYNRecordPtr other = m_elements->insertExpandColumn(m_bill->id(), "other", 1, true);
    line(q, {{"LinkPageID", x->id()}});
    const IVYNRecordPtr master = line(x, {{"LinkPageID", kept->id()}, {"ExpandColumnID", gone->id()}});
    line(x, {{"LinkPageID", q->id()}, {"MasterItemID", master->id()}, {"ExpandColumnID", other->id()}});
    m_elements->removeExpandColumn(gone->id());
    EXPECT_EQ(master->asInteger("LinkPageID", true), kept->id());
    EXPECT_EQ(master->asInteger("ExpandColumnID", true), other->id());
}

TEST_F(SummaryLinks, TransferredLinksNeverPointAtTheirOwnPageOrCloseALoop)
{
    const IVYNRecordPtr from = tenderPage(1, {8});
    const IVYNRecordPtr to = tenderPage(2, {8});
    const IVYNRecordPtr c = tenderPage(2, {8});
    const IVYNRecordPtr d = tenderPage(2, {8});
    const IVYNRecordPtr onTo = line(to, {{"LinkPageID", from->id()}, {"ExpandColumnID", m_elements->insertExpandColumn(m_bill->id(), "e", 1, true)->id()}});
    const IVYNRecordPtr onC = line(c, {{"LinkPageID", from->id()}});
    line(to, {{"LinkPageID", d->id()}});
    const IVYNRecordPtr onD = line(d, {{"LinkPageID", from->id()}});
    m_elements->transferPageLinks(elementOf(from), elementOf(to));
    EXPECT_TRUE(onTo->isNull("LinkPageID"));
    EXPECT_TRUE(onTo->isNull("ExpandColumnID"));
    EXPECT_EQ(onC->asInteger("LinkPageID", true), to->id());
    EXPECT_EQ(onD->asInteger("LinkPageID", true), from->id());
}

TEST_F(SummaryLinks, AmountTextsAndColumnAmountsOfARow)
{
    const IVYNRecordPtr linked = tenderPage(1, {8});
    const IVYNRecordPtr unlinked = tenderPage(1, {});
    setElementAmount(linked, 2500);
    const IVYNRecordPtr summary = tenderPage(2, {});
    const IVYNRecordPtr own = line(summary, {{"Amount", 1234.5}, {"LinkPageID", linked->id()}});
    EXPECT_EQ(m_elements->summaryItemAmountText(own->findField("Amount"), m_columns), "1,234.5");
    const IVYNRecordPtr viaLink = line(summary, {{"LinkPageID", linked->id()}});
    EXPECT_EQ(m_elements->summaryItemAmountText(viaLink->findField("Amount"), m_columns), "2,500");
    const IVYNRecordPtr dead = line(summary, {{"LinkPageID", unlinked->id()}});
    EXPECT_TRUE(m_elements->summaryItemAmountText(dead->findField("Amount"), m_columns).isEmpty());

    EXPECT_EQ(m_elements->summaryItemColumnAmounts(line(summary, {{"Amount", 30}}), m_columns),
              (Amounts{{VYNExpandColumnKey(0, IVYNRecordPtr()), 30}}));
    const IVYNRecordPtr unitPage = tenderPage(7, {});
    EXPECT_EQ(m_elements->summaryItemColumnAmounts(line(unitPage, {{"PerUnit", 12.5}}), m_columns),
              (Amounts{{VYNExpandColumnKey(0, IVYNRecordPtr()), 12.5}}));
    EXPECT_TRUE(m_elements->summaryItemColumnAmounts(dead, m_columns).isEmpty());
}

TEST_F(SummaryLinks, CircularLinks)
{
    const IVYNRecordPtr a = tenderPage(2, {8});
    const IVYNRecordPtr b = tenderPage(2, {8});
    const IVYNRecordPtr lonely = tenderPage(2, {8});
    const IVYNRecordPtr row = line(b, {{"LinkPageID", a->id()}});
    EXPECT_FALSE(m_elements->isCircularPageLink(m_element->id(), a->id()));
    EXPECT_FALSE(m_tender->isCircularLink(elementOf(a)->id(), lonely->id()));

    QList<QPair<int, int>> cycle;
    EXPECT_TRUE(m_tender->checkCircularLink(elementOf(a)->id(), b->id(), cycle));
    EXPECT_EQ(cycle, (QList<QPair<int, int>>{{elementOf(b)->id(), elementOf(a)->id()},
                                             {elementOf(a)->id(), elementOf(b)->id()}}));
    // A page linked into its own element's summary feeds itself, linked elsewhere or not.
    EXPECT_TRUE(m_tender->checkCircularLink(elementOf(lonely)->id(), lonely->id(), cycle));
    EXPECT_EQ(cycle, (QList<QPair<int, int>>{{elementOf(lonely)->id(), elementOf(lonely)->id()}}));
    QList<QPair<int, int>> untouched{{1, 2}};
    EXPECT_FALSE(m_tender->checkCircularLink(elementOf(lonely)->id(), a->id(), untouched));
    EXPECT_EQ(untouched, (QList<QPair<int, int>>{{1, 2}}));

    EXPECT_EQ(m_tender->getLinkedPageOfSummary(row->id()), a);
    EXPECT_TRUE(m_tender->hasLinkedPage(row->id()));
    EXPECT_FALSE(m_tender->hasLinkedPage(line(b, {})->id()));
    EXPECT_FALSE(m_tender->getLinkedPageOfSummary(99999));
}

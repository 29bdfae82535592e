#include "billelementfixture.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

using delegatetest::BillElementFixture;
using delegatetest::idsOf;

namespace {

class ETenderPages : public BillElementFixture
{
protected:
    IVYNRecordPtr tender(int addendum = 0, int type = 0)
    {
        return m_tender->addETender("Tender", "tender.pdf", "md5", 10, 1, type, addendum);
    }
    IVYNRecordPtr entity(const IVYNRecordPtr &schema, int type)
    {
        return m_tender->addEntitySchema(schema->id(), type, QRectF(0, 0, 10, 10), QString(), 0);
    }
};

} // namespace

TEST_F(ETenderPages, DocumentsAndLanguages)
{
    EXPECT_FALSE(m_tender->hasPdfETender());
    const IVYNRecordPtr excel = tender(0, 1);
    EXPECT_FALSE(m_tender->hasPdfETender());
    const IVYNRecordPtr pdf = tender();
    EXPECT_TRUE(m_tender->hasPdfETender());
    EXPECT_EQ(m_tender->eTendersOfType(1), IVYNRecordList{excel});
    EXPECT_EQ(pdf->asString("MD5"), "md5");
    EXPECT_EQ(m_tender->eTenderLanguages(pdf->id()), 1);
    m_tender->setETenderLanguages(pdf->id(), 6);
    EXPECT_EQ(m_tender->eTenderLanguages(pdf->id()), 6);
    EXPECT_EQ(m_tender->eTenderLanguages(9999), 0);

    // An addendum document counts as a change although no page changed.
    EXPECT_FALSE(m_tender->hasAddendumChanges());
    tender(1);
    EXPECT_TRUE(m_tender->hasAddendumChanges());
    EXPECT_EQ(m_tender->getMaxAddendumNo(), 1);

    EXPECT_TRUE(m_tender->removeETender(excel->id()));
    EXPECT_FALSE(m_tender->eTender(excel->id()));
    EXPECT_FALSE(m_tender->removeETender(excel->id()));
}

TEST_F(ETenderPages, FindsPagesWithAndWithoutTheCache)
{
    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr real = m_tender->addPage(t->id(), 3, 1, -1, -1);
    EXPECT_TRUE(real->isNull("BillElementID"));
    EXPECT_EQ(real->asInteger("PageDetailType", true), 1);
    EXPECT_FALSE(real->asBool("IsActualPageType"));
    const IVYNRecordPtr v2 = m_tender->addPage(t->id(), 3, 2, -1, 2);
    const IVYNRecordPtr v1 = m_tender->addPage(t->id(), 3, 2, -1, 1);
    EXPECT_EQ(v1->asInteger("PageDetailType", true), 0);
    EXPECT_EQ(m_tender->pagesOfPageIndex(t->id(), 3, true), (IVYNRecordList{real, v1, v2}));
    EXPECT_EQ(m_tender->pagesOfPageIndex(t->id(), 3, false), (IVYNRecordList{real, v2, v1}));
    EXPECT_EQ(m_tender->virtualPages(t->id(), 3, false), (IVYNRecordList{v2, v1}));
    EXPECT_EQ(m_tender->realPages(t->id()), IVYNRecordList{real});
    EXPECT_EQ(m_tender->realPage(v2), real);
    EXPECT_TRUE(m_tender->realPages(9999).isEmpty());

    // With the cache on a miss is remembered; a page added through the delegate is found.
    m_tender->beginLookupCache();
    EXPECT_FALSE(m_tender->findPage(t->id(), 4, -1));
    table("ETenderPage")->appendRecord([&] {
        IVYNRecordPtr row = table("ETenderPage")->newRecord();
        row->setAsInteger("ETenderID", t->id());
        row->setAsInteger("PageIndex", 4);
        row->setAsInteger("VirtualPageIndex", -1);
        return row;
    }());
    EXPECT_FALSE(m_tender->findPage(t->id(), 4, -1));
    EXPECT_FALSE(m_tender->findPage(t->id(), 5, -1));
    const IVYNRecordPtr obtained = m_tender->obtainPage(t->id(), 5, -1);
    EXPECT_EQ(m_tender->obtainPage(t->id(), 5, -1), obtained);
    m_tender->endLookupCache();
    EXPECT_TRUE(m_tender->findPage(t->id(), 4, -1));
    EXPECT_EQ(m_tender->pagesOfPageIndex(t->id(), 5, false).size(), 1);
    EXPECT_EQ(obtained->asInteger("PageType", true), 0);
}

TEST_F(ETenderPages, PageElementsAndVirtualPages)
{
    const int before = count("BillElement");
    const IVYNRecordPtr pageElement = m_tender->createPageElement(-1, 2, -1);
    ASSERT_TRUE(pageElement);
    EXPECT_EQ(count("BillElement"), before + 3);
    EXPECT_EQ(m_elements->getItemType(pageElement), 3);
    EXPECT_EQ(pageElement->asInteger("ItemKind", true), 2);
    const IVYNRecordPtr element = m_elements->getBillElementById(pageElement->asInteger("ItemPID", true));
    const IVYNRecordPtr second = m_tender->createPageElement(element->id(), 2, pageElement->recno());
    EXPECT_EQ(count("BillElement"), before + 4);
    EXPECT_EQ(second->recno() + 1, pageElement->recno());
    const IVYNRecordPtr third = m_tender->insertPageElement(element->id(), -1);
    EXPECT_EQ(third->asInteger("ItemKind", true), 2);

    // A new element stands right behind the reference, even when that has children.
    const IVYNRecordPtr child = m_elements->insertBillElement(2, 3, pageElement->id(), -1);
    const IVYNRecordPtr after = m_tender->insertElementAfter(pageElement, "P1-1");
    EXPECT_EQ(after->recno(), pageElement->recno() + 1);
    EXPECT_EQ(after->asInteger("ItemPID", true), element->id());
    EXPECT_EQ(after->asString("Description"), "P1-1");
    EXPECT_EQ(after->asInteger("ItemFrom", false), 0);
    Q_UNUSED(child)

    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr real = m_tender->addPage(t->id(), 1, 2, pageElement->id(), -1);
    real->setAsString("PageNo", "A/1");
    real->setAsBool("IsActualPageType", true);
    EXPECT_FALSE(m_tender->addVirtualPage(after->id(), 1, third->id(), "x"));
    const IVYNRecordPtr virtualPage = m_tender->addVirtualPage(after->id(), 1, pageElement->id(), "A/1-1");
    ASSERT_TRUE(virtualPage);
    EXPECT_EQ(virtualPage->asInteger("PageIndex", true), 1);
    EXPECT_EQ(virtualPage->asInteger("PageType", true), 2);
    EXPECT_TRUE(virtualPage->asBool("IsActualPageType"));
    EXPECT_TRUE(virtualPage->isNull("PageState"));
    EXPECT_EQ(m_tender->realPageElement(after), pageElement);
    EXPECT_EQ(m_tender->pageOfElement(after), virtualPage);
    EXPECT_FALSE(m_tender->pageOfElement(element));
    EXPECT_TRUE(m_tender->hasLinkedPages());
    EXPECT_EQ(m_tender->pageTypeOfPage(virtualPage->id()), 2);
    EXPECT_EQ(m_tender->pageTypeName(1), QString::fromUtf8("清单页"));
    EXPECT_EQ(m_tender->pageTypeName(7), QString::fromUtf8("汇总页"));
    EXPECT_TRUE(m_tender->pageTypeName(8).isEmpty());

    // Pages pointing at a deleted tender or element are not linked pages.
    m_tender->removeETender(t->id());
    EXPECT_FALSE(m_tender->hasLinkedPages());
}

TEST_F(ETenderPages, SchemasAndEntities)
{
    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr real = m_tender->addPageSchema(t->id(), 2, -1);
    real->setAsInteger("Width", 800);
    real->setAsBool("Template", true);
    real->setAsString("TemplateDescription", "T");
    const IVYNRecordPtr v1 = m_tender->addVirtualPageSchema(1, real);
    const IVYNRecordPtr elsewhere = m_tender->addPageSchema(t->id(), 3, -1);
    const IVYNRecordPtr v2 = m_tender->addVirtualPageSchema(2, v1);
    EXPECT_EQ(v1->recno(), real->recno() + 1);
    EXPECT_EQ(v2->recno(), v1->recno() + 1);
    EXPECT_EQ(elsewhere->recno(), v2->recno() + 1);
    EXPECT_EQ(v2->asInteger("Width", true), 800);
    EXPECT_FALSE(v2->asBool("Template"));
    EXPECT_TRUE(v2->asString("TemplateDescription").isEmpty());
    EXPECT_EQ(m_tender->virtualPageSchemas(t->id(), 2), (IVYNRecordList{v1, v2}));
    EXPECT_EQ(m_tender->realPageSchemas(t->id()), (IVYNRecordList{real, elsewhere}));
    EXPECT_EQ(m_tender->obtainPageSchema(t->id(), 3, -1), elsewhere);
    const IVYNRecordPtr noReal = m_tender->addVirtualPageSchema(0, m_tender->obtainPageSchema(t->id(), 7, 0));
    EXPECT_EQ(noReal->recno(), count("ETenderPageSchema") - 1);

    struct Angle
    {
        double given;
        int stored;
    };
    for (const Angle a : {Angle{89.9, 89}, Angle{-0.5, 0}, Angle{-90.7, -90}}) {
        const IVYNRecordPtr e = m_tender->addEntitySchema(real->id(), 3, QRectF(1, 2, 3, 4), "d", a.given);
        EXPECT_EQ(e->asInteger("RotationAngle", true), a.stored) << a.given;
    }
    const IVYNRecordPtr first = m_tender->addEntitySchema(real->id(), 1, QRectF(QPointF(5, 6), QPointF(7, 8)), "text", 0);
    EXPECT_EQ(m_tender->entityRect(first), QRectF(QPointF(5, 6), QPointF(7, 8)));
    for (int type : {6, 11, 12, 16, 17, 25, 27})
        entity(real, type);
    const IVYNRecordList copies = m_tender->copyEntitySchemas(real->id(), v1->id());
    EXPECT_EQ(copies.size(), 11);
    EXPECT_TRUE(copies.last()->isNull("Description"));
    EXPECT_EQ(m_tender->entityItemType(copies.at(3)), 1);

    QList<int> kept;
    for (const IVYNRecordPtr &e : m_tender->nonBreakdownEntitySchemas(t->id(), 2, -1))
        kept.append(m_tender->entityItemType(e));
    EXPECT_EQ(kept, (QList<int>{3, 3, 3, 1, 6, 17, 25, 27}));
    kept.clear();
    for (const IVYNRecordPtr &e : m_tender->billItemHeaderEntitySchemas(t->id(), 2, -1))
        kept.append(m_tender->entityItemType(e));
    EXPECT_EQ(kept, (QList<int>{3, 3, 3, 1, 6, 25}));
    EXPECT_EQ(m_tender->entitySchemasOfPageAndType(t->id(), 2, -1, 3).size(), 3);

    const IVYNRecordPtr page = m_tender->addPage(t->id(), 2, 1, -1, -1);
    QMap<int, bool> types{{3, false}, {5, false}};
    EXPECT_TRUE(m_tender->markEntityTypesOfPage(page, types));
    EXPECT_EQ(types, (QMap<int, bool>{{3, true}, {5, false}}));
    QMap<int, bool> untouched{{1, false}};
    EXPECT_FALSE(m_tender->markEntityTypesOfPage(m_tender->addPage(t->id(), 8, 1, -1, -1), untouched));
    EXPECT_EQ(untouched, (QMap<int, bool>{{1, false}}));

    // With the cache on the first answer stays until the cache is emptied.
    m_tender->beginLookupCache();
    EXPECT_FALSE(m_tender->hasEntityTypeOnPage(page, 5));
    entity(real, 5);
    EXPECT_FALSE(m_tender->hasEntityTypeOnPage(page, 5));
    m_tender->endLookupCache();
    EXPECT_TRUE(m_tender->hasEntityTypeOnPage(page, 5));

    m_tender->removeBreakdownEntitySchemas(page->id());
    EXPECT_TRUE(m_tender->entitySchemasOfPageAndType(t->id(), 2, -1, 12).isEmpty());
    EXPECT_TRUE(m_tender->entitySchemasOfPageAndType(t->id(), 2, -1, 11).isEmpty());
    m_tender->removeEntitySchemasOfType(t->id(), 2, -1, 3);
    EXPECT_TRUE(m_tender->entitySchemasOfPageAndType(t->id(), 2, -1, 3).isEmpty());
    EXPECT_TRUE(m_tender->removeEntitySchema(first->id()));
    EXPECT_FALSE(m_tender->removeEntitySchema(first->id()));
}

TEST_F(ETenderPages, RowsCellsAndLines)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr p = page(element(b));
    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr billPage = m_tender->addPage(t->id(), 1, 1, p->id(), -1);
    const IVYNRecordPtr summaryPage = m_tender->addPage(t->id(), 2, 2, -1, -1);
    const IVYNRecordPtr blank = m_tender->addPage(t->id(), 3, 0, -1, -1);

    const IVYNRecordPtr itemRow = m_tender->addPageRow(billPage->id(), 11, -1);
    EXPECT_EQ(itemRow->asInteger("BillItemID", true), 11);
    EXPECT_TRUE(itemRow->isNull("BreakdownItemID"));
    EXPECT_EQ(m_tender->addPageRow(billPage->id(), 11, 4)->asInteger("BreakdownItemID", true), 4);
    const IVYNRecordPtr summaryRow = m_tender->addPageRow(summaryPage->id(), 12, 4);
    EXPECT_EQ(summaryRow->asInteger("BillItemSummaryID", true), 12);
    EXPECT_TRUE(summaryRow->isNull("BillItemID"));
    EXPECT_TRUE(summaryRow->isNull("BreakdownItemID"));
    EXPECT_FALSE(m_tender->addPageRow(blank->id(), 1, -1));
    EXPECT_FALSE(m_tender->addPageRow(9999, 1, -1));
    EXPECT_EQ(m_tender->pageRows(billPage).size(), 2);

    const IVYNRecordPtr cell = m_tender->addPageCell(itemRow->id(), 5, QRectF(1, 1, 20, 5), true);
    EXPECT_EQ(m_tender->cellItemType(cell), 5);
    EXPECT_EQ(m_tender->cellItemType(IVYNRecordPtr()), -1);
    EXPECT_EQ(m_tender->rowCells(itemRow), IVYNRecordList{cell});
    const QRectF rect(QPointF(1.5, 2.25), QPointF(10.75, 4));
    const IVYNRecordPtr line = m_tender->addCellLine(cell->id(), rect, "12.50");
    EXPECT_EQ(m_tender->lineRect(line), rect);
    EXPECT_EQ(m_tender->cellLinesOfId(cell->id()), IVYNRecordList{line});
    table("ETenderPageCell")->removeRecord(cell);
    EXPECT_TRUE(m_tender->cellLinesOfId(cell->id()).isEmpty());

    // A summary row hangs under the first page head row of the element.
    const IVYNRecordPtr head = m_elements->summaryItemOf(p);
    addRow("BillItemSummary", {{"BillElementID", p->id()}, {"ItemType", 107}});
    const IVYNRecordPtr row = m_tender->addSummaryRow(p->id());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->asInteger("ItemPID", true), head->id());
    EXPECT_TRUE(row->isNull("ItemType"));
    EXPECT_EQ(m_tender->billItemSummary(row->id()), row);
    EXPECT_FALSE(m_tender->addSummaryRow(b->id()));
}

TEST_F(ETenderPages, PageTypeChangesRemoveWhatTheNewTypeDoesNotKeep)
{
    const IVYNRecordPtr p = page(element(bill()));
    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr pdfPage = m_tender->addPage(t->id(), 1, 1, p->id(), -1);
    const IVYNRecordPtr schema = m_tender->addPageSchema(t->id(), 1, -1);
    const auto entityTypes = [&] {
        QList<int> types;
        for (const IVYNRecordPtr &e : m_tender->entitySchemas(schema))
            types.append(m_tender->entityItemType(e));
        std::sort(types.begin(), types.end());
        return types;
    };
    const auto summaryRows = [&] { return rows("BillItemSummary", VYNSqlCondition("BillElementID", p->id())).size(); };
    for (int type : {5, 12, 19, 24, 3})
        entity(schema, type);
    addRow("BillItemSummary", {{"BillElementID", p->id()}, {"ItemType", 104}});

    // Without the actual flag only the fields change.
    m_tender->setPageType(pdfPage, 7, false);
    EXPECT_EQ(entityTypes(), (QList<int>{3, 5, 12, 19, 24}));
    EXPECT_EQ(summaryRows(), 2);
    // To a town-house type: breakdown entities go, the amount column goes, rows stay.
    m_tender->setPageType(pdfPage, 1, false);
    m_tender->setPageType(pdfPage, 7, true);
    EXPECT_EQ(entityTypes(), (QList<int>{3, 19, 24}));
    EXPECT_EQ(summaryRows(), 2);
    EXPECT_EQ(pdfPage->asInteger("PageDetailType", true), 0);
    EXPECT_TRUE(pdfPage->asBool("IsActualPageType"));
    // From town-house to a plain summary page the town-house columns go.
    entity(schema, 20);
    m_tender->setPageType(pdfPage, 2, true);
    EXPECT_EQ(entityTypes(), QList<int>{3});
    pdfPage->setAsInteger("PageDetailType", 3);
    m_tender->setPageType(pdfPage, 2, true);
    EXPECT_EQ(pdfPage->asInteger("PageDetailType", true), 0);
    m_tender->setPageType(pdfPage, 1, true);
    EXPECT_EQ(pdfPage->asInteger("PageDetailType", true), 1);

    EXPECT_EQ(summaryRows(), 1);
    addRow("BillItemSummary", {{"BillElementID", p->id()}, {"ItemType", 104}});
    const IVYNRecordPtr row = m_tender->addPageRow(pdfPage->id(), 1, -1);
    m_tender->clearPageData(pdfPage);
    EXPECT_EQ(summaryRows(), 1);
    EXPECT_TRUE(m_elements->summaryItemOf(p));
    EXPECT_TRUE(m_tender->pageRows(pdfPage).isEmpty());
    EXPECT_EQ(m_tender->pageType(pdfPage), 1);
    EXPECT_EQ(entityTypes(), QList<int>{3});
    Q_UNUSED(row)
}

TEST_F(ETenderPages, PagesAndPageElementsInDocumentOrder)
{
    const IVYNRecordPtr b1 = bill();
    const IVYNRecordPtr e1 = element(b1);
    const IVYNRecordPtr e2 = element(b1);
    const IVYNRecordPtr p1 = page(e1);
    const IVYNRecordPtr p2 = page(e1);
    const IVYNRecordPtr s1 = page(p2);
    const IVYNRecordPtr p3 = page(e2);
    const IVYNRecordPtr prelim = bill(2);
    const IVYNRecordPtr q1 = page(prelim);
    const IVYNRecordPtr q2 = page(prelim);
    const IVYNRecordPtr t = tender(4);
    QMap<int, IVYNRecordPtr> pages;
    int index = 1;
    for (const IVYNRecordPtr &element : {p1, p2, s1, p3, q1, q2})
        pages.insert(element->id(), m_tender->addPage(t->id(), index++, 1, element->id(), -1));

    EXPECT_FALSE(m_tender->getPreviousPage(pages.value(p1->id())));
    EXPECT_EQ(m_tender->getPreviousPage(pages.value(p2->id())), pages.value(p1->id()));
    EXPECT_EQ(m_tender->getPreviousPage(pages.value(s1->id())), pages.value(p1->id()));
    EXPECT_FALSE(m_tender->getPreviousPage(pages.value(p3->id())));

    EXPECT_FALSE(m_tender->getPreviousPageElement(p1));
    EXPECT_EQ(m_tender->getPreviousPageElement(p3), p2);
    EXPECT_EQ(m_tender->getPreviousPageElement(q1), p3);
    EXPECT_EQ(m_tender->getPreviousPageElement(q2), q1);

    EXPECT_EQ(m_tender->getBillOfPage(pages.value(s1->id())->id()), b1);
    EXPECT_EQ(m_tender->getAddendumNoOfElement(p3->id()), 4);
    EXPECT_EQ(m_tender->getAddendumNoOfElement(e1->id()), -1);
    EXPECT_EQ(m_tender->getBillElementIDsOfPage(pages.value(p1->id())),
              (QList<int>{b1->id(), e1->id(), e2->id(), p1->id(), p2->id(), p3->id()}));

    s1->setAsString("Description", "7");
    p3->setAsString("Description", "7");
    EXPECT_FALSE(m_tender->getPageByElementDescription("7"));
    p1->setAsString("Description", "1");
    EXPECT_EQ(m_tender->getPageByElementDescription("1"), pages.value(p1->id()));

    // A separated sub-page becomes a page of the element right behind its former page.
    const IVYNRecordPtr subPage = pages.value(s1->id());
    subPage->setAsInteger("PageState", 0);
    m_tender->separatePageElement(subPage, true);
    EXPECT_EQ(s1->asInteger("ItemPID", true), e1->id());
    EXPECT_EQ(s1->recno(), p2->recno() + 1);
    EXPECT_EQ(subPage->asInteger("PageState", true), 2);
    struct State
    {
        int before;
        bool markNew;
        int after;
    };
    for (const State s : {State{2, false, 0}, State{4, false, 5}, State{5, true, 5}, State{3, true, 4}, State{1, true, 2}}) {
        subPage->setAsInteger("PageState", s.before);
        m_tender->separatePageElement(subPage, s.markNew);
        EXPECT_EQ(subPage->asInteger("PageState", true), s.after) << s.before << s.markNew;
    }
}

TEST_F(ETenderPages, NamesAndAreaCounts)
{
    EXPECT_EQ(m_tender->getUniqueETenderName("Tender"), "Tender");
    struct Case
    {
        QStringList existing;
        const char *expected;
    };
    const Case cases[] = {
        {{"Tender"}, "Tender-1"},
        {{"Tender", "Tender-2"}, "Tender-3"},
        {{"TenderX"}, "Tender"},
        {{"Tender-"}, "Tender-1"},
        {{"Tender-0", "Tender-01"}, "Tender"},
    };
    for (const Case &c : cases) {
        table("ETender")->clear();
        for (const QString &name : c.existing)
            m_tender->addETender(name, "f", "m", 1, 1, 0, 0);
        EXPECT_EQ(m_tender->getUniqueETenderName("Tender"), c.expected) << c.existing.join(',').toStdString();
    }

    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr p = page(element(b));
    const IVYNRecordPtr t = tender();
    const IVYNRecordPtr pdfPage = m_tender->addPage(t->id(), 1, 1, p->id(), -1);
    const IVYNRecordPtr schema = m_tender->addPageSchema(t->id(), 1, -1);
    entity(schema, 3);
    entity(schema, 27);
    entity(schema, 5);
    EXPECT_EQ(m_tender->getExtraAreaCount(pdfPage, 3), 0);
    EXPECT_EQ(m_tender->getExtraAreaCount(pdfPage, 27), 1);
    entity(schema, 3);
    EXPECT_EQ(m_tender->getExtraAreaCount(pdfPage, 3), 2);

    // Two quantity areas match exactly two quantity columns, with amounts and customs agreeing.
    EXPECT_TRUE(m_tender->isExpandColumnMismatch(pdfPage));
    m_elements->insertExpandColumn(b->id(), "c", 3, true);
    m_elements->insertExpandColumn(b->id(), "q1", 0, true);
    EXPECT_TRUE(m_tender->isExpandColumnMismatch(pdfPage));
    m_elements->insertExpandColumn(b->id(), "q2", 0, true);
    EXPECT_FALSE(m_tender->isExpandColumnMismatch(pdfPage));
    m_tender->setPageType(pdfPage, 2, false);
    EXPECT_FALSE(m_tender->isExpandColumnMismatch(pdfPage));
    m_elements->insertExpandColumn(b->id(), "t", 1, true);
    EXPECT_TRUE(m_tender->isExpandColumnMismatch(pdfPage));
    EXPECT_FALSE(m_tender->isExpandColumnMismatch(IVYNRecordPtr()));
}

TEST_F(ETenderPages, WorkFromAnotherThreadGivesTheRealResult)
{
    const IVYNRecordPtr t = tender();
    IVYNRecordPtr page;
    IVYNRecordPtr row;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        page = m_tender->addPage(t->id(), 1, 1, -1, -1);
        if (page)
            row = m_tender->addPageRow(page->id(), 5, -1);
    }));
    worker->start();
    while (!worker->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->wait();
    ASSERT_TRUE(page);
    EXPECT_GT(page->id(), 0);
    EXPECT_EQ(m_tender->findPage(t->id(), 1, -1), page);
    ASSERT_TRUE(row);
    EXPECT_EQ(m_tender->pageRows(page), IVYNRecordList{row});
}

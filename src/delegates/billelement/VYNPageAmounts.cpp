#include "VYNPageAmounts.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNBillElementTree.h"
#include "VYNETenderPageLookup.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "vynbillelementutils.h"

#include <QDebug>

#include <algorithm>

using namespace vynbillelementutils;

namespace {

const QString kSummary = QStringLiteral("BillItemSummary");
const QString kLinkPageID = QStringLiteral("LinkPageID");
const QString kExpandColumnID = QStringLiteral("ExpandColumnID");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kAmount = QStringLiteral("Amount");
const QString kPerUnit = QStringLiteral("PerUnit");
const QString kTotalUnit = QStringLiteral("TotalUnit");

double sumOf(const VYNPageAmounts::VYNColumnAmounts &amounts)
{
    double sum = 0;
    for (double value : amounts)
        sum += value;
    return sum;
}

} // namespace

VYNPageAmounts::VYNPageAmounts(VYNBillElementDelegate &elements, VYNBillElementTree &tree, VYNETenderPageLookup &pages)
    : m_elements(elements)
    , m_tree(tree)
    , m_pages(pages)
{
}

IVYNRecordPtr VYNPageAmounts::summaryColumnDetail(const IVYNRecordPtr &row, const IVYNRecordPtr &column)
{
    if (!row || !column || !row->table())
        return IVYNRecordPtr();
    const bool summary = row->table()->getTableName() == kSummary;
    IVYNTable *details =
        m_elements.findTable(summary ? QStringLiteral("BSExpandColumnDetail") : QStringLiteral("BEExpandColumnDetail"));
    if (!details)
        return IVYNRecordPtr();
    return details->findByCondition(
        VYNSqlCondition(summary ? QStringLiteral("BillSummaryItemID") : QStringLiteral("BillItemID"), row->id())
        & VYNSqlCondition(kExpandColumnID, column->id()));
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::summaryColumnValues(const IVYNRecordPtr &row)
{
    VYNColumnAmounts values;
    const IVYNRecordPtr bill = m_tree.billOf(m_elements.getBillElementById(integer(row, kBillElementID)));
    if (!bill)
        return values;
    const IVYNRecordList columns = m_elements.getExpandColumns(bill, beexpandcolumn::ecTotal);
    for (int i = 0; i < columns.size(); ++i) {
        const IVYNRecordPtr detail = summaryColumnDetail(row, columns.at(i));
        if (detail && !detail->isNull(QStringLiteral("Value")))
            values.insert(VYNExpandColumnKey(i, columns.at(i)), detail->asDouble(QStringLiteral("Value")));
    }
    return values;
}

void VYNPageAmounts::beginBatchMemo()
{
    m_batchMemoOn = true;
    m_batchSeenRecords.clear();
}

void VYNPageAmounts::endBatchMemo()
{
    m_batchMemoOn = false;
    m_batchSeenRecords.clear();
}

void VYNPageAmounts::clearETenderAmountDetails()
{
    m_eTenderAmountDetails.clear();
    m_batchSeenRecords.clear();
}

bool VYNPageAmounts::isBatchMemoOn() const
{
    return m_batchMemoOn;
}

IVYNRecordList VYNPageAmounts::summaryRowsOf(int elementId)
{
    IVYNTable *summaries = m_elements.findTable(kSummary);
    return summaries ? summaries->createRecordList(VYNSqlCondition(kBillElementID, elementId), true) : IVYNRecordList();
}

IVYNRecordPtr VYNPageAmounts::linkedPageOf(const IVYNRecordPtr &row, const IVYNRecordPtr &page)
{
    if (row->isNull(kLinkPageID))
        return IVYNRecordPtr();
    const IVYNRecordPtr linked = m_elements.eTenderPage(integer(row, kLinkPageID));
    // A page counts for a row only when it is another page that carries its total forward.
    if (!linked || linked->id() == page->id()
        || !m_pages.hasEntityTypeOnPage(linked, etenderpageentifyschema::etCarriedForward))
        return IVYNRecordPtr();
    return linked;
}

double VYNPageAmounts::getPageAmount(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill)
{
    if (!page)
        return 0;
    const auto it = m_eTenderPageAmounts.constFind(page->id());
    if (it != m_eTenderPageAmounts.constEnd())
        return it.value();
    // The page's amount is the sum of its column amounts, so the two always agree.
    const double amount = sumOf(getPageColumnAmounts(page, columnsByBill));
    m_eTenderPageAmounts.insert(page->id(), amount);
    return amount;
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::getPageColumnAmounts(const IVYNRecordPtr &page,
                                                                      const VYNColumnsByBill &columnsByBill)
{
    if (!page)
        return {};
    if (m_batchMemoOn) {
        if (m_batchSeenRecords.contains(page->id()))
            return m_eTenderAmountDetails.value(page->id());
        m_batchSeenRecords.insert(page->id(), page);
    }
    const auto it = m_eTenderAmountDetails.constFind(page->id());
    if (it != m_eTenderAmountDetails.constEnd())
        return it.value();
    // A page reached again through its own links or previous pages counts nothing there.
    if (m_pagesInProgress.contains(page->id()))
        return {};
    m_pagesInProgress.insert(page->id());
    const VYNColumnAmounts amounts = computePageColumnAmounts(page, columnsByBill);
    m_pagesInProgress.remove(page->id());
    m_eTenderAmountDetails.insert(page->id(), amounts);
    return amounts;
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::computePageColumnAmounts(const IVYNRecordPtr &page,
                                                                          const VYNColumnsByBill &columnsByBill)
{
    VYNColumnAmounts amounts;
    switch (m_elements.pageType(page)) {
    case etenderpage::ptBill:
        amounts = billPageColumnAmounts(integer(page, kBillElementID), columnsByBill);
        break;
    case etenderpage::ptSummary:
        amounts = summaryPageColumnAmounts(page, columnsByBill);
        break;
    case etenderpage::ptColumnTownHouse:
        amounts = unitSummaryPageColumnAmounts(page, columnsByBill);
        break;
    case etenderpage::ptBottomTownHouse:
        amounts = townHouseSummaryPageColumnAmounts(page, columnsByBill);
        break;
    default:
        break;
    }
    if (m_eTenderAmountObjects.contains(page->id())) {
        const IVYNRecordPtr previous = m_elements.getPreviousPage(page);
        if (previous && carriesPreviousPage(page, previous))
            addColumnAmounts(amounts, getPageColumnAmounts(previous, columnsByBill));
    }
    return amounts;
}

void VYNPageAmounts::addColumnAmounts(VYNColumnAmounts &into, const VYNColumnAmounts &from)
{
    for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
        auto existing = into.find(it.key());
        if (existing != into.end())
            existing.value() += it.value();
        else
            into.insert(it.key(), it.value());
    }
}

void VYNPageAmounts::multiplyColumnAmounts(VYNColumnAmounts &into, const VYNColumnAmounts &by)
{
    for (auto it = by.constBegin(); it != by.constEnd(); ++it) {
        auto existing = into.find(it.key());
        if (existing != into.end())
            existing.value() *= it.value();
        else
            qDebug().noquote() << "Will Calc Error \n";
    }
}

bool VYNPageAmounts::carriesPreviousPage(const IVYNRecordPtr &page, const IVYNRecordPtr &previous)
{
    if (!page || !previous || m_elements.pageDetailType(page) != m_elements.pageDetailType(previous))
        return false;
    if (m_pages.hasEntityTypeOnPage(page, etenderpageentifyschema::etBroughtForward))
        return true;
    return !m_pages.hasEntityTypeOnPage(previous, etenderpageentifyschema::etCarriedForward);
}

int VYNPageAmounts::pageEntityCount(int elementId, int entityType)
{
    const IVYNRecordPtr page = m_pages.firstPageOfElement(elementId);
    if (!page)
        return 0;
    const IVYNRecordList entities = m_elements.entitySchemasOfPageAndType(
        integer(page, QStringLiteral("ETenderID")), integer(page, QStringLiteral("PageIndex")),
        integer(page, QStringLiteral("VirtualPageIndex")), entityType);
    return entities.size();
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::billPageColumnAmounts(int elementId,
                                                                      const VYNColumnsByBill &columnsByBill)
{
    VYNColumnAmounts amounts;
    const IVYNRecordPtr element = m_elements.getBillElementById(elementId);
    if (!element)
        return amounts;
    const int n = pageEntityCount(elementId, etenderpageentifyschema::etAmount);
    const IVYNRecordPtr bill = m_tree.billOf(element);
    IVYNBillItemDelegate *items = billItemsOf(m_elements);
    IVYNTable *itemTable = m_elements.findTable(QStringLiteral("BillItem"));
    if (n >= 2 && bill && columnsByBill.contains(bill->id()) && itemTable) {
        const IVYNRecordList columns = columnsByBill.value(bill->id());
        const int count = std::min(n, int(columns.size()));
        const bool plain = m_elements.calcMode(floatformating::ffAmount) != 0;
        const IVYNRecordList rows = itemTable->createRecordList(kBillElementID, elementId, true);
        for (const IVYNRecordPtr &item : rows) {
            // An item counts once, sub-items included in its own amount.
            if (!items || items->itemTypeInTree(item, false) != billitem::biBillItem)
                continue;
            for (int i = 0; i < count; ++i) {
                const IVYNRecordPtr column = columns.at(i);
                IVYNBillItemDelegate::VYNBillItemFieldData cell;
                cell.record = item;
                cell.expandColumnDetail = summaryColumnDetail(item, column);
                cell.field = cell.expandColumnDetail ? cell.expandColumnDetail->findField(QStringLiteral("Value"))
                                                     : IVYNFieldPtr();
                cell.fieldName = QStringLiteral("Value");
                cell.isExpandColumn = true;
                cell.expandColumn = column;
                const double value = plain ? items->plainValue(cell).toDouble() : items->displayNumber(cell);
                addColumnAmounts(amounts, {{VYNExpandColumnKey(i, column), value}});
            }
        }
        return amounts;
    }
    amounts.insert(VYNExpandColumnKey(0, IVYNRecordPtr()), m_elements.billElementAmount(elementId).toDouble());
    return amounts;
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::summaryPageColumnAmounts(const IVYNRecordPtr &page,
                                                                          const VYNColumnsByBill &columnsByBill)
{
    VYNColumnAmounts result;
    const IVYNRecordList rows = summaryRowsOf(integer(page, kBillElementID));
    for (const IVYNRecordPtr &row : rows) {
        if (billitemsummary::isBottomTownHouseSumamryAreaItem(
                static_cast<billitemsummary::VYNItemType>(integer(row, kItemType))))
            continue;
        if (!row->isNull(kLinkPageID) && m_elements.eTenderPage(integer(row, kLinkPageID))) {
            if (const IVYNRecordPtr linked = linkedPageOf(row, page))
                addColumnAmounts(result, getPageColumnAmounts(linked, columnsByBill));
            continue;
        }
        if (row->isNull(kAmount))
            addColumnAmounts(result, summaryColumnValues(row));
        else
            addColumnAmounts(result, {{VYNExpandColumnKey(0, IVYNRecordPtr()), row->asDouble(kAmount)}});
    }
    return result;
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::unitSummaryPageColumnAmounts(const IVYNRecordPtr &page,
                                                                              const VYNColumnsByBill &columnsByBill)
{
    VYNColumnAmounts result;
    const IVYNRecordList rows = summaryRowsOf(integer(page, kBillElementID));
    for (const IVYNRecordPtr &row : rows) {
        const double totalUnit = row->asDouble(kTotalUnit);
        if (row->isNull(kLinkPageID) || !m_elements.eTenderPage(integer(row, kLinkPageID))) {
            if (!row->isNull(kPerUnit))
                addColumnAmounts(result,
                                 {{VYNExpandColumnKey(0, IVYNRecordPtr()), row->asDouble(kPerUnit) * totalUnit}});
            continue;
        }
        const IVYNRecordPtr linked = linkedPageOf(row, page);
        if (!linked || totalUnit <= 0)
            continue;
        const VYNColumnAmounts amounts = getPageColumnAmounts(linked, columnsByBill);
        if (row->isNull(kExpandColumnID)) {
            addColumnAmounts(result, {{VYNExpandColumnKey(0, IVYNRecordPtr()), sumOf(amounts) * totalUnit}});
            continue;
        }
        VYNColumnAmounts kept;
        for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it) {
            if (!it.key().column)
                kept.insert(it.key(), it.value());
            else if (it.key().column->id() == integer(row, kExpandColumnID))
                kept.insert(it.key(), it.value() * totalUnit);
        }
        addColumnAmounts(result, kept);
    }
    return result;
}

VYNPageAmounts::VYNColumnAmounts VYNPageAmounts::townHouseSummaryPageColumnAmounts(const IVYNRecordPtr &page,
                                                                                  const VYNColumnsByBill &columnsByBill)
{
    VYNColumnAmounts result = summaryPageColumnAmounts(page, columnsByBill);
    IVYNRecordPtr factorRow;
    const IVYNRecordList rows = summaryRowsOf(integer(page, kBillElementID));
    for (const IVYNRecordPtr &row : rows) {
        if (integer(row, kItemType) == billitemsummary::bsBottomArea2) {
            factorRow = row;
            break;
        }
    }
    if (!factorRow)
        return result;
    VYNColumnAmounts factors;
    if (factorRow->isNull(kAmount))
        factors = summaryColumnValues(factorRow);
    else
        factors.insert(VYNExpandColumnKey(0, IVYNRecordPtr()), factorRow->asDouble(kAmount));
    multiplyColumnAmounts(result, factors);
    return result;
}

void VYNPageAmounts::resetPageAmounts(bool full)
{
    m_eTenderPageAmounts.clear();
    m_eTenderAmountDetails.clear();
    if (full) {
        m_eTenderAmountObjects.clear();
        buildCarrySet();
    } else if (m_eTenderAmountObjects.isEmpty()) {
        buildCarrySet();
    }
}

void VYNPageAmounts::buildCarrySet()
{
    m_pages.begin();
    IVYNTable *tenders = m_elements.findTable(QStringLiteral("ETender"));
    if (tenders) {
        const IVYNRecordList documents = tenders->createRecordList(VYNSqlCondition(kItemType, pdfTenderType), true);
        for (const IVYNRecordPtr &tender : documents) {
            QList<int> carried;
            const IVYNRecordList pages = m_elements.realPages(tender->id());
            for (const IVYNRecordPtr &page : pages) {
                const int pageIndex = integer(page, QStringLiteral("PageIndex"));
                if (carried.contains(pageIndex))
                    continue;
                carried.append(pageIndex);
                m_eTenderAmountObjects.insert(page->id());
            }
            for (int pageIndex : qAsConst(carried)) {
                const IVYNRecordList virtuals = m_elements.virtualPages(tender->id(), pageIndex, false);
                for (const IVYNRecordPtr &page : virtuals)
                    m_eTenderAmountObjects.insert(page->id());
            }
        }
    }
    m_pages.end();
}

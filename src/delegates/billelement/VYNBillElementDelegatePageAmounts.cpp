// The amounts of e-tender pages, per expand column, with their memos and the
// set of pages that carry the previous page's amount over.
#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billelement.h"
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

double sumOf(const QMap<VYNExpandColumnKey, double> &amounts)
{
    double sum = 0;
    for (double value : amounts)
        sum += value;
    return sum;
}

} // namespace

IVYNRecordPtr VYNBillElementDelegate::summaryColumnDetail(const IVYNRecordPtr &row, const IVYNRecordPtr &column)
{
    if (!row || !column || !row->table())
        return IVYNRecordPtr();
    const bool summary = row->table()->getTableName() == kSummary;
    IVYNTable *details = findTable(summary ? QStringLiteral("BSExpandColumnDetail") : QStringLiteral("BEExpandColumnDetail"));
    if (!details)
        return IVYNRecordPtr();
    return details->findByCondition(
        VYNSqlCondition(summary ? QStringLiteral("BillSummaryItemID") : QStringLiteral("BillItemID"), row->id())
        & VYNSqlCondition(kExpandColumnID, column->id()));
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::summaryColumnValues(const IVYNRecordPtr &row)
{
    QMap<VYNExpandColumnKey, double> values;
    const IVYNRecordPtr bill = d->tree.billOf(getBillElementById(integer(row, kBillElementID)));
    if (!bill)
        return values;
    const IVYNRecordList columns = getExpandColumns(bill, beexpandcolumn::ecTotal);
    for (int i = 0; i < columns.size(); ++i) {
        const IVYNRecordPtr detail = summaryColumnDetail(row, columns.at(i));
        if (detail && !detail->isNull(QStringLiteral("Value")))
            values.insert(VYNExpandColumnKey(i, columns.at(i)), detail->asDouble(QStringLiteral("Value")));
    }
    return values;
}

void VYNBillElementDelegate::beginBatchMemo()
{
    m_batchMemoOn = true;
    m_batchSeenRecords.clear();
}

void VYNBillElementDelegate::endBatchMemo()
{
    m_batchMemoOn = false;
    m_batchSeenRecords.clear();
}

bool VYNBillElementDelegate::isBatchMemoOn() const
{
    return m_batchMemoOn;
}

int VYNBillElementDelegate::getRecordItemType(const IVYNRecordPtr &record)
{
    return integer(record, kItemType);
}

IVYNRecordList VYNBillElementDelegate::summaryRowsOf(int elementId)
{
    IVYNTable *summaries = findTable(kSummary);
    return summaries ? summaries->createRecordList(VYNSqlCondition(kBillElementID, elementId), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::linkedPageOf(const IVYNRecordPtr &row, const IVYNRecordPtr &page)
{
    if (row->isNull(kLinkPageID))
        return IVYNRecordPtr();
    const IVYNRecordPtr linked = eTenderPage(integer(row, kLinkPageID));
    // A page counts for a row only when it is another page that carries its total forward.
    if (!linked || linked->id() == page->id() || !hasEntityTypeOnPage(linked, etenderpageentifyschema::etCarriedForward))
        return IVYNRecordPtr();
    return linked;
}

double VYNBillElementDelegate::getPageAmount(const IVYNRecordPtr &page,
                                             const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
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

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::getPageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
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
    const QMap<VYNExpandColumnKey, double> amounts = computePageColumnAmounts(page, columnsByBill);
    m_pagesInProgress.remove(page->id());
    m_eTenderAmountDetails.insert(page->id(), amounts);
    return amounts;
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::computePageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> amounts;
    switch (pageType(page)) {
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
        const IVYNRecordPtr previous = getPreviousPage(page);
        if (previous && carriesPreviousPage(page, previous))
            addColumnAmounts(amounts, getPageColumnAmounts(previous, columnsByBill));
    }
    return amounts;
}

void VYNBillElementDelegate::addColumnAmounts(QMap<VYNExpandColumnKey, double> &into,
                                              const QMap<VYNExpandColumnKey, double> &from)
{
    for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
        auto existing = into.find(it.key());
        if (existing != into.end())
            existing.value() += it.value();
        else
            into.insert(it.key(), it.value());
    }
}

void VYNBillElementDelegate::multiplyColumnAmounts(QMap<VYNExpandColumnKey, double> &into,
                                                   const QMap<VYNExpandColumnKey, double> &by)
{
    for (auto it = by.constBegin(); it != by.constEnd(); ++it) {
        auto existing = into.find(it.key());
        if (existing != into.end())
            existing.value() *= it.value();
        else
            qDebug().noquote() << "Will Calc Error \n";
    }
}

bool VYNBillElementDelegate::carriesPreviousPage(const IVYNRecordPtr &page, const IVYNRecordPtr &previous)
{
    if (!page || !previous || pageDetailType(page) != pageDetailType(previous))
        return false;
    if (hasEntityTypeOnPage(page, etenderpageentifyschema::etBroughtForward))
        return true;
    return !hasEntityTypeOnPage(previous, etenderpageentifyschema::etCarriedForward);
}

int VYNBillElementDelegate::pageEntityCount(int elementId, int entityType)
{
    const IVYNRecordPtr page = firstPageOfElement(elementId);
    if (!page)
        return 0;
    return entitySchemasOfPageAndType(integer(page, QStringLiteral("ETenderID")), integer(page, QStringLiteral("PageIndex")),
                                      integer(page, QStringLiteral("VirtualPageIndex")), entityType)
        .size();
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::billPageColumnAmounts(
    int elementId, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> amounts;
    const IVYNRecordPtr element = getBillElementById(elementId);
    if (!element)
        return amounts;
    const int n = pageEntityCount(elementId, etenderpageentifyschema::etAmount);
    const IVYNRecordPtr bill = d->tree.billOf(element);
    IVYNBillItemDelegate *items = billItemsOf(*this);
    IVYNTable *itemTable = findTable(QStringLiteral("BillItem"));
    if (n >= 2 && bill && columnsByBill.contains(bill->id()) && itemTable) {
        const IVYNRecordList columns = columnsByBill.value(bill->id());
        const int count = std::min(n, int(columns.size()));
        const bool plain = calcMode(floatformating::ffAmount) != 0;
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
    amounts.insert(VYNExpandColumnKey(0, IVYNRecordPtr()), billElementAmount(elementId).toDouble());
    return amounts;
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::summaryPageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> result;
    const IVYNRecordList rows = summaryRowsOf(integer(page, kBillElementID));
    for (const IVYNRecordPtr &row : rows) {
        if (billitemsummary::isBottomTownHouseSumamryAreaItem(
                static_cast<billitemsummary::VYNItemType>(integer(row, kItemType))))
            continue;
        if (!row->isNull(kLinkPageID) && eTenderPage(integer(row, kLinkPageID))) {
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

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::unitSummaryPageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> result;
    const IVYNRecordList rows = summaryRowsOf(integer(page, kBillElementID));
    for (const IVYNRecordPtr &row : rows) {
        const double totalUnit = row->asDouble(kTotalUnit);
        if (row->isNull(kLinkPageID) || !eTenderPage(integer(row, kLinkPageID))) {
            if (!row->isNull(kPerUnit))
                addColumnAmounts(result, {{VYNExpandColumnKey(0, IVYNRecordPtr()), row->asDouble(kPerUnit) * totalUnit}});
            continue;
        }
        const IVYNRecordPtr linked = linkedPageOf(row, page);
        if (!linked || totalUnit <= 0)
            continue;
        const QMap<VYNExpandColumnKey, double> amounts = getPageColumnAmounts(linked, columnsByBill);
        if (row->isNull(kExpandColumnID)) {
            addColumnAmounts(result, {{VYNExpandColumnKey(0, IVYNRecordPtr()), sumOf(amounts) * totalUnit}});
            continue;
        }
        QMap<VYNExpandColumnKey, double> kept;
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

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::townHouseSummaryPageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> result = summaryPageColumnAmounts(page, columnsByBill);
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
    QMap<VYNExpandColumnKey, double> factors;
    if (factorRow->isNull(kAmount))
        factors = summaryColumnValues(factorRow);
    else
        factors.insert(VYNExpandColumnKey(0, IVYNRecordPtr()), factorRow->asDouble(kAmount));
    multiplyColumnAmounts(result, factors);
    return result;
}

void VYNBillElementDelegate::resetPageAmounts(bool full)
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

void VYNBillElementDelegate::buildCarrySet()
{
    beginLookupCache();
    IVYNTable *tenders = findTable(QStringLiteral("ETender"));
    if (tenders) {
        const IVYNRecordList documents = tenders->createRecordList(VYNSqlCondition(kItemType, pdfTenderType), true);
        for (const IVYNRecordPtr &tender : documents) {
            QList<int> carried;
            const IVYNRecordList pages = realPages(tender->id());
            for (const IVYNRecordPtr &page : pages) {
                const int pageIndex = integer(page, QStringLiteral("PageIndex"));
                if (carried.contains(pageIndex))
                    continue;
                carried.append(pageIndex);
                m_eTenderAmountObjects.insert(page->id());
            }
            for (int pageIndex : qAsConst(carried)) {
                const IVYNRecordList virtuals = virtualPages(tender->id(), pageIndex, false);
                for (const IVYNRecordPtr &page : virtuals)
                    m_eTenderAmountObjects.insert(page->id());
            }
        }
    }
    endLookupCache();
}

bool VYNBillElementDelegate::isSummaryPageElement(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return false;
    if (const IVYNRecordPtr page = firstPageOfElement(element->id()))
        return etenderpage::isSummaryPageType(static_cast<etenderpage::VYNPageType>(pageType(page)));
    const IVYNRecordList rows = summaryRowsOf(element->id());
    return std::any_of(rows.begin(), rows.end(), [](const IVYNRecordPtr &row) {
        const int rowType = integer(row, kItemType);
        return rowType != billitemsummary::bsBillHead && rowType != billitemsummary::bsElementHead
               && rowType != billitemsummary::bsPageHead;
    });
}

bool VYNBillElementDelegate::isPageTypeZero(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return false;
    const IVYNRecordPtr page = firstPageOfElement(element->id());
    return page && pageType(page) == etenderpage::ptNone;
}

void VYNBillElementDelegate::removeVirtualPageSchemas(const IVYNRecordList &elements)
{
    for (const IVYNRecordPtr &element : elements) {
        const int type = getItemType(element);
        if (type != billelement::bePage && type != billelement::beSubPage)
            continue;
        const IVYNRecordPtr page = firstPageOfElement(element->id());
        if (!page || integer(page, QStringLiteral("VirtualPageIndex")) < 1)
            continue;
        const IVYNRecordPtr schema = pageSchema(integer(page, QStringLiteral("ETenderID")),
                                                integer(page, QStringLiteral("PageIndex")),
                                                integer(page, QStringLiteral("VirtualPageIndex")));
        if (schema && schema->table())
            schema->table()->removeRecord(schema);
    }
}

bool VYNBillElementDelegate::isBillElementPageSummaryRow(const IVYNRecordPtr &summaryRow)
{
    const int type = integer(summaryRow, kItemType);
    return type == billitemsummary::bsBillHead || type == billitemsummary::bsElementHead
           || type == billitemsummary::bsPageHead;
}

// The rows of an e-tender page with their cells and lines, and the summary rows
// that pages add.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "vynbillelementutils.h"

using namespace vynbillelementutils;

namespace {

const QString kRow = QStringLiteral("ETenderPageRow");
const QString kCell = QStringLiteral("ETenderPageCell");
const QString kLine = QStringLiteral("ETenderPageLine");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");

} // namespace

IVYNRecordPtr VYNBillElementDelegate::addPageRow(int pageId, int itemId, int breakdownItemId)
{
    const int type = pageTypeOfPage(pageId);
    IVYNTable *rows = findTable(kRow);
    if (type == etenderpage::ptNone || !rows)
        return IVYNRecordPtr();
    const IVYNRecordPtr row = rows->newRecord();
    row->setAsInteger(QStringLiteral("ETenderPageID"), pageId);
    if (type == etenderpage::ptBill) {
        row->setAsInteger(QStringLiteral("BillItemID"), itemId);
        if (breakdownItemId != -1)
            row->setAsInteger(QStringLiteral("BreakdownItemID"), breakdownItemId);
    } else {
        row->setAsInteger(QStringLiteral("BillItemSummaryID"), itemId);
    }
    if (!insertInModelThread(rows, -1, row, false) || !isStored(row))
        return IVYNRecordPtr();
    return row;
}

IVYNRecordList VYNBillElementDelegate::pageRows(const IVYNRecordPtr &page)
{
    return page ? page->getDetailRecords(QStringLiteral("ETenderPageID"), kRow, true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::addPageCell(int rowId, int itemType, const QRectF &rect, bool valueValid)
{
    IVYNTable *cells = findTable(kCell);
    if (!cells)
        return IVYNRecordPtr();
    const IVYNRecordPtr cell = cells->newRecord();
    cell->setAsInteger(QStringLiteral("ETenderPageRowID"), rowId);
    cell->setAsInteger(kItemType, itemType);
    setRect(cell, rect);
    cell->setAsBool(QStringLiteral("ValueValid"), valueValid);
    if (!insertInModelThread(cells, -1, cell, false) || !isStored(cell))
        return IVYNRecordPtr();
    return cell;
}

IVYNRecordList VYNBillElementDelegate::rowCells(const IVYNRecordPtr &row)
{
    return row ? row->getDetailRecords(QStringLiteral("ETenderPageRowID"), kCell, true, true) : IVYNRecordList();
}

int VYNBillElementDelegate::cellItemType(const IVYNRecordPtr &cell)
{
    return cell ? cell->asInteger(kItemType, true) : -1;
}

IVYNRecordList VYNBillElementDelegate::cellLinesOfId(int cellId)
{
    IVYNTable *cells = findTable(kCell);
    const IVYNRecordPtr cell = cells ? cells->findByID(cellId) : IVYNRecordPtr();
    return cell ? cellLines(cell) : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::cellLines(const IVYNRecordPtr &cell)
{
    return cell ? cell->getDetailRecords(QStringLiteral("ETenderPageCellID"), kLine, true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::addCellLine(int cellId, const QRectF &rect, const QString &value)
{
    IVYNTable *lines = findTable(kLine);
    if (!lines)
        return IVYNRecordPtr();
    const IVYNRecordPtr line = lines->newRecord();
    line->setAsInteger(QStringLiteral("ETenderPageCellID"), cellId);
    line->setAsString(QStringLiteral("Value"), value);
    setRect(line, rect);
    if (!insertInModelThread(lines, -1, line, false) || !isStored(line))
        return IVYNRecordPtr();
    return line;
}

QRectF VYNBillElementDelegate::lineRect(const IVYNRecordPtr &line)
{
    return rectOf(line);
}

IVYNRecordPtr VYNBillElementDelegate::addSummaryRow(int billElementId)
{
    IVYNTable *summaries = findTable(QStringLiteral("BillItemSummary"));
    if (!summaries)
        return IVYNRecordPtr();
    const IVYNRecordList heads = summaries->createRecordList(
        VYNSqlCondition(kBillElementID, billElementId) & VYNSqlCondition(kItemType, billitemsummary::bsPageHead), true);
    if (heads.isEmpty())
        return IVYNRecordPtr();
    const IVYNRecordPtr row = summaries->newRecord();
    row->setAsInteger(kBillElementID, billElementId);
    row->setAsInteger(QStringLiteral("ItemPID"), heads.first()->id());
    if (IVYNBillItemDelegate *items = billItemsOf(*this))
        items->refreshETenderPageCells(row, etenderpageentifyschema::etAmount);
    if (!insertInModelThread(summaries, -1, row, false) || !isStored(row))
        return IVYNRecordPtr();
    return row;
}

IVYNRecordPtr VYNBillElementDelegate::billItemSummary(int id)
{
    IVYNTable *summaries = findTable(QStringLiteral("BillItemSummary"));
    return summaries ? summaries->findByID(id) : IVYNRecordPtr();
}

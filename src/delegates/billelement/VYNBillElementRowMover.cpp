#include "VYNBillElementRowMover.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNSqlCondition.h"
#include "billelement.h"

VYNBillElementRowMover::VYNBillElementRowMover(VYNBillElementDelegate *elements, IVYNBillItemDelegate *items)
    : m_elements(elements)
    , m_items(items)
{
}

int VYNBillElementRowMover::targetPosition(int from, int anchor, bool after)
{
    if (after)
        return anchor < from ? anchor + 1 : anchor;
    return from < anchor ? anchor - 1 : anchor;
}

bool VYNBillElementRowMover::moveRow(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    IVYNTable *table = moved->table();
    if (!table)
        return false;
    const int from = moved->recno();
    const int to = targetPosition(from, anchor->recno(), after);
    return from == to || table->move(from, to);
}

bool VYNBillElementRowMover::moveHeadItem(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, int movedBillId,
                                          int anchorBillId, bool after)
{
    const IVYNRecordPtr movedHead = m_elements->getHeadBillItem(moved);
    const IVYNRecordPtr anchorHead = m_elements->getHeadBillItem(anchor);
    if (!movedHead || !anchorHead || !moveRow(movedHead, anchorHead, after))
        return false;
    const bool sameBill = movedBillId == anchorBillId;
    const int movedType = m_elements->getItemType(moved);
    const int anchorType = m_elements->getItemType(anchor);
    if (movedType == billelement::beElement) {
        if (anchorType == billelement::beBill && m_items)
            m_items->moveBillItemsToElement(anchor->id(), moved->id());
        const IVYNRecordPtr billHead = m_elements->getBillHeadBillItem(anchor);
        if (!billHead)
            return false;
        movedHead->setAsInteger(QStringLiteral("ItemPID"), billHead->id());
        if (!sameBill)
            remapExpandColumnValues(moved, anchorBillId);
        return true;
    }
    if (movedType == billelement::bePage || movedType == billelement::beSubPage) {
        // Sub-pages keep their head rows under the page's head row, as they stay under the page.
        if (anchorType == billelement::beBill || anchorType == billelement::beElement)
            movedHead->setAsInteger(QStringLiteral("ItemPID"), anchorHead->id());
        else if (anchorType == billelement::bePage || anchorType == billelement::beSubPage)
            movedHead->setAsVariant(QStringLiteral("ItemPID"), anchorHead->asVariant(QStringLiteral("ItemPID")));
        if (!sameBill)
            remapExpandColumnValues(moved, anchorBillId);
        return true;
    }
    return true;
}

bool VYNBillElementRowMover::moveSummaryItem(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    const IVYNRecordPtr movedRow = m_elements->summaryItemOf(moved);
    const IVYNRecordPtr anchorRow = m_elements->summaryItemOf(anchor);
    if (!movedRow || !anchorRow || !moveRow(movedRow, anchorRow, after))
        return false;
    const int movedType = m_elements->getItemType(moved);
    const int anchorType = m_elements->getItemType(anchor);
    if (movedType == billelement::beElement) {
        if (anchorType == billelement::beBill && m_items)
            m_items->moveBillItemSummariesToElement(anchor->id(), moved->id());
        const IVYNRecordPtr billRow = m_elements->summaryItemOf(m_elements->getAncestorOfType(anchor, billelement::beBill));
        if (!billRow)
            return false;
        movedRow->setAsInteger(QStringLiteral("ItemPID"), billRow->id());
        return true;
    }
    if (movedType == billelement::bePage || movedType == billelement::beSubPage) {
        if (anchorType == billelement::beBill || anchorType == billelement::beElement)
            movedRow->setAsInteger(QStringLiteral("ItemPID"), anchorRow->id());
        else if (anchorType == billelement::bePage || anchorType == billelement::beSubPage)
            movedRow->setAsVariant(QStringLiteral("ItemPID"), anchorRow->asVariant(QStringLiteral("ItemPID")));
    }
    return true;
}

void VYNBillElementRowMover::remapExpandColumnValues(const IVYNRecordPtr &element, int billId)
{
    const IVYNRecordList children = m_elements->getChildElements(element);
    if (children.isEmpty()) {
        remapElementItems(element, billId);
        return;
    }
    for (const IVYNRecordPtr &child : children)
        remapElementItems(child, billId);
}

void VYNBillElementRowMover::remapElementItems(const IVYNRecordPtr &element, int billId)
{
    IVYNTable *items = m_elements->findTable(QStringLiteral("BillItem"));
    if (!element || !items)
        return;
    const IVYNRecordList rows = items->createRecordList(QStringLiteral("BillElementID"), element->id(), true);
    if (rows.isEmpty())
        return;
    for (const char *detailTable : {"BEExpandColumnDetail", "BERateExpandColumnDetail", "BECustomExpandColumnDetail"})
        remapDetailTable(rows, QString::fromLatin1(detailTable), billId);
}

void VYNBillElementRowMover::remapDetailTable(const IVYNRecordList &items, const QString &detailTable, int billId)
{
    IVYNTable *details = m_elements->findTable(detailTable);
    IVYNTable *columns = m_elements->findTable(QStringLiteral("BEExpandColumn"));
    if (!details || !columns)
        return;
    for (const IVYNRecordPtr &item : items) {
        const IVYNRecordList values = details->createRecordList(QStringLiteral("BillItemID"), item->id(), true);
        for (const IVYNRecordPtr &value : values) {
            const IVYNRecordPtr column = columns->findByID(value->asInteger(QStringLiteral("ExpandColumnID"), true));
            if (!column)
                continue;
            const IVYNRecordPtr counterpart = columns->findByCondition(
                VYNSqlCondition(QStringLiteral("BillElementID"), billId)
                & VYNSqlCondition(QStringLiteral("Description"), column->asString(QStringLiteral("Description")))
                & VYNSqlCondition(QStringLiteral("ItemType"), m_elements->getExpandColumnType(column)));
            if (counterpart)
                value->setAsInteger(QStringLiteral("ExpandColumnID"), counterpart->id());
        }
    }
}

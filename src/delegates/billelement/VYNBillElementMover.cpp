#include "VYNBillElementMover.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNBillElementDelegate.h"
#include "VYNBillElementRowMover.h"
#include "billelement.h"

#include <QStringList>

VYNBillElementMover::VYNBillElementMover(VYNBillElementDelegate *elements, IVYNBillItemDelegate *items)
    : m_elements(elements)
    , m_items(items)
    , m_rowMover(new VYNBillElementRowMover(elements, items))
{
}

VYNBillElementMover::~VYNBillElementMover() = default;

IVYNRecordPtr VYNBillElementMover::elementHeadItem(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr element = m_elements->getAncestorOfType(record, billelement::beElement);
    return element ? m_elements->getHeadBillItem(element) : IVYNRecordPtr();
}

IVYNRecordList VYNBillElementMover::childPages(const IVYNRecordPtr &record)
{
    IVYNRecordList pages;
    const IVYNRecordList children = m_elements->getChildElements(record);
    for (const IVYNRecordPtr &child : children) {
        const int type = child->asInteger(QStringLiteral("ItemType"), true);
        if (type == billelement::bePage || type == billelement::beSubPage)
            pages.append(child);
    }
    return pages;
}

void VYNBillElementMover::setItemKindTree(const IVYNRecordPtr &record, int kind, QSet<int> &seen)
{
    if (!record || seen.contains(record->id()))
        return;
    seen.insert(record->id());
    record->setAsInteger(QStringLiteral("ItemKind"), kind);
    const IVYNRecordList pages = childPages(record);
    for (const IVYNRecordPtr &page : pages)
        setItemKindTree(page, kind, seen);
}

void VYNBillElementMover::clearCachedAmounts(const IVYNRecordPtr &headItem)
{
    if (!headItem || !headItem->table())
        return;
    const QStringList fields{QStringLiteral("Amount"), QStringLiteral("AdjAmount"), QStringLiteral("NetAmount")};
    IVYNTableSchema *schema = headItem->table()->getTableSchema();
    for (const QString &name : fields) {
        IVYNFieldSchema *field = schema ? schema->findFieldSchema(name) : nullptr;
        // Calculated fields hold nothing to blank; their cached values are dropped below.
        if (field && field->getFieldType() != ftCalc)
            headItem->setIsNull(name);
    }
    headItem->table()->resetCalculatorFieldData(fields, IVYNRecordList{headItem});
    const IVYNRecordPtr netAmount = m_items ? m_items->rootKind7ValueRow(headItem) : IVYNRecordPtr();
    if (netAmount)
        netAmount->setIsNull(QStringLiteral("Value"));
}

bool VYNBillElementMover::move(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    IVYNTable *elements = m_elements->findTable(QStringLiteral("BillElement"));
    if (!moved || !anchor || !elements || moved == anchor)
        return false;
    const int movedBillId = m_elements->getBillId(moved);
    const int anchorBillId = m_elements->getBillId(anchor);
    const IVYNRecordPtr movedBillHead = m_elements->getBillHeadBillItem(moved);
    const IVYNRecordPtr anchorBillHead = m_elements->getBillHeadBillItem(anchor);
    const IVYNRecordPtr movedElementHead = elementHeadItem(moved);
    const IVYNRecordPtr anchorElementHead = elementHeadItem(anchor);

    const int from = moved->recno();
    const int to = VYNBillElementRowMover::targetPosition(from, anchor->recno(), after);
    if (from != to && !elements->move(from, to))
        return false;

    const int movedType = m_elements->getItemType(moved);
    const int anchorType = m_elements->getItemType(anchor);
    const int kind = m_elements->getItemKind(anchor);
    QSet<int> seen;
    if (movedType == billelement::beElement) {
        if (anchorBillId < 0)
            return false;
        moved->setAsInteger(QStringLiteral("ItemPID"), anchorBillId);
        setItemKindTree(moved, kind, seen);
    } else if (movedType == billelement::bePage || movedType == billelement::beSubPage) {
        // A sub-page is placed like a page, so that the tree and its head rows stay mirrored.
        if (anchorType == billelement::beBill || anchorType == billelement::beElement) {
            moved->setAsInteger(QStringLiteral("ItemPID"), anchor->id());
            setItemKindTree(moved, kind, seen);
        } else if (anchorType == billelement::bePage || anchorType == billelement::beSubPage) {
            moved->setAsVariant(QStringLiteral("ItemPID"), anchor->asVariant(QStringLiteral("ItemPID")));
            setItemKindTree(moved, kind, seen);
        }
    }

    bool result = m_rowMover->moveHeadItem(moved, anchor, movedBillId, anchorBillId, after);
    if (result)
        result = m_rowMover->moveSummaryItem(moved, anchor, after);

    if (movedType == billelement::beElement) {
        clearCachedAmounts(movedBillHead);
        clearCachedAmounts(anchorBillHead);
    } else if (movedType == billelement::bePage || movedType == billelement::beSubPage) {
        clearCachedAmounts(movedElementHead);
        clearCachedAmounts(anchorElementHead);
    }
    return result;
}

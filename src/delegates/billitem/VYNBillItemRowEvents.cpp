#include "VYNBillItemRowEvents.h"

#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "billitem.h"
#include "itemBreakdown.h"
#include "projectinfo.h"
#include "vynappswitch.h"
#include "vynbillitemfields.h"

#include <QStringList>

using vynbillitemfields::resetField;

VYNBillItemRowEvents::VYNBillItemRowEvents(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

void VYNBillItemRowEvents::onItemBreakdownInserted(const IVYNRecordPtr &line)
{
    onItemBreakdownChanged(line);
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    const IVYNRecordPtr owner = line ? line->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    // A new total line of a split item under a heading re-prices the siblings that use its unit.
    if (parent && q.itemType(parent, false) == billitem::biHeading
        && line->asInteger(QStringLiteral("ItemType"), true) == itemBreakdown::ibType2)
        recalcChildrenWithApplyUnit(parent);
}

void VYNBillItemRowEvents::recalcChildrenWithApplyUnit(const IVYNRecordPtr &parent)
{
    const IVYNRecordList children = q.childItems(parent);
    for (const IVYNRecordPtr &child : children) {
        if (child->asString(QStringLiteral("Unit")) == applyUnit)
            q.recalcItemRate(child);
    }
}

void VYNBillItemRowEvents::applySplitItemUnit(const IVYNRecordPtr &item)
{
    if (!item || item->asInteger(QStringLiteral("ItemType"), true) != billitem::biSplitItem)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent || q.itemType(parent, false) != billitem::biHeading)
        return;
    const IVYNRecordList splits = q.splitItemsIn(q.childItems(parent));
    if (splits.size() != 1)
        return;
    if (const IVYNRecordPtr total = q.itemBreakdownOfType2(splits.first()->id())) {
        applyUnit = total->asString(QStringLiteral("ApplyUnit"));
        recalcChildrenWithApplyUnit(parent);
    }
}

void VYNBillItemRowEvents::onQtyDetailChanged(const IVYNRecordPtr &detail)
{
    if (d.projectKind == projectinfo::pkBQLibrary || d.projectKind == projectinfo::pkResourceLibrary || !detail || q.isReplaying())
        return;
    static const QStringList takeoffWords{QStringLiteral("JOVQTY"), QStringLiteral("MXDQTY"),
                                          QStringLiteral("KTLQTY")};
    const auto namesTakeoff = [](const QString &expr) {
        for (const QString &word : takeoffWords) {
            if (expr.contains(word, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const IVYNRecordPtr item = q.findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const IVYNRecordPtr expandDetail =
        q.findRecordById(QStringLiteral("BEExpandColumnDetail"), detail->asInteger(QStringLiteral("BEQtyExpandDetailID"), true));
    if (expandDetail) {
        const QString expr = expandDetail->asString(QStringLiteral("ValueExpr"));
        if (namesTakeoff(expr))
            q.setExpandValueFromText(expandDetail->findField(QStringLiteral("Value")), expr);
        return;
    }
    if (!item)
        return;
    const QString expr = item->asString(QStringLiteral("QtyExpr"));
    if (namesTakeoff(expr))
        q.setQtyFromText(item->findField(QStringLiteral("Qty")), expr);
}

void VYNBillItemRowEvents::onItemBreakdownChanged(const IVYNRecordPtr &line)
{
    if (!line)
        return;
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    if (line->asInteger(QStringLiteral("ItemType"), true) == itemBreakdown::ibType2)
        applyUnit = line->asString(QStringLiteral("ApplyUnit"));
    const IVYNRecordPtr owner = line->masterRecord(QStringLiteral("BillItemID"));
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    const int type = parent ? q.itemType(parent, false) : -1;
    if (type != billitem::biBillItem && type != billitem::biBillSubItem)
        return;
    q.setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), true);
    if (!q.isReplaying())
        q.removePricingItemRelations(parent);
}

void VYNBillItemRowEvents::afterBillItemInserted(const IVYNRecordPtr &item)
{
    if (d.projectKind == projectinfo::pkResourceLibrary || d.projectKind == projectinfo::pkBQLibrary || q.isReplaying() || !item)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    const int type = q.itemType(item, false);
    switch (type) {
    case billitem::biHeading:
    case billitem::biBillItem:
    case billitem::biNote:
    case billitem::biBillSubItem:
    case billitem::biElementHead:
        d.textEntry.setAmountFromText(parent->findField(QStringLiteral("Amount")), QString());
        resetField(parent, QStringLiteral("AdjAmount"));
        d.textEntry.setNetAmountFromText(parent->findField(QStringLiteral("NetAmount")), QString());
        if (type == billitem::biBillSubItem)
            item->setAsVariant(QStringLiteral("ElementCodeID"), parent->asVariant(QStringLiteral("ElementCodeID")));
        break;
    case billitem::biUnitRateSubItem:
    case billitem::biSplitItem: {
        const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
        q.setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    }
    default:
        break;
    }
}

void VYNBillItemRowEvents::afterBillItemDeleted(const IVYNRecordPtr &item)
{
    if (d.projectKind == projectinfo::pkResourceLibrary || d.projectKind == projectinfo::pkBQLibrary || q.isReplaying() || !item)
        return;
    if (item->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        q.clearDependentNetAmounts(item, false);
    // Amount values cached for the row go with it, whether or not it had a parent.
    if (d.amountExpandColumnData)
        d.amountExpandColumnData->removeAmountExpandColCache(item);
    // The deleted row still names its parent.
    const IVYNRecordPtr parent = q.findBillItemById(item->asInteger(QStringLiteral("ItemPID"), true));
    if (!parent)
        return;
    const int stored = item->asInteger(QStringLiteral("ItemType"), true);
    const int type = stored == billitem::biBillSubItem ? billitem::biBillItem : stored;
    const int parentType = q.itemType(parent, false);
    const bool underBillItem = parentType == billitem::biBillItem || parentType == billitem::biBillSubItem;
    const int deletedType = type == billitem::biBillItem && underBillItem ? billitem::biBillSubItem : type;
    switch (deletedType) {
    case billitem::biHeading:
    case billitem::biBillItem:
    case billitem::biNote:
    case billitem::biBillSubItem:
    case billitem::biElementHead:
    case billitem::biPageHead:
        resetField(parent, QStringLiteral("Amount"));
        resetField(parent, QStringLiteral("AdjAmount"));
        resetField(parent, QStringLiteral("NetAmount"));
        if (const IVYNRecordPtr special = q.rootKind7ValueRow(parent))
            resetField(special, QStringLiteral("Value"));
        break;
    case billitem::biUnitRateSubItem:
        q.setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    case billitem::biSplitItem:
        if (parentType == billitem::biHeading)
            q.recalcItemRate(parent);
        else if (underBillItem)
            q.setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    default:
        break;
    }
    if ((deletedType == billitem::biBillItem || deletedType == billitem::biBillSubItem) && underBillItem
        && q.childItemKind(parent) != 1)
        q.adjustFieldsToItemType(parent);
}

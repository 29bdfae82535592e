#include "VYNBillItemFieldRules.h"

#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "vynbillitemfields.h"
#include "vynnames.h"

using vynbillitemfields::isAdjustmentField;
using vynbillitemfields::isAmountField;
using vynbillitemfields::isMarkupField;
using vynbillitemfields::isQtyField;
using vynbillitemfields::isTotalField;
using vynnames::isOneOf;
using vynnames::isSameName;

VYNBillItemFieldRules::VYNBillItemFieldRules(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNBillItemFieldRules::isApplicable(const FieldData &data)
{
    const ItemTypeRules *rules = rulesOfItemType(q.itemType(data.record, true));
    return rules && rules->isApplicable(*this, data);
}

bool VYNBillItemFieldRules::canEdit(const FieldData &data)
{
    if (!data.record)
        return false;
    const ItemTypeRules *rules = rulesOfItemType(q.itemType(data.record, false));
    return rules && rules->canEdit(*this, data);
}

const VYNBillItemFieldRules::ItemTypeRules *VYNBillItemFieldRules::rulesOfItemType(int type)
{
    using R = VYNBillItemFieldRules;
    // The delegate's virtual rules are asked through it, so that a derived delegate's own rules count.
    static const ItemTypeRules heading{[](R &r, const FieldData &f) { return r.q.isHeadingFieldApplicable(f); },
                                       [](R &r, const FieldData &f) { return r.q.canEditHeadingField(f); }};
    static const ItemTypeRules billItem{[](R &r, const FieldData &f) { return r.q.isBillItemFieldApplicable(f); },
                                        [](R &r, const FieldData &f) { return r.q.canEditBillItemField(f); }};
    static const ItemTypeRules rateSubItem{[](R &r, const FieldData &f) { return r.q.isRateSubItemFieldApplicable(f); },
                                           [](R &r, const FieldData &f) { return r.q.canEditRateSubItemField(f); }};
    static const ItemTypeRules note{[](R &r, const FieldData &f) { return r.isNoteFieldApplicable(f); },
                                    [](R &r, const FieldData &f) { return r.canEditNoteField(f); }};
    static const ItemTypeRules structureRow{[](R &r, const FieldData &f) { return r.q.isStructureRowFieldApplicable(f); },
                                            [](R &r, const FieldData &f) { return r.canEditStructureRowField(f); }};
    static const ItemTypeRules composite{[](R &r, const FieldData &f) { return r.isCompositeItemFieldApplicable(f); },
                                         [](R &r, const FieldData &f) { return r.canEditCompositeItemField(f); }};
    static const ItemTypeRules split{[](R &r, const FieldData &f) { return r.isSplitItemFieldApplicable(f); },
                                     [](R &r, const FieldData &f) { return r.canEditSplitItemField(f); }};
    static const ItemTypeRules subtotal{[](R &r, const FieldData &f) { return r.isSubtotalFieldApplicable(f); },
                                        [](R &r, const FieldData &f) { return r.canEditSubtotalField(f); }};
    switch (type) {
    case billitem::biHeading:
        return &heading;
    case billitem::biBillItem:
    case billitem::biBillSubItem:
        return &billItem;
    case billitem::biUnitRateSubItem:
        return &rateSubItem;
    case billitem::biNote:
        return &note;
    case billitem::biBillHead:
    case billitem::biElementHead:
    case billitem::biPageHead:
        return &structureRow;
    case billitem::biCompositeItem:
        return &composite;
    case billitem::biSplitItem:
        return &split;
    case billitem::biSubtotal:
        return &subtotal;
    default:
        return nullptr;
    }
}

VYNBillItemFieldRules::NameTraits VYNBillItemFieldRules::nameTraits(const QString &name)
{
    const auto kept = m_nameTraits.constFind(name);
    if (kept != m_nameTraits.constEnd())
        return kept.value();
    NameTraits traits;
    traits.common = isOneOf(name, {"Description", "SN", "ItemType", "Remark"});
    traits.decimalSetting = isDecimalSettingField(name);
    traits.rowAlways = isOneOf(name, {"Unit", "RateType", "ElementCodeID", "ElementCodeCustom", "VirtualColumnSC"});
    traits.amount = isSameName(name, "Amount");
    traits.tradeOrCode = isOneOf(name, {"TradeCodeID", "TradeCodeCustom", "Code"});
    traits.sorCode = isSameName(name, "SORCode");
    traits.rate = isOneOf(name, {"Rate", "RateExpr"});
    traits.rateDecimal = isSameName(name, "RateDecimal");
    traits.value = isSameName(name, "Value");
    traits.valueExpr = isSameName(name, "ValueExpr");
    traits.qty = isQtyField(name);
    traits.adjustment = isAdjustmentField(name);
    traits.markup = isMarkupField(name);
    traits.amountField = isAmountField(name);
    traits.amountOnlyExcluded = isOneOf(name, {"AdjRate", "MarkupRate", "SORCode"});
    traits.notPriced = isOneOf(name, {"Amount", "NetAmountExpr"});
    // Field names are few; anything past that is not worth keeping.
    if (m_nameTraits.size() >= 1024)
        m_nameTraits.clear();
    m_nameTraits.insert(name, traits);
    return traits;
}

bool VYNBillItemFieldRules::isCommonItemField(const FieldData &data)
{
    return q.isIdentityField(data) || nameTraits(data.fieldName).common;
}

bool VYNBillItemFieldRules::isDecimalSettingField(const QString &name)
{
    return name.contains(QLatin1String("Decimal")) || name.contains(QLatin1String("FormulaMode"));
}

int VYNBillItemFieldRules::cellKind(const FieldData &data)
{
    if (!data.isExpandColumn || !data.expandColumn)
        return -1;
    return data.expandColumn->asInteger(QStringLiteral("ItemType"), true);
}

int VYNBillItemFieldRules::cellKindById(const FieldData &data)
{
    if (!data.isExpandColumn || !data.expandColumn)
        return -1;
    return q.expandColumnKindById(data.expandColumn->id());
}

bool VYNBillItemFieldRules::isLockedByReference(const FieldData &data)
{
    if (!data.record || !q.isSubconReferenced(data.record))
        return false;
    const int kind = cellKind(data);
    if (!data.isExpandColumn && q.isVirtualColumn(data.fieldName))
        return true;
    if (kind == beexpandcolumn::ecTotal && q.rateType(data.record) == billitem::rtAmountOnly)
        return true;
    return kind == beexpandcolumn::ecRate || (!data.isExpandColumn && isSameName(data.fieldName, "SORCode"));
}

bool VYNBillItemFieldRules::passesInUseRule(const FieldData &data)
{
    if (d.ignoreNotUsed || !q.isNotUsed(data.record))
        return true;
    return isOneOf(data.fieldName, {"SN", "Remark", "Code"});
}

bool VYNBillItemFieldRules::isNoteFieldApplicable(const FieldData &data)
{
    if (isCommonItemField(data))
        return true;
    if (data.isExpandColumn)
        return cellKind(data) == beexpandcolumn::ecTotal;
    return isOneOf(data.fieldName, {"Amount", "VirtualColumnSC"});
}

bool VYNBillItemFieldRules::isSplitItemFieldApplicable(const FieldData &data)
{
    if (isCommonItemField(data) || isDecimalSettingField(data.fieldName))
        return true;
    if (!data.isExpandColumn && isOneOf(data.fieldName, {"Code", "VirtualColumnSC", "RateDecimal"}))
        return true;
    const int kind = cellKind(data);
    return data.isExpandColumn && (kind == beexpandcolumn::ecCustom || kind == beexpandcolumn::ecSubConRate);
}

bool VYNBillItemFieldRules::isSubtotalFieldApplicable(const FieldData &data)
{
    if (isCommonItemField(data))
        return true;
    if (!data.isExpandColumn)
        return isOneOf(data.fieldName, {"Amount", "NetAmount", "Code", "VirtualColumnSC"});
    const int kind = cellKind(data);
    return kind == beexpandcolumn::ecTotal || kind == beexpandcolumn::ecContractorTotal;
}

bool VYNBillItemFieldRules::isCompositeItemFieldApplicable(const FieldData &data)
{
    return q.isBillItemFieldApplicable(data) && !isSameName(data.fieldName, "TradeCodeID");
}

bool VYNBillItemFieldRules::canEditNoteField(const FieldData &data)
{
    if (!isNoteFieldApplicable(data) || !passesInUseRule(data))
        return false;
    if (data.isExpandColumn)
        return cellKind(data) != beexpandcolumn::ecTotal;
    return !isSameName(data.fieldName, "Amount");
}

bool VYNBillItemFieldRules::canEditSplitItemField(const FieldData &data)
{
    return isSplitItemFieldApplicable(data) && !isOneOf(data.fieldName, {"Rate", "RateExpr"});
}

bool VYNBillItemFieldRules::canEditStructureRowField(const FieldData &data)
{
    if (!q.isStructureRowFieldApplicable(data))
        return false;
    if (!data.isExpandColumn && isTotalField(data.fieldName))
        return false;
    return cellKindById(data) != beexpandcolumn::ecNetAmount;
}

bool VYNBillItemFieldRules::canEditSubtotalField(const FieldData &data)
{
    return isSubtotalFieldApplicable(data) && !data.isExpandColumn && isSameName(data.fieldName, "Description");
}

bool VYNBillItemFieldRules::canEditCompositeItemField(const FieldData &data)
{
    return q.canEditBillItemField(data) && !isSameName(data.fieldName, "TradeCodeID");
}

bool VYNBillItemFieldRules::canInputExpandValue(const IVYNRecordPtr &billItem, const IVYNRecordPtr &expandColumn,
                                                const IVYNRecordPtr &detail)
{
    FieldData data;
    data.record = billItem;
    data.expandColumn = expandColumn;
    data.expandColumnDetail = detail;
    data.field = detail ? detail->findField(QStringLiteral("Value")) : IVYNFieldPtr();
    data.fieldName = QStringLiteral("Value");
    data.isExpandColumn = true;
    return q.canEditField(data);
}

void VYNBillItemFieldRules::inheritParentFlag(const IVYNRecordPtr &item)
{
    if (!item || q.isElementItemType(q.itemType(item, false)))
        return;
    const auto follow = [this](const IVYNRecordPtr &row, const IVYNRecordPtr &parent) {
        if (q.isFlagged(parent))
            row->setAsInteger(QStringLiteral("Flag"), 31);
        else if (!row->isNull(QStringLiteral("Flag")))
            row->setIsNull(QStringLiteral("Flag"));
    };
    if (const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"))) {
        const bool headingUnderElement =
            q.itemType(item, false) == billitem::biHeading && q.isElementItemType(q.itemType(parent, false));
        if (!headingUnderElement)
            follow(item, parent);
    }
    for (const IVYNRecordPtr &row : q.allDescendants(item)) {
        if (const IVYNRecordPtr parent = row->masterRecord(QStringLiteral("ItemPID")))
            follow(row, parent);
    }
}

void VYNBillItemFieldRules::inheritElementCode(const IVYNRecordPtr &item)
{
    if (!item || q.itemType(item, false) != billitem::biBillSubItem)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (parent && !parent->isNull(QStringLiteral("ElementCodeID"))) {
        item->setAsVariant(QStringLiteral("ElementCodeID"), parent->asVariant(QStringLiteral("ElementCodeID")));
        item->setIsNull(QStringLiteral("ElementCodeCustom"));
    } else if (parent && !parent->isNull(QStringLiteral("ElementCodeCustom"))) {
        item->setAsVariant(QStringLiteral("ElementCodeCustom"), parent->asVariant(QStringLiteral("ElementCodeCustom")));
        item->setIsNull(QStringLiteral("ElementCodeID"));
    } else {
        item->setIsNull(QStringLiteral("ElementCodeID"));
        item->setIsNull(QStringLiteral("ElementCodeCustom"));
    }
}

void VYNBillItemFieldRules::onRatioFieldUpdated(const FieldData &data)
{
    const int type = q.itemType(data.record, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem)
        q.restoreClearedValue(data);
}

// Which fields a row carries, which a user may type into, how typed texts become field writes, and the
// rules of units.
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "vynbillitemfields.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNJovLinkKey.h"
#include "VYNParseArithmetic.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"

#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynnames.h"

#include <QRegularExpression>

using vynnames::isOneOf;
using vynnames::isSameName;

namespace {

bool isQtyField(const QString &name)
{
    return isOneOf(name, {"Qty", "QtyExpr", "QtyDecimal", "QtyFormulaMode"});
}

bool isAdjustmentField(const QString &name)
{
    return isOneOf(name, {"AdjRate", "AdjRatio", "AdjRatioExpr", "AdjAmount"});
}

bool isMarkupField(const QString &name)
{
    return isOneOf(name, {"MarkupRate", "MarkupRatio", "MarkupRatioExpr", "Amount"});
}

bool isAmountField(const QString &name)
{
    return isOneOf(name, {"NetAmount", "NetAmountExpr", "AdjAmount", "Amount"});
}

bool isTotalField(const QString &name)
{
    return isOneOf(name, {"Amount", "AdjAmount", "NetAmount"});
}

bool isDecimalField(const QString &name)
{
    return isOneOf(name, {"RateDecimal", "QtyDecimal", "NetAmountDecimal", "MarkupRateDecimal", "AmountDecimal"});
}

// The quantity-source words in the order in which they are checked and released.
const QStringList &sourceWords()
{
    static const QStringList words{QStringLiteral("JOVQTY"), QStringLiteral("MXDQTY"), QStringLiteral("KTLQTY"),
                                   QStringLiteral("ManualQTY"), QStringLiteral("ExcelQTY")};
    return words;
}

// The word as a word of its own, in any letter case.
QRegularExpression wordPattern(const QString &word)
{
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
}

bool namesWord(const QString &text, const QString &word)
{
    return wordPattern(word).match(text).hasMatch();
}

QString replaceWord(QString text, const QString &word, const QString &by)
{
    return text.replace(wordPattern(word), by);
}

} // namespace

bool VYNBillItemDelegate::isIdentityField(const VYNBillItemFieldData &data)
{
    if (data.isExpandColumn)
        return isOneOf(data.fieldName, {"BillItemID", "ExpandColumnID", "recno"});
    return isOneOf(data.fieldName, {"ItemID", "ItemPID", "BillElementID", "recno"});
}

bool VYNBillItemDelegate::isCommonItemField(const VYNBillItemFieldData &data)
{
    return isIdentityField(data) || isOneOf(data.fieldName, {"Description", "SN", "ItemType", "Remark"});
}

bool VYNBillItemDelegate::isDecimalSettingField(const QString &name)
{
    return name.contains(QLatin1String("Decimal")) || name.contains(QLatin1String("FormulaMode"));
}

bool VYNBillItemDelegate::isLumpSumExcludedField(const QString &fieldName)
{
    Q_UNUSED(fieldName)
    return false;
}

int VYNBillItemDelegate::cellKind(const VYNBillItemFieldData &data)
{
    if (!data.isExpandColumn || !data.expandColumn)
        return -1;
    return data.expandColumn->asInteger(QStringLiteral("ItemType"), true);
}

int VYNBillItemDelegate::cellKindById(const VYNBillItemFieldData &data)
{
    if (!data.isExpandColumn || !data.expandColumn)
        return -1;
    return expandColumnKindById(data.expandColumn->id());
}

bool VYNBillItemDelegate::isLockedByReference(const VYNBillItemFieldData &data)
{
    if (!data.record || !isSubconReferenced(data.record))
        return false;
    const int kind = cellKind(data);
    if (!data.isExpandColumn && isVirtualColumn(data.fieldName))
        return true;
    if (kind == 1 && rateType(data.record) == billitem::rtAmountOnly)
        return true;
    return kind == 2 || (!data.isExpandColumn && isSameName(data.fieldName, "SORCode"));
}

bool VYNBillItemDelegate::passesInUseRule(const VYNBillItemFieldData &data)
{
    if (d->ignoreNotUsed || !isNotUsed(data.record))
        return true;
    return isOneOf(data.fieldName, {"SN", "Remark", "Code"});
}

const VYNBillItemDelegate::ItemTypeRules *VYNBillItemDelegate::rulesOfItemType(int type)
{
    using D = VYNBillItemDelegate;
    static const ItemTypeRules heading{&D::isHeadingFieldApplicable, &D::canEditHeadingField};
    static const ItemTypeRules billItem{&D::isBillItemFieldApplicable, &D::canEditBillItemField};
    static const ItemTypeRules rateSubItem{&D::isRateSubItemFieldApplicable, &D::canEditRateSubItemField};
    static const ItemTypeRules note{&D::isNoteFieldApplicable, &D::canEditNoteField};
    static const ItemTypeRules structureRow{&D::isStructureRowFieldApplicable, &D::canEditStructureRowField};
    static const ItemTypeRules composite{&D::isCompositeItemFieldApplicable, &D::canEditCompositeItemField};
    static const ItemTypeRules split{&D::isSplitItemFieldApplicable, &D::canEditSplitItemField};
    static const ItemTypeRules subtotal{&D::isSubtotalFieldApplicable, &D::canEditSubtotalField};
    switch (type) {
    case 0:
        return &heading;
    case 1:
    case 4:
        return &billItem;
    case 2:
        return &rateSubItem;
    case 3:
        return &note;
    case 5:
    case 6:
    case 7:
        return &structureRow;
    case 8:
        return &composite;
    case 9:
        return &split;
    case 10:
        return &subtotal;
    default:
        return nullptr;
    }
}

bool VYNBillItemDelegate::isFieldApplicable(const VYNBillItemFieldData &data)
{
    const ItemTypeRules *rules = rulesOfItemType(itemType(data.record, true));
    return rules && (this->*rules->isApplicable)(data);
}

bool VYNBillItemDelegate::isHeadingFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isCommonItemField(data))
        return true;
    if (data.isExpandColumn)
        return cellKind(data) == 1;
    return isOneOf(data.fieldName, {"Amount", "Code", "VirtualColumnSC"});
}

bool VYNBillItemDelegate::isNoteFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isCommonItemField(data))
        return true;
    if (data.isExpandColumn)
        return cellKind(data) == 1;
    return isOneOf(data.fieldName, {"Amount", "VirtualColumnSC"});
}

bool VYNBillItemDelegate::isRateSubItemFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isCommonItemField(data) || isDecimalSettingField(data.fieldName))
        return true;
    if (data.isExpandColumn)
        return cellKind(data) == 4;
    if (isLockedByReference(data))
        return false;
    if (isOneOf(data.fieldName, {"Code", "Unit", "VirtualColumnSC", "SORCode"}))
        return true;
    return isOneOf(data.fieldName, {"Rate", "RateExpr", "RateDecimal"}) || isVirtualRateColumn(data.fieldName);
}

bool VYNBillItemDelegate::isSplitItemFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isCommonItemField(data) || isDecimalSettingField(data.fieldName))
        return true;
    if (!data.isExpandColumn && isOneOf(data.fieldName, {"Code", "VirtualColumnSC", "RateDecimal"}))
        return true;
    const int kind = cellKind(data);
    return data.isExpandColumn && (kind == 3 || kind == 4);
}

bool VYNBillItemDelegate::isStructureRowFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isIdentityField(data))
        return true;
    if (data.isExpandColumn)
        return cellKindById(data) == 7;
    return isOneOf(data.fieldName, {"Description", "ItemType"}) || isTotalField(data.fieldName);
}

bool VYNBillItemDelegate::isSubtotalFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isCommonItemField(data))
        return true;
    if (!data.isExpandColumn)
        return isOneOf(data.fieldName, {"Amount", "NetAmount", "Code", "VirtualColumnSC"});
    const int kind = cellKind(data);
    return kind == 1 || kind == 9;
}

bool VYNBillItemDelegate::isCompositeItemFieldApplicable(const VYNBillItemFieldData &data)
{
    return isBillItemFieldApplicable(data) && !isSameName(data.fieldName, "TradeCodeID");
}

bool VYNBillItemDelegate::isBillItemFieldApplicable(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    if (isCommonItemField(data) || isDecimalSettingField(name)
        || (!data.isExpandColumn
            && isOneOf(name, {"Unit", "RateType", "ElementCodeID", "ElementCodeCustom", "VirtualColumnSC"})))
        return true;
    if (data.isExpandColumn && isRateTypeExprDetail(data.expandColumnDetail))
        return true;
    const int rate = rateType(data.record);
    const int childKind = childItemKind(data.record);
    const int kind = cellKind(data);
    if (d->isParentBillItem(data.record, childKind)) {
        if (rate == billitem::rtRateOnly)
            return false;
        return data.isExpandColumn ? kind == 1 : isSameName(name, "Amount");
    }
    if (!data.isExpandColumn && isOneOf(name, {"TradeCodeID", "TradeCodeCustom", "Code"}))
        return true;
    if (childKind == 2) {
        if (!data.isExpandColumn && (isVirtualColumn(name) || isSameName(name, "SORCode")))
            return false;
        if (data.isExpandColumn && isOneOf(name, {"Rate", "RateExpr"}))
            return false;
        if (data.isExpandColumn && isSameName(name, "Value")) {
            const int byId = cellKindById(data);
            if (byId == 6 || byId == 7)
                return true;
        }
    }
    const bool rateField = !data.isExpandColumn
                           && (isOneOf(name, {"Rate", "RateExpr", "RateDecimal"}) || isVirtualRateColumn(name));
    const bool qtyOrValue = data.isExpandColumn ? (isOneOf(name, {"Value", "ValueExpr"}) && (kind == 0 || kind == 8))
                                                : isQtyField(name);
    bool applies = true;
    switch (rate) {
    case billitem::rtRateOnly:
        applies = (rateField || (!data.isExpandColumn && (isAdjustmentField(name) || isMarkupField(name)))
                   || kind == 6 || kind == 4 || (!data.isExpandColumn && isSameName(name, "SORCode")))
                  && !isAmountField(name);
        break;
    case billitem::rtAmountOnly:
        applies = !(qtyOrValue || rateField || (!data.isExpandColumn && isOneOf(name, {"AdjRate", "MarkupRate", "SORCode"}))
                    || kind == 6 || kind == 4 || isLumpSumExcludedField(name));
        break;
    case billitem::rtNotPriced:
        applies = data.isExpandColumn ? kind == 1 : isOneOf(name, {"Amount", "NetAmountExpr"});
        break;
    case billitem::rtProvisionalPrice:
        applies = !(qtyOrValue || kind == 2);
        break;
    default:
        break;
    }
    return applies && !isLockedByReference(data);
}

bool VYNBillItemDelegate::canEditField(const VYNBillItemFieldData &data)
{
    if (!data.record)
        return false;
    const ItemTypeRules *rules = rulesOfItemType(itemType(data.record, false));
    return rules && (this->*rules->canEdit)(data);
}

bool VYNBillItemDelegate::canEditHeadingField(const VYNBillItemFieldData &data)
{
    if (!isHeadingFieldApplicable(data) || !passesInUseRule(data))
        return false;
    if (data.isExpandColumn)
        return cellKind(data) != 1;
    if (isSameName(data.fieldName, "Amount"))
        return false;
    return !(isSameName(data.fieldName, "Remark") && d->projectKind == 5);
}

bool VYNBillItemDelegate::canEditNoteField(const VYNBillItemFieldData &data)
{
    if (!isNoteFieldApplicable(data) || !passesInUseRule(data))
        return false;
    if (data.isExpandColumn)
        return cellKind(data) != 1;
    return !isSameName(data.fieldName, "Amount");
}

bool VYNBillItemDelegate::canEditRateSubItemField(const VYNBillItemFieldData &data)
{
    if (!isRateSubItemFieldApplicable(data) || !passesInUseRule(data))
        return false;
    if (!data.isExpandColumn && isOneOf(data.fieldName, {"Rate", "RateExpr"}) && isSubconReferenced(data.record))
        return false;
    return cellKind(data) != 4;
}

bool VYNBillItemDelegate::canEditSplitItemField(const VYNBillItemFieldData &data)
{
    return isSplitItemFieldApplicable(data) && !isOneOf(data.fieldName, {"Rate", "RateExpr"});
}

bool VYNBillItemDelegate::canEditStructureRowField(const VYNBillItemFieldData &data)
{
    if (!isStructureRowFieldApplicable(data))
        return false;
    if (!data.isExpandColumn && isTotalField(data.fieldName))
        return false;
    return cellKindById(data) != 7;
}

bool VYNBillItemDelegate::canEditSubtotalField(const VYNBillItemFieldData &data)
{
    return isSubtotalFieldApplicable(data) && !data.isExpandColumn && isSameName(data.fieldName, "Description");
}

bool VYNBillItemDelegate::canEditCompositeItemField(const VYNBillItemFieldData &data)
{
    return canEditBillItemField(data) && !isSameName(data.fieldName, "TradeCodeID");
}

bool VYNBillItemDelegate::canEditBillItemField(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    if (!isBillItemFieldApplicable(data) || !passesInUseRule(data))
        return false;
    if (!data.isExpandColumn && isDecimalField(name))
        return true;
    if (!data.isExpandColumn && isSameName(name, "ElementCodeID"))
        return itemType(data.record, false) == billitem::biBillItem;
    if (!data.isExpandColumn && isSameName(name, "TradeQty"))
        return false;
    const int kind = cellKind(data);
    if ((kind == 0 || kind == 1) && isRateTypeExprDetail(data.expandColumnDetail))
        return false;
    const int rate = rateType(data.record);
    const int childKind = childItemKind(data.record);
    if (d->isParentBillItem(data.record, childKind))
        return !(data.isExpandColumn ? kind == 1 : isOneOf(name, {"Amount", "TradeUnit"}));
    const bool splitChild = hasOnlySplitChild(data.record);
    const bool inSplit = sharesSplitApplyUnit(data.record);
    if (data.isExpandColumn) {
        if (kind == 1 || kind == 2) {
            if (rate == billitem::rtNotPriced && kind == 1)
                return false;
            if (splitChild || (inSplit && rate != billitem::rtAmountOnly) || rate == billitem::rtProvisionalPrice)
                return false;
            if (kind == 2 && !data.record->isNull(QStringLiteral("Rate")))
                return false;
            return rate == billitem::rtAmountOnly || data.expandColumn->asString(QStringLiteral("Formula")).isEmpty();
        }
        if (name == QLatin1String("Formula") && (kind == 6 || kind == 7))
            return true;
        if (kind >= 4 && kind <= 7)
            return false;
    } else if (isOneOf(name, {"Qty", "QtyExpr"})) {
        if (hasExpandColumns(data.record, 0))
            return false;
    } else if (isOneOf(name, {"Rate", "RateExpr"})) {
        if (childKind == 2 || splitChild || inSplit || isSubconReferenced(data.record))
            return false;
        if (!hasExpandColumns(data.record, 2))
            return true;
        return !hasExpandColumnInput(data.record, 2);
    } else if (isSameName(name, "TradeFactor")) {
        return !data.record->asString(QStringLiteral("TradeUnit")).isEmpty();
    }
    if (childKind == 2 && isOneOf(name, {"Rate", "RateExpr"}))
        return false;
    if (childKind == 0 && isOneOf(name, {"Rate", "RateExpr", "SORCode"}) && (splitChild || inSplit))
        return false;
    if (rate == billitem::rtAmountOnly) {
        if (isOneOf(name, {"NetAmount", "NetAmountExpr"}) && !isSubconReferenced(data.record)
            && !hasExpandColumns(data.record, 1))
            return true;
        if (isSameName(name, "TradeUnit"))
            return false;
    }
    if (rate == billitem::rtRateOnly && isSameName(name, "TradeUnit"))
        return false;
    if (rate == billitem::rtNotPriced && isSameName(name, "NetAmountExpr"))
        return true;
    return data.isExpandColumn || !isAmountField(name);
}

bool VYNBillItemDelegate::canInputExpandValue(const IVYNRecordPtr &billItem, const IVYNRecordPtr &expandColumn,
                                              const IVYNRecordPtr &detail)
{
    VYNBillItemFieldData data;
    data.record = billItem;
    data.expandColumn = expandColumn;
    data.expandColumnDetail = detail;
    data.field = detail ? detail->findField(QStringLiteral("Value")) : IVYNFieldPtr();
    data.fieldName = QStringLiteral("Value");
    data.isExpandColumn = true;
    return canEditField(data);
}

void VYNBillItemDelegate::inheritParentFlag(const IVYNRecordPtr &item)
{
    if (!item || isElementItemType(itemType(item, false)))
        return;
    const auto follow = [this](const IVYNRecordPtr &row, const IVYNRecordPtr &parent) {
        if (isFlagged(parent))
            row->setAsInteger(QStringLiteral("Flag"), 31);
        else if (!row->isNull(QStringLiteral("Flag")))
            row->setIsNull(QStringLiteral("Flag"));
    };
    if (const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"))) {
        const bool headingUnderElement =
            itemType(item, false) == billitem::biHeading && isElementItemType(itemType(parent, false));
        if (!headingUnderElement)
            follow(item, parent);
    }
    for (const IVYNRecordPtr &row : allDescendants(item)) {
        if (const IVYNRecordPtr parent = row->masterRecord(QStringLiteral("ItemPID")))
            follow(row, parent);
    }
}

void VYNBillItemDelegate::inheritElementCode(const IVYNRecordPtr &item)
{
    if (!item || itemType(item, false) != billitem::biBillSubItem)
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

void VYNBillItemDelegate::onRatioFieldUpdated(const VYNBillItemFieldData &data)
{
    const int type = itemType(data.record, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem)
        restoreClearedValue(data);
}

void VYNBillItemDelegate::adjustFieldsToItemType(IVYNRecordPtr record)
{
    if (!record)
        return;
    VYNBillItemFieldData data;
    const bool billItemRow = isBillItemRecord(record);
    if (billItemRow) {
        data.record = record;
    } else {
        data.record = record->masterRecord(QStringLiteral("BillItemID"));
        data.expandColumnDetail = record;
        data.expandColumn = record->masterRecord(QStringLiteral("ExpandColumnID"));
        data.isExpandColumn = true;
    }
    for (int i = 0; i < record->fieldCount(); ++i) {
        const IVYNFieldPtr field = record->getField(i);
        if (!field)
            continue;
        data.field = field;
        data.fieldName = field->getFieldName();
        const QString &name = data.fieldName;
        if (isIdentityField(data) || isOneOf(name, {"PageBreakFlag", "ReferenceStatus", "IsNotUsed", "PrintToReport"}))
            continue;
        if (isSameName(name, "Flag")) {
            inheritParentFlag(data.record);
            continue;
        }
        if (canEditField(data)) {
            if (field->isNull()) {
                if (field->isCalcOrNullCalcField())
                    field->recalcData();
                onRatioFieldUpdated(data);
            }
            continue;
        }
        if (isFieldApplicable(data)) {
            if (data.isExpandColumn && isRateTypeExprDetail(data.expandColumnDetail) && !field->isNull())
                continue;
            if (field->isCalcOrNullCalcField()) {
                if (field->isNull())
                    field->recalcData();
                else
                    setFieldValue(field, QString());
            } else if (isOneOf(name, {"ElementCodeID", "ElementCodeCustom"})) {
                inheritElementCode(data.record);
            } else if (!field->isNull()) {
                setFieldValue(field, QString());
            }
            continue;
        }
        if (billItemRow && isSameName(name, "Rate")) {
            clearVirtualColumnRates(data.record, false, true);
            continue;
        }
        if (data.isExpandColumn && isSameName(name, "Rate") && cellKind(data) == 2) {
            setRateExpr(field, QString(), QString(), true);
            continue;
        }
        if (isSameName(name, "Qty") || (data.isExpandColumn && cellKind(data) == 0)) {
            const IVYNRecordPtr detail = data.isExpandColumn ? record : IVYNRecordPtr();
            for (int kind : {1, 2, 3})
                clearLinkedQty(data.record, detail, kind);
            IVYNProjectDelegates *registry = projectDelegatesInterface();
            if (IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr) {
                const int columnId = data.expandColumn ? data.expandColumn->id() : 0;
                if (data.record)
                    manual->removeSheet(data.record->id(), columnId);
            }
        }
        if (!field->isNull() || field->isCalcOrNullCalcField())
            field->setIsNull();
    }
    if (!billItemRow)
        return;
    if (!canEditVirtualColumns(record))
        removePricingItemRelations(record);
    if (record->asInteger(QStringLiteral("ReferenceStatus"), true) == 1)
        record->setAsInteger(QStringLiteral("ReferenceStatus"), 0);
    IVYNRecordList details;
    for (int kind : {2, 3, 0, 1, 8, 9})
        details += expandColumnDetails(record, kind);
    if (const IVYNRecordPtr root = rootKind6ValueRow(record))
        details.append(root);
    IVYNBillItemDelegate *self = this;
    for (const IVYNRecordPtr &detail : qAsConst(details))
        self->adjustFieldsToItemType(detail);
}

void VYNBillItemDelegate::removeDivisionBy(QString &text, const QString &word)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpression division(QStringLiteral("/%1").arg(QRegularExpression::escape(word)),
                                      QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = division.match(text);
    while (match.hasMatch()) {
        const int slash = match.capturedStart();
        int start = 0;
        for (int i = slash - 1; i >= 0; --i) {
            if (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')) {
                start = i + 1;
                break;
            }
        }
        text.replace(start, match.capturedEnd() - start, QStringLiteral("0"));
        match = division.match(text);
    }
}

bool VYNBillItemDelegate::isValidFieldText(const QString &fieldName, const QString &text,
                                           const beexpandcolumn::VYNItemType &expandColumnKind)
{
    if (text.isEmpty())
        return !isOneOf(fieldName, {"AdjRatio", "MarkupRatio"});
    const bool numericValue = isSameName(fieldName, "Value")
                              && (expandColumnKind == beexpandcolumn::ecTotal
                                  || expandColumnKind == beexpandcolumn::ecContractorQuantity
                                  || expandColumnKind == beexpandcolumn::ecContractorTotal);
    if (numericValue
        || isOneOf(fieldName, {"Rate", "AdjRatio", "MarkupRatio", "MarkupRate", "AdjRate", "Amount", "NetAmount",
                               "VirtualColumnAllInRate", "VirtualColumnMaterialRate", "VirtualColumnLaborRate",
                               "VirtualColumnEquipRate", "VirtualColumnOtherRate", "TradeFactor"}))
        return VYNParseArithmetic::check(text, true);
    if (isSameName(fieldName, "Qty") || (isSameName(fieldName, "Value") && expandColumnKind == beexpandcolumn::ecQuantity)) {
        bool anyWord = false;
        for (const QString &word : sourceWords())
            anyWord = anyWord || text.contains(word, Qt::CaseInsensitive);
        if (!anyWord)
            return VYNParseArithmetic::check(text, true);
        QString working = text;
        for (const QString &word : sourceWords()) {
            if (!working.contains(word, Qt::CaseInsensitive))
                continue;
            if (!namesWord(working, word))
                return false;
            if (word == QLatin1String("ManualQTY"))
                removeDivisionBy(working, word);
            working = replaceWord(working, word, QStringLiteral("0"));
        }
        return VYNParseArithmetic::check(working, false);
    }
    if (isSameName(fieldName, "Code")) {
        IVYNPricingItemDelegate *pricing = d->pricingItems();
        if (pricing)
            return pricing->isValidCode(text);
        // The rule of pricing codes, also without pricing: no operators or brackets, and not a plain number.
        static const QRegularExpression forbidden(QStringLiteral("[+\\-*\\[\\]{}±×÷（）【】]"));
        return !text.contains(forbidden) && !isNumeric(text);
    }
    if (isSameName(fieldName, "ElementCodeID")) {
        static const QRegularExpression pattern(QStringLiteral("^[0-9a-zA-Z\\n]{0,255}$"));
        return pattern.match(text).hasMatch();
    }
    return true;
}

bool VYNBillItemDelegate::isTextLengthAllowed(const QString &fieldName, const QString &text, bool limitDescription)
{
    if (isOneOf(fieldName, {"Unit", "TradeUnit", "TradeCodeID", "SN"}) || (limitDescription && isSameName(fieldName, "Description")))
        return text.size() < 256;
    if (isOneOf(fieldName, {"Code", "Rate", "Amount", "NetAmount", "VirtualColumnMaterialRate", "VirtualColumnLaborRate",
                            "VirtualColumnEquipRate", "VirtualColumnOtherRate"}))
        return text.size() < 101;
    return true;
}

bool VYNBillItemDelegate::setCellValue(VYNBillItemFieldData &data, QString text)
{
    if (!canEditField(data))
        return false;
    IVYNFieldPtr field = data.field;
    if (!field && data.isExpandColumn) {
        if (!data.expandColumnDetail && data.record)
            data.expandColumnDetail = obtainExpandValueRow(data.record, data.expandColumn);
        if (data.expandColumnDetail)
            field = data.expandColumnDetail->findField(data.fieldName);
    }
    if (!field)
        return false;
    IVYNBillItemDelegate *self = this;
    return self->setFieldValue(field, text);
}

bool VYNBillItemDelegate::setFieldValue(IVYNFieldPtr field, QString text)
{
    if (!field || !field->record()) {
        VYN_LOG_ERROR(QStringLiteral("A bill item field without record cannot take a text"));
        return false;
    }
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    if (isSameName(name, "Description"))
        return setDescriptionFromText(field, text);
    if (isSameName(name, "Qty"))
        return setQtyFromText(field, text);
    if (isSameName(name, "Rate"))
        return setRateFromText(field, text);
    if (isSameName(name, "NetAmount"))
        return setNetAmountFromText(field, text);
    if (isSameName(name, "AdjRatio"))
        return setRatioFromText(field, text, false);
    if (isSameName(name, "AdjRate") || isSameName(name, "MarkupRate"))
        return setAdjustedRateFromText(field, text);
    if (isSameName(name, "MarkupRatio"))
        return setRatioFromText(field, text, true);
    if (isSameName(name, "Amount"))
        return setAmountFromText(field, text);
    if (isSameName(name, "ElementCodeID"))
        return setCodeIdFromText(field, text, QStringLiteral("ElementCode"), QStringLiteral("ElementCodeID"),
                                 QStringLiteral("ElementCodeCustom"));
    if (isSameName(name, "RateDecimal")) {
        if (text.isEmpty())
            field->setIsNull();
        else
            field->setAsVariant(text);
        return true;
    }
    if (isSameName(name, "Value"))
        return setExpandValueFromText(field, text);
    if (isSameName(name, "QtyDecimal")) {
        bool ok = false;
        const int decimals = text.trimmed().toInt(&ok);
        if (ok)
            field->setAsInteger(decimals);
        else
            field->setIsNull();
        return true;
    }
    if (isSameName(name, "Unit")) {
        field->setAsVariant(text);
        applyBreakdownUnitFromSibling(record);
        return true;
    }
    if (isSameName(name, "SORCode"))
        return setSORCodeFromText(field, text);
    if (isSameName(name, "TradeCodeID")) {
        if (d->projectKind == 5) {
            record->setAsString(QStringLiteral("Trade"), text);
            return true;
        }
        return setCodeIdFromText(field, text, QStringLiteral("TradeCode"), QStringLiteral("TradeCodeID"),
                                 QStringLiteral("TradeCodeCustom"));
    }
    if (isSameName(name, "TradeFactor")) {
        if (text.isEmpty()) {
            field->setIsNull();
            return true;
        }
        double value = 0;
        if (!vynbillitemfields::evaluate(text, value))
            return false;
        field->setAsDouble(value);
        return true;
    }
    if (isSameName(name, "SN") || isSameName(name, "Remark")) {
        if (text.isEmpty())
            field->setIsNull();
        else
            field->setAsString(text);
        return true;
    }
    field->setAsString(text);
    return true;
}

bool VYNBillItemDelegate::setDescriptionFromText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    if (isBillItemRecord(record) && isElementItemType(itemType(record, true))) {
        const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
        if (!element)
            return false;
        element->setAsString(QStringLiteral("Description"), text);
        return true;
    }
    field->setAsString(text);
    return true;
}

void VYNBillItemDelegate::releaseDroppedQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail,
                                                   const QString &oldExpr, const QString &newText)
{
    if (!item)
        return;
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    const int columnId = detail ? detail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0;
    for (int i = 0; i < sourceWords().size(); ++i) {
        const QString &word = sourceWords().at(i);
        if (newText.contains(word, Qt::CaseInsensitive) || !oldExpr.contains(word, Qt::CaseInsensitive))
            continue;
        if (i < 3) {
            clearLinkedQty(item, detail, i + 1);
        } else if (word == QLatin1String("ManualQTY")) {
            if (IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr)
                manual->clearSheetReferenced(item->id(), columnId);
        } else if (IVYNTable *links = findTable(QStringLiteral("BillItemQtyXlsDetail"))) {
            VYNSqlCondition condition(QStringLiteral("BillItemID"), item->id());
            if (detail)
                condition = condition & VYNSqlCondition(QStringLiteral("BEExpandDetailID"), detail->id());
            const IVYNRecordList rows = links->createRecordList(condition, true);
            if (!rows.isEmpty())
                links->removeRecords(rows);
        }
    }
}

QString VYNBillItemDelegate::substituteQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail,
                                                  const QString &text)
{
    QString working = text;
    const IVYNRecordPtr keyRecord = detail ? detail : item;
    for (int kind = 1; kind <= 3; ++kind) {
        const QString &word = sourceWords().at(kind - 1);
        if (working.contains(word, Qt::CaseInsensitive))
            working = replaceWord(working, word, floatToStr(externalQtyOfKind(keyRecord, kind).toDouble()));
    }
    const QString manualWord = QStringLiteral("ManualQTY");
    if (item && working.contains(manualWord, Qt::CaseInsensitive)) {
        IVYNProjectDelegates *registry = projectDelegatesInterface();
        IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr;
        const int columnId = detail ? detail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0;
        QString value = QStringLiteral("0");
        if (manual) {
            const QVariant sheet = manual->sheetValue(item->id(), columnId);
            if (sheet.isValid() && !sheet.isNull())
                value = floatToStr(sheet.toDouble());
        }
        if (value == QLatin1String("0"))
            removeDivisionBy(working, manualWord);
        if (manual && manual->isSheetReferenced(item->id(), columnId)) {
            working = replaceWord(working, manualWord, value);
        } else {
            removeDivisionBy(working, manualWord);
            working = replaceWord(working, manualWord, QStringLiteral("0"));
        }
    }
    const QString excelWord = QStringLiteral("ExcelQTY");
    if (working.contains(excelWord))
        working.replace(excelWord, floatToStr(excelQty(item, detail).toDouble()));
    return working;
}

bool VYNBillItemDelegate::setQtyFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field || !field->record())
        return false;
    const IVYNRecordPtr record = field->record();
    const QString oldExpr = record->asString(QStringLiteral("QtyExpr"));
    QString expr;
    QString valueText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!vynbillitemfields::evaluate(substituteQtySources(record, IVYNRecordPtr(), text), value))
            return false;
        expr = text;
        valueText = floatToStr(value);
    }
    // A refused text keeps its sources: they are released only once the new text is written.
    releaseDroppedQtySources(record, IVYNRecordPtr(), oldExpr, text);
    if (!valueText.isEmpty())
        lastValueText = valueText;
    return setQtyByExpr(field, expr, valueText);
}

bool VYNBillItemDelegate::setQtyByExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText)
{
    if (!field || !field->record())
        return false;
    const IVYNRecordPtr record = field->record();
    if (expr.isEmpty() || valueText.isEmpty()) {
        if (record->hasField(QStringLiteral("QtyExpr")))
            record->setIsNull(QStringLiteral("QtyExpr"));
        field->setIsNull();
        return true;
    }
    field->setAsDouble(strToFloat(valueText));
    if (record->hasField(QStringLiteral("QtyExpr")))
        record->setAsString(QStringLiteral("QtyExpr"), expr);
    return true;
}

bool VYNBillItemDelegate::setExpandValueFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field || !field->record())
        return true;
    const IVYNRecordPtr detail = field->record();
    const QString oldExpr = detail->asString(QStringLiteral("ValueExpr"));
    const IVYNRecordPtr item = findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const int kind = expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
    double value = 0;
    if (!text.isEmpty() && !vynbillitemfields::evaluate(substituteQtySources(item, detail, text), value))
        return false;
    if (kind == beexpandcolumn::ecQuantity)
        releaseDroppedQtySources(item, detail, oldExpr, text);
    if (text.isEmpty()) {
        detail->setIsNull(QStringLiteral("ValueExpr"));
        field->setIsNull();
        return true;
    }
    detail->setAsString(QStringLiteral("ValueExpr"), text);
    field->setAsDouble(value);
    lastValueText = floatToStr(value);
    return true;
}

bool VYNBillItemDelegate::keepsTypedRate(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return true;
    return record->asInteger(QStringLiteral("ItemType"), true) == billitem::biBillItem
           && rateType(record) == billitem::rtProvisionalPrice;
}

bool VYNBillItemDelegate::setRateFromText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    QString expr;
    QString valueText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!vynbillitemfields::evaluate(text, value))
            return false;
        expr = text;
        valueText = floatToStr(value);
        lastValueText = valueText;
        if (!keepsTypedRate(record)) {
            if (!setAllInRateText(record, valueText))
                return false;
            expr.clear();
            valueText.clear();
        }
    }
    return setRateExpr(field, expr, valueText, false);
}

bool VYNBillItemDelegate::setRateExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText,
                                      bool recalc)
{
    if (!field || !field->record())
        return false;
    const IVYNRecordPtr record = field->record();
    if (expr.isEmpty() || valueText.isEmpty()) {
        field->setIsNull();
        if (record->hasField(QStringLiteral("RateExpr")))
            record->setIsNull(QStringLiteral("RateExpr"));
    } else if (keepsTypedRate(record)) {
        field->setAsDouble(strToFloat(valueText));
        if (record->hasField(QStringLiteral("RateExpr")))
            record->setAsString(QStringLiteral("RateExpr"), expr);
    }
    if (recalc)
        d->cascade.afterRateChanged(record);
    return true;
}

bool VYNBillItemDelegate::setNetAmountFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field)
        return false;
    if (text.isEmpty())
        return setNetAmountExpr(field, QString(), QString());
    double value = 0;
    if (!vynbillitemfields::evaluate(text, value))
        return false;
    lastValueText = floatToStr(value);
    return setNetAmountExpr(field, text, lastValueText);
}

void VYNBillItemDelegate::writeNumberAndExpr(const IVYNFieldPtr &field, const QString &exprField, const QString &expr,
                                             const QString &valueText)
{
    const IVYNRecordPtr record = field->record();
    if (expr.isEmpty() || valueText.isEmpty()) {
        field->setIsNull();
        record->setIsNull(exprField);
    } else {
        field->setAsDouble(strToFloat(valueText));
        record->setAsString(exprField, expr);
    }
}

bool VYNBillItemDelegate::setNetAmountExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText)
{
    if (!field || !field->record())
        return false;
    writeNumberAndExpr(field, QStringLiteral("NetAmountExpr"), expr, valueText);
    return true;
}

bool VYNBillItemDelegate::setRatioFromText(const IVYNFieldPtr &field, const QString &text, bool markup)
{
    if (!field || text.isEmpty())
        return false;
    double value = 0;
    if (!vynbillitemfields::evaluate(text, value))
        return false;
    return markup ? setMarkupRatioExpr(field, text, floatToStr(value), false)
                  : setAdjRatioExpr(field, text, floatToStr(value), false);
}

bool VYNBillItemDelegate::setAdjRatioExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText,
                                          bool recalc)
{
    if (!field || !field->record())
        return false;
    writeNumberAndExpr(field, QStringLiteral("AdjRatioExpr"), expr, valueText);
    if (recalc)
        d->cascade.afterAdjRatioChanged(field->record(), true);
    return true;
}

bool VYNBillItemDelegate::setMarkupRatioExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText,
                                             bool recalc)
{
    if (!field || !field->record())
        return false;
    writeNumberAndExpr(field, QStringLiteral("MarkupRatioExpr"), expr, valueText);
    if (recalc)
        d->cascade.afterMarkupRatioChanged(field->record());
    return true;
}

bool VYNBillItemDelegate::setAdjustedRateFromText(const IVYNFieldPtr &field, const QString &text)
{
    double value = 0;
    if (!vynbillitemfields::evaluate(text, value))
        return false;
    // A value that comes from a division keeps six decimals.
    const QStringList parts = floatToStr(value).split(QLatin1Char('.'));
    if (text.contains(QLatin1Char('/')) && parts.size() == 2 && parts.at(1).size() > 6)
        value = strToFloat(vynmathutils::formatFloat(value, 6, false, 6));
    field->setAsDouble(value);
    return true;
}

bool VYNBillItemDelegate::setAmountFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field)
        return false;
    if (text.isEmpty()) {
        field->setIsNull();
        return true;
    }
    double value = 0;
    if (!vynbillitemfields::evaluate(text, value))
        return false;
    field->setAsDouble(value);
    return true;
}

bool VYNBillItemDelegate::setCodeIdFromText(const IVYNFieldPtr &field, const QString &text, const QString &codeTable,
                                            const QString &idField, const QString &customField)
{
    const IVYNRecordPtr record = field->record();
    IVYNTable *codes = findTable(codeTable);
    const IVYNRecordPtr code =
        codes && !text.isEmpty() ? codes->findByCondition(VYNSqlCondition(QStringLiteral("Code"), text)) : IVYNRecordPtr();
    if (text.isEmpty()) {
        record->setIsNull(idField);
        record->setIsNull(customField);
    } else if (code) {
        record->setAsInteger(idField, code->id());
        record->setIsNull(customField);
    } else {
        record->setIsNull(idField);
        record->setAsString(customField, text);
    }
    // Bill items under the item follow its element code.
    if (idField == QLatin1String("ElementCodeID")) {
        for (const IVYNRecordPtr &child : childItems(record)) {
            if (itemType(child, false) == billitem::biBillSubItem)
                inheritElementCode(child);
        }
    }
    return true;
}

void VYNBillItemDelegate::applyFactorToField(IVYNFieldPtr, double, bool)
{
    d->notBuiltYet("applyFactorToField");
}

bool VYNBillItemDelegate::canSetUnitText(IVYNFieldPtr, const QString &)
{
    d->notBuiltYet("canSetUnitText");
    return false;
}

void VYNBillItemDelegate::applyUnitRulesWhenNoQty(const IVYNRecordPtr &)
{
    d->notBuiltYet("applyUnitRulesWhenNoQty");
}

void VYNBillItemDelegate::applyUnitRules(IVYNFieldPtr, const QString &)
{
    d->notBuiltYet("applyUnitRules");
}

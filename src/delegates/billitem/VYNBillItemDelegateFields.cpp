// Which fields a row carries, which a user may type into, how typed texts become field writes, and the
// rules of units.
#include "VYNBillItemDelegate.h"

#include "IVYNManualDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNParseArithmetic.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "projectinfo.h"
#include "vynbillitemfields.h"
#include "vynnames.h"

#include <QRegularExpression>

using vynbillitemfields::isAdjustmentField;
using vynbillitemfields::isAmountField;
using vynbillitemfields::isDecimalField;
using vynbillitemfields::isMarkupField;
using vynbillitemfields::isQtyField;
using vynbillitemfields::isTotalField;
using vynbillitemfields::namesWord;
using vynbillitemfields::qtySourceWords;
using vynbillitemfields::replaceWord;
using vynnames::isOneOf;
using vynnames::isSameName;

namespace {

// The number of a typed text into the field and the text into its expression field, or both null.
void writeNumberAndExpr(const IVYNFieldPtr &field, const QString &exprField, const QString &expr,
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

} // namespace

bool VYNBillItemDelegate::isIdentityField(const VYNBillItemFieldData &data)
{
    if (data.isExpandColumn)
        return isOneOf(data.fieldName, {"BillItemID", "ExpandColumnID", "recno"});
    return isOneOf(data.fieldName, {"ItemID", "ItemPID", "BillElementID", "recno"});
}

bool VYNBillItemDelegate::isLumpSumExcludedField(const QString &fieldName)
{
    Q_UNUSED(fieldName)
    return false;
}

bool VYNBillItemDelegate::isFieldApplicable(const VYNBillItemFieldData &data)
{
    return d->fieldRules.isApplicable(data);
}

bool VYNBillItemDelegate::isHeadingFieldApplicable(const VYNBillItemFieldData &data)
{
    if (d->fieldRules.isCommonItemField(data))
        return true;
    if (data.isExpandColumn)
        return d->fieldRules.cellKind(data) == beexpandcolumn::ecTotal;
    return isOneOf(data.fieldName, {"Amount", "Code", "VirtualColumnSC"});
}

bool VYNBillItemDelegate::isRateSubItemFieldApplicable(const VYNBillItemFieldData &data)
{
    if (d->fieldRules.isCommonItemField(data) || d->fieldRules.isDecimalSettingField(data.fieldName))
        return true;
    if (data.isExpandColumn)
        return d->fieldRules.cellKind(data) == beexpandcolumn::ecSubConRate;
    if (d->fieldRules.isLockedByReference(data))
        return false;
    if (isOneOf(data.fieldName, {"Code", "Unit", "VirtualColumnSC", "SORCode"}))
        return true;
    return isOneOf(data.fieldName, {"Rate", "RateExpr", "RateDecimal"}) || isVirtualRateColumn(data.fieldName);
}

bool VYNBillItemDelegate::isStructureRowFieldApplicable(const VYNBillItemFieldData &data)
{
    if (isIdentityField(data))
        return true;
    if (data.isExpandColumn)
        return d->fieldRules.cellKindById(data) == beexpandcolumn::ecNetAmount;
    return isOneOf(data.fieldName, {"Description", "ItemType"}) || isTotalField(data.fieldName);
}

bool VYNBillItemDelegate::isBillItemFieldApplicable(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    const VYNBillItemFieldRules::NameTraits names = d->fieldRules.nameTraits(name);
    if (isIdentityField(data) || names.common || names.decimalSetting || (!data.isExpandColumn && names.rowAlways))
        return true;
    if (data.isExpandColumn && isRateTypeExprDetail(data.expandColumnDetail))
        return true;
    const int rate = rateType(data.record);
    bool parent = false;
    const int childKind = d->childKindOf(data.record, parent);
    const int kind = d->fieldRules.cellKind(data);
    if (parent) {
        if (rate == billitem::rtRateOnly)
            return false;
        return data.isExpandColumn ? kind == beexpandcolumn::ecTotal : names.amount;
    }
    if (!data.isExpandColumn && names.tradeOrCode)
        return true;
    if (childKind == 2) {
        if (!data.isExpandColumn && (isVirtualColumn(name) || names.sorCode))
            return false;
        if (data.isExpandColumn && names.rate)
            return false;
        if (data.isExpandColumn && names.value) {
            const int byId = d->fieldRules.cellKindById(data);
            if (byId == beexpandcolumn::ecNetRate || byId == beexpandcolumn::ecNetAmount)
                return true;
        }
    }
    const bool rateField = !data.isExpandColumn && (names.rate || names.rateDecimal || isVirtualRateColumn(name));
    const bool quantityKind = kind == beexpandcolumn::ecQuantity || kind == beexpandcolumn::ecContractorQuantity;
    const bool qtyOrValue = data.isExpandColumn ? ((names.value || names.valueExpr) && quantityKind) : names.qty;
    const bool specialRateKind = kind == beexpandcolumn::ecNetRate || kind == beexpandcolumn::ecSubConRate;
    bool applies = true;
    switch (rate) {
    case billitem::rtRateOnly:
        applies = (rateField || (!data.isExpandColumn && (names.adjustment || names.markup)) || specialRateKind
                   || (!data.isExpandColumn && names.sorCode))
                  && !names.amountField;
        break;
    case billitem::rtAmountOnly:
        applies = !(qtyOrValue || rateField || (!data.isExpandColumn && names.amountOnlyExcluded) || specialRateKind
                    || isLumpSumExcludedField(name));
        break;
    case billitem::rtNotPriced:
        applies = data.isExpandColumn ? kind == beexpandcolumn::ecTotal : names.notPriced;
        break;
    case billitem::rtProvisionalPrice:
        applies = !(qtyOrValue || kind == beexpandcolumn::ecRate);
        break;
    default:
        break;
    }
    return applies && !d->fieldRules.isLockedByReference(data);
}

bool VYNBillItemDelegate::canEditField(const VYNBillItemFieldData &data)
{
    return d->fieldRules.canEdit(data);
}

bool VYNBillItemDelegate::canEditHeadingField(const VYNBillItemFieldData &data)
{
    if (!isHeadingFieldApplicable(data) || !d->fieldRules.passesInUseRule(data))
        return false;
    if (data.isExpandColumn)
        return d->fieldRules.cellKind(data) != beexpandcolumn::ecTotal;
    if (isSameName(data.fieldName, "Amount"))
        return false;
    return !(isSameName(data.fieldName, "Remark") && d->projectKind == projectinfo::pkBQLibrary);
}

bool VYNBillItemDelegate::canEditRateSubItemField(const VYNBillItemFieldData &data)
{
    if (!isRateSubItemFieldApplicable(data) || !d->fieldRules.passesInUseRule(data))
        return false;
    if (!data.isExpandColumn && isOneOf(data.fieldName, {"Rate", "RateExpr"}) && isSubconReferenced(data.record))
        return false;
    return d->fieldRules.cellKind(data) != beexpandcolumn::ecSubConRate;
}

bool VYNBillItemDelegate::canEditBillItemField(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    if (!isBillItemFieldApplicable(data) || !d->fieldRules.passesInUseRule(data))
        return false;
    if (!data.isExpandColumn && isDecimalField(name))
        return true;
    if (!data.isExpandColumn && isSameName(name, "ElementCodeID"))
        return itemType(data.record, false) == billitem::biBillItem;
    if (!data.isExpandColumn && isSameName(name, "TradeQty"))
        return false;
    const int kind = d->fieldRules.cellKind(data);
    if ((kind == beexpandcolumn::ecQuantity || kind == beexpandcolumn::ecTotal)
        && isRateTypeExprDetail(data.expandColumnDetail))
        return false;
    const int rate = rateType(data.record);
    const int childKind = childItemKind(data.record);
    if (d->isParentBillItem(data.record, childKind))
        return !(data.isExpandColumn ? kind == beexpandcolumn::ecTotal : isOneOf(name, {"Amount", "TradeUnit"}));
    const bool splitChild = hasOnlySplitChild(data.record);
    const bool inSplit = sharesSplitApplyUnit(data.record);
    if (data.isExpandColumn) {
        if (kind == beexpandcolumn::ecTotal || kind == beexpandcolumn::ecRate) {
            if (rate == billitem::rtNotPriced && kind == beexpandcolumn::ecTotal)
                return false;
            if (splitChild || (inSplit && rate != billitem::rtAmountOnly) || rate == billitem::rtProvisionalPrice)
                return false;
            if (kind == beexpandcolumn::ecRate && !data.record->isNull(QStringLiteral("Rate")))
                return false;
            return rate == billitem::rtAmountOnly || data.expandColumn->asString(QStringLiteral("Formula")).isEmpty();
        }
        if (name == QLatin1String("Formula")
            && (kind == beexpandcolumn::ecNetRate || kind == beexpandcolumn::ecNetAmount))
            return true;
        if (kind >= beexpandcolumn::ecSubConRate && kind <= beexpandcolumn::ecNetAmount)
            return false;
    } else if (isOneOf(name, {"Qty", "QtyExpr"})) {
        if (hasExpandColumns(data.record, beexpandcolumn::ecQuantity))
            return false;
    } else if (isOneOf(name, {"Rate", "RateExpr"})) {
        if (childKind == 2 || splitChild || inSplit || isSubconReferenced(data.record))
            return false;
        if (!hasExpandColumns(data.record, beexpandcolumn::ecRate))
            return true;
        return !hasExpandColumnInput(data.record, beexpandcolumn::ecRate);
    } else if (isSameName(name, "TradeFactor")) {
        return !data.record->asString(QStringLiteral("TradeUnit")).isEmpty();
    }
    if (childKind == 2 && isOneOf(name, {"Rate", "RateExpr"}))
        return false;
    if (childKind == 0 && isOneOf(name, {"Rate", "RateExpr", "SORCode"}) && (splitChild || inSplit))
        return false;
    if (rate == billitem::rtAmountOnly) {
        if (isOneOf(name, {"NetAmount", "NetAmountExpr"}) && !isSubconReferenced(data.record)
            && !hasExpandColumns(data.record, beexpandcolumn::ecTotal))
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
            d->fieldRules.inheritParentFlag(data.record);
            continue;
        }
        if (canEditField(data)) {
            if (field->isNull()) {
                if (field->isCalcOrNullCalcField())
                    field->recalcData();
                d->fieldRules.onRatioFieldUpdated(data);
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
                d->fieldRules.inheritElementCode(data.record);
            } else if (!field->isNull()) {
                setFieldValue(field, QString());
            }
            continue;
        }
        if (billItemRow && isSameName(name, "Rate")) {
            clearVirtualColumnRates(data.record, false, true);
            continue;
        }
        if (data.isExpandColumn && isSameName(name, "Rate") && d->fieldRules.cellKind(data) == beexpandcolumn::ecRate) {
            setRateExpr(field, QString(), QString(), true);
            continue;
        }
        if (isSameName(name, "Qty")
            || (data.isExpandColumn && d->fieldRules.cellKind(data) == beexpandcolumn::ecQuantity)) {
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
    for (int kind : {beexpandcolumn::ecRate, beexpandcolumn::ecCustom, beexpandcolumn::ecQuantity,
                     beexpandcolumn::ecTotal, beexpandcolumn::ecContractorQuantity, beexpandcolumn::ecContractorTotal})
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
        for (const QString &word : qtySourceWords())
            anyWord = anyWord || text.contains(word, Qt::CaseInsensitive);
        if (!anyWord)
            return VYNParseArithmetic::check(text, true);
        QString working = text;
        for (const QString &word : qtySourceWords()) {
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
        return d->textEntry.setDescriptionFromText(field, text);
    if (isSameName(name, "Qty"))
        return setQtyFromText(field, text);
    if (isSameName(name, "Rate"))
        return d->textEntry.setRateFromText(field, text);
    if (isSameName(name, "NetAmount"))
        return d->textEntry.setNetAmountFromText(field, text);
    if (isSameName(name, "AdjRatio"))
        return d->textEntry.setRatioFromText(field, text, false);
    if (isSameName(name, "AdjRate") || isSameName(name, "MarkupRate"))
        return d->textEntry.setAdjustedRateFromText(field, text);
    if (isSameName(name, "MarkupRatio"))
        return d->textEntry.setRatioFromText(field, text, true);
    if (isSameName(name, "Amount"))
        return d->textEntry.setAmountFromText(field, text);
    if (isSameName(name, "ElementCodeID"))
        return d->textEntry.setCodeIdFromText(field, text, QStringLiteral("ElementCode"),
                                              QStringLiteral("ElementCodeID"), QStringLiteral("ElementCodeCustom"));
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
        return d->textEntry.setSORCodeFromText(field, text);
    if (isSameName(name, "TradeCodeID")) {
        if (d->projectKind == projectinfo::pkBQLibrary) {
            record->setAsString(QStringLiteral("Trade"), text);
            return true;
        }
        return d->textEntry.setCodeIdFromText(field, text, QStringLiteral("TradeCode"), QStringLiteral("TradeCodeID"),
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
        if (!vynbillitemfields::evaluate(d->textEntry.substituteQtySources(record, IVYNRecordPtr(), text), value))
            return false;
        expr = text;
        valueText = floatToStr(value);
    }
    // A refused text keeps its sources: they are released only once the new text is written.
    d->textEntry.releaseDroppedQtySources(record, IVYNRecordPtr(), oldExpr, text);
    if (!valueText.isEmpty())
        d->textEntry.lastValueText = valueText;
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
    if (!text.isEmpty() && !vynbillitemfields::evaluate(d->textEntry.substituteQtySources(item, detail, text), value))
        return false;
    if (kind == beexpandcolumn::ecQuantity)
        d->textEntry.releaseDroppedQtySources(item, detail, oldExpr, text);
    if (text.isEmpty()) {
        detail->setIsNull(QStringLiteral("ValueExpr"));
        field->setIsNull();
        return true;
    }
    detail->setAsString(QStringLiteral("ValueExpr"), text);
    field->setAsDouble(value);
    d->textEntry.lastValueText = floatToStr(value);
    return true;
}

bool VYNBillItemDelegate::keepsTypedRate(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return true;
    return record->asInteger(QStringLiteral("ItemType"), true) == billitem::biBillItem
           && rateType(record) == billitem::rtProvisionalPrice;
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

bool VYNBillItemDelegate::setNetAmountExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText)
{
    if (!field || !field->record())
        return false;
    writeNumberAndExpr(field, QStringLiteral("NetAmountExpr"), expr, valueText);
    return true;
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

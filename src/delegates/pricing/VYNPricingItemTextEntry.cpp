#include "VYNPricingItemTextEntry.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynmathutils.h"
#include "vynnames.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

using vynnames::isSameName;
using vynpricingfields::evaluate;
using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

VYNPricingItemTextEntry::VYNPricingItemTextEntry(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNPricingItemTextEntry::setQuantityText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    const QString expression = field->getFieldName() + QStringLiteral("Expr");
    if (text.isEmpty()) {
        field->setIsNull();
        record->setIsNull(expression);
        return true;
    }
    double value = 0;
    if (!evaluate(text, value))
        return false;
    field->setAsDouble(value);
    record->setAsString(expression, text);
    return true;
}

bool VYNPricingItemTextEntry::setQuantityFactorText(const IVYNFieldPtr &field, const QString &text)
{
    QString numberText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!evaluate(text, value))
            return false;
        numberText = floatToStr(value);
    }
    writeNumberText(field, field->getFieldName() + QStringLiteral("Expr"), text, numberText);
    return true;
}

bool VYNPricingItemTextEntry::setProfitText(const IVYNFieldPtr &field, const QString &text)
{
    return setQuantityFactorText(field, text);
}

bool VYNPricingItemTextEntry::setRateText(const IVYNFieldPtr &field, const QString &text)
{
    QString numberText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!evaluate(text, value))
            return false;
        numberText = rateNumberText(field, text, value);
    }
    writeRateNumber(field, text, numberText);
    if (d.propagation.isRefreshingReferences())
        return true;
    // The lines that use the resource take its new rate again; the edited row keeps what was typed.
    const IVYNRecordPtr record = field->record();
    const IVYNRecordPtr used = q.resolvedPricingItem(record);
    if (!used)
        return true;
    for (const IVYNRecordPtr &line : d.tree.referrersOfItemId(used->id())) {
        if (!line || (record && line->id() == record->id()))
            continue;
        line->setIsNull(field->getFieldName());
        line->setIsNull(QStringLiteral("RateExpr"));
    }
    return true;
}

bool VYNPricingItemTextEntry::setAdjustAmountText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    if (q.itemTypeOf(record) != pricingitem::piUnitRate)
        return false;
    double value = 0;
    if (!text.isEmpty() && !evaluate(text, value))
        return false;
    if (d.pricingItemTable) {
        for (const IVYNRecordPtr &child :
             d.pricingItemTable->createRecordList(QStringLiteral("ItemPID"), record->id(), true)) {
            if (intOf(child, QStringLiteral("ItemFrom")) == 3)
                q.deleteItem(child);
        }
    }
    const QString numberText = text.isEmpty() ? QString() : rateNumberText(field, text, value);
    // A unit rate keeps a typed adjustment as its rate.
    writeRateNumber(record->findField(QStringLiteral("Rate")), text, numberText);
    return true;
}

bool VYNPricingItemTextEntry::setTradeCodeText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    const QString custom = QStringLiteral("TradeCodeCustom");
    const bool hasCustom = record && record->findField(custom);
    if (text.isEmpty()) {
        field->setIsNull();
        if (hasCustom)
            record->setIsNull(custom);
        return true;
    }
    const int id = findTradeCodeId(text);
    if (id > 0) {
        field->setAsInteger(id);
        if (hasCustom)
            record->setIsNull(custom);
        return true;
    }
    if (!hasCustom)
        return false;
    field->setIsNull();
    record->setAsString(custom, text);
    return true;
}

bool VYNPricingItemTextEntry::setCode(const IVYNRecordPtr &line, const QString &code, IVYNRecordPtr &replacingLine,
                                      const IVYNRecordPtr &resource)
{
    if (!line)
        return false;
    if (q.isBuildUpLine(line)) {
        IVYNRecordPtr target = resource ? resource : q.findResourceByCode(code, true);
        const IVYNRecordPtr parent = line->masterRecord(QStringLiteral("ItemPID"));
        // The new line takes the old one's place under its parent; without a parent the code renames instead.
        if (target && parent && !q.isBuildUpLine(target)) {
            if (!VYNPricingItemDelegate::isPricingItemRecord(target))
                target = q.createFromBasePricingItem(target);
            if (q.itemTypeOf(target) == 12) {
                target->setAsInteger(QStringLiteral("ItemFrom"), 2);
                target->setAsInteger(QStringLiteral("ItemType"), pricingitem::piMaterial);
            }
            const IVYNRecordPtr created =
                q.insertReferenceItem(parent, target, line->recno(), pricingitem::piNoResource);
            q.stampCreated(created, QString(), 1, QString());
            copyEnteredValues(line, created);
            d.propagation.propagateRateChange(created);
            q.deleteItem(line);
            replacingLine = created;
            return true;
        }
    }
    const IVYNRecordPtr source = q.sourceRecord(line);
    if (source && isSameName(tableNameOf(source), QStringLiteral("BasePricingItem"))) {
        IVYNBasePricingItemDelegate *base = d.basePricingItemDelegate();
        const bool written = base && base->setFieldTextByName(source, QStringLiteral("Code"), code);
        q.stampModified(line, QString());
        return written;
    }
    const IVYNRecordPtr used = q.resolvedPricingItem(line);
    used->setAsString(QStringLiteral("Code"), code);
    q.stampModified(used, QString());
    q.stampModified(line, QString());
    return true;
}

void VYNPricingItemTextEntry::writeNumberText(const IVYNFieldPtr &field, const QString &exprField, const QString &text,
                                              const QString &numberText)
{
    const IVYNRecordPtr record = field->record();
    if (numberText.isEmpty()) {
        field->setIsNull();
        record->setIsNull(exprField);
        return;
    }
    field->setAsDouble(strToFloat(numberText));
    record->setAsString(exprField, text);
}

void VYNPricingItemTextEntry::writeRateNumber(const IVYNFieldPtr &field, const QString &text, const QString &numberText)
{
    writeNumberText(field, QStringLiteral("RateExpr"), text, numberText);
}

QString VYNPricingItemTextEntry::rateNumberText(const IVYNFieldPtr &field, const QString &text, double value)
{
    const QVariant rounded = VYNProjectDelegate::roundQuotientValue(field, text, QVariant(floatToStr(value)), 1);
    return vynmathutils::formatPriceSimple(rounded.toString());
}

int VYNPricingItemTextEntry::findTradeCodeId(const QString &text)
{
    IVYNBillItemDelegate *bills = d.billItemDelegate();
    if (!bills)
        return -1;
    for (const IVYNRecordPtr &code : bills->tradeCodeRecords()) {
        if (code && isSameName(code->asString(QStringLiteral("Code")), text)
            && intOf(code, QStringLiteral("ItemType")) == 0)
            return code->id();
    }
    return -1;
}

void VYNPricingItemTextEntry::copyEnteredValues(const IVYNRecordPtr &from, const IVYNRecordPtr &to)
{
    if (!from || !to)
        return;
    for (const char *name : {"Qty", "Wastage", "Factor"}) {
        if (!from->isNull(QLatin1String(name)))
            copyFieldThroughText(from, to, QLatin1String(name));
    }
    if (!from->isNull(QStringLiteral("PctProfit")))
        copyFieldThroughText(from, to, QStringLiteral("PctProfit"));
    else if (!from->isNull(QStringLiteral("FixProfit")))
        copyFieldThroughText(from, to, QStringLiteral("FixProfit"));
}

void VYNPricingItemTextEntry::copyFieldThroughText(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                   const QString &field)
{
    if (!source || !target)
        return;
    q.setRecordFieldText(target, field, variantToString(q.rawValue(source, field, QString())));
}

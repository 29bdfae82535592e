#include "VYNPricingItemValues.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "projectinfo.h"
#include "vynnames.h"
#include "vynpricingfields.h"

#include <QCoreApplication>
#include <QRegExp>

using vynnames::isOneOf;
using vynnames::isSameName;
using vynpricingfields::evaluate;
using vynpricingfields::intOf;

namespace {

const char *const kContext = "VYNPricingItemDelegate";

} // namespace

VYNPricingItemValues::VYNPricingItemValues(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

QString VYNPricingItemValues::valueFieldOfType(int type)
{
    switch (type) {
    case 8:
        return QStringLiteral("Qty");
    case 9:
        return QStringLiteral("Wastage");
    case 10:
        return QStringLiteral("AdjustQty");
    case 11:
        return QStringLiteral("Factor");
    case 12:
        return QStringLiteral("AdjustAmount");
    case 14:
        return QStringLiteral("PctProfit");
    case 15:
        return QStringLiteral("FixProfit");
    case 16:
        return QStringLiteral("MarkupAmount");
    case 19:
        return QStringLiteral("Rate");
    default:
        return QString();
    }
}

int VYNPricingItemValues::floatFormatingTypeOfField(const QString &field)
{
    static const QList<QPair<QString, int>> types{
        {QStringLiteral("Qty"), 8},        {QStringLiteral("Wastage"), 9},       {QStringLiteral("AdjustQty"), 10},
        {QStringLiteral("Factor"), 11},    {QStringLiteral("AdjustAmount"), 12}, {QStringLiteral("PctProfit"), 14},
        {QStringLiteral("FixProfit"), 15}, {QStringLiteral("MarkupAmount"), 16}, {QStringLiteral("Rate"), 19}};
    for (const auto &entry : types) {
        if (isSameName(entry.first, field))
            return entry.second;
    }
    return -1;
}

QVariant VYNPricingItemValues::resolvedNumber(const IVYNRecordPtr &record, const QString &field)
{
    if (isOneOf(field, {"Qty", "Wastage", "Factor", "Rate"})) {
        bool ownOnly = false;
        if (isSameName(field, QStringLiteral("Rate"))) {
            const int type = q.itemTypeOf(record);
            const int unitRateState = type == pricingitem::piUnitRate ? q.unitRateBuildUpState(record) : -1;
            ownOnly =
                unitRateState == 0 || unitRateState == 1
                || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && q.compositeBuildUpState(record) == 0);
        }
        if (!ownOnly && record->isNull(field)) {
            if (const IVYNRecordPtr used = record->masterRecord(QStringLiteral("RefPricingItemID")))
                return QVariant(used->asDouble(field));
        }
        return QVariant(record->asDouble(field));
    }
    if (isOneOf(field, {"AdjustQty", "AdjustAmount", "MarkupAmount"}))
        return QVariant(record->asDouble(field));
    if (isOneOf(field, {"PctProfit", "FixProfit"})) {
        if (q.itemTypeOf(record) == pricingitem::piUnitRate && q.linkKind(record) == 1) {
            const int state = q.unitRateBuildUpState(record);
            if (state != 0 && state != 1)
                return QVariant(0.0);
            IVYNTable *table = d.pricingTableOf(record);
            const IVYNRecordPtr used =
                table ? table->findByID(intOf(record, QStringLiteral("RefPricingItemID"))) : IVYNRecordPtr();
            return QVariant(used ? used->asDouble(field) : 0.0);
        }
        if (record->isNull(QStringLiteral("PctProfit")) && record->isNull(QStringLiteral("FixProfit"))) {
            const IVYNRecordPtr used = record->masterRecord(QStringLiteral("RefPricingItemID"));
            return QVariant(used ? used->asDouble(field) : 0.0);
        }
        return QVariant(record->asDouble(field));
    }
    return QVariant(0.0);
}

QVariant VYNPricingItemValues::rateEditValue(const IVYNRecordPtr &record)
{
    const int type = q.itemTypeOf(record);
    const int unitRateState = type == pricingitem::piUnitRate ? q.unitRateBuildUpState(record) : -1;
    const bool ownRate =
        unitRateState == 0 || unitRateState == 1
        || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && q.compositeBuildUpState(record) == 0);
    if (ownRate) {
        const IVYNRecordPtr used = q.resolvedPricingItem(record);
        if (used->isNull(QStringLiteral("RateExpr")) || used->asString(QStringLiteral("RateExpr")).isEmpty())
            return QVariant(floatToStr(resolvedNumber(record, QStringLiteral("Rate")).toDouble()));
        return QVariant(used->asString(QStringLiteral("RateExpr")));
    }
    const IVYNRecordPtr library = q.basePricingItemOf(record);
    if (library && library->asVariant(QStringLiteral("Factor")).isNull()) {
        IVYNBasePricingItemDelegate *base = d.basePricingItemDelegate();
        const QVariant value = base ? base->editFieldValue(library->findField(QStringLiteral("Rate"))) : QVariant();
        return value.isValid() ? value : QVariant(0);
    }
    return QVariant(floatToStr(resolvedNumber(record, QStringLiteral("Rate")).toDouble()));
}

void VYNPricingItemValues::formatNumberForDisplay(const IVYNFieldPtr &field, QVariant &value,
                                                  const VYNValueOption &option)
{
    if (option.mode != 1 || !field)
        return;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return;
    const int type = floatFormatingTypeOfField(field->getFieldName());
    if (type == -1)
        return;
    const IVYNRecordPtr record = field->record();
    value = q.formatFloatValue(floatformating::VYNItemType(type), number, record, option.thousandsSeparator, false);
    const VYNFloatFormating formating = q.floatFormatingOf(floatformating::VYNItemType(type), record);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        value = VYNProjectDelegate::roundQuotientValue(field, field->getFieldName() + QStringLiteral("Expr"), value,
                                                       option.mode);
    else
        VYNProjectDelegate::padToDisplayDecimal(value, formating);
}

QString VYNPricingItemValues::itemFromName(int itemFrom)
{
    switch (itemFrom) {
    case 0:
        return QCoreApplication::translate(kContext, "手动输入");
    case 1:
        return QCoreApplication::translate(kContext, "来自Excel");
    case 2:
        return d.projectKind == projectinfo::pkBQLibrary ? QCoreApplication::translate(kContext, "来自RL")
                                                         : QCoreApplication::translate(kContext, "来自Build-up");
    default:
        return QString();
    }
}

QVariant VYNPricingItemValues::tradeCodeValue(const IVYNRecordPtr &record)
{
    if (!record || !record->hasField(QStringLiteral("TradeCodeID")))
        return QVariant();
    if (record->isNull(QStringLiteral("TradeCodeID"))) {
        if (record->hasField(QStringLiteral("TradeCodeCustom")) && !record->isNull(QStringLiteral("TradeCodeCustom")))
            return QVariant(record->asString(QStringLiteral("TradeCodeCustom")));
        return QVariant();
    }
    IVYNTable *codes = q.findTable(QStringLiteral("TradeCode"));
    const IVYNRecordPtr code = codes ? codes->findByID(intOf(record, QStringLiteral("TradeCodeID"))) : IVYNRecordPtr();
    return code ? QVariant(code->asString(QStringLiteral("Code"))) : QVariant();
}

bool VYNPricingItemValues::isResourceTotalName(const QString &name) const
{
    return name == QLatin1String("Labour") || name == QLatin1String("Material") || name == QLatin1String("Equipment")
           || name == QLatin1String("Others") || name == QLatin1String("AllInRate");
}

bool VYNPricingItemValues::takesBaseItemValue(const IVYNRecordPtr &record, const QString &field)
{
    if (!VYNPricingItemDelegate::isPricingItemRecord(record) || !q.isResourceItem(record))
        return false;
    if (!isOneOf(field, {"Rate", "Description", "Unit", "Code", "Remark", "Brand", "Supplier", "State"}))
        return false;
    return !VYNPricingItemDelegate::isPricingItemRecord(q.sourceRecord(record));
}

QStringList VYNPricingItemValues::comparedFields(const IVYNRecordPtr &first, const IVYNRecordPtr &second)
{
    Q_UNUSED(second)
    QStringList fields{QStringLiteral("Code"), QStringLiteral("Brand"), QStringLiteral("Supplier"),
                       QStringLiteral("State")};
    if (pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(q.itemTypeOf(first))))
        fields << QStringLiteral("Rate");
    else
        fields << QStringLiteral("Rate") << QStringLiteral("Factor") << QStringLiteral("Description");
    return fields;
}

bool VYNPricingItemValues::isPlainCode(const QString &text, bool withPlus)
{
    const QRegExp pattern(q.formulaOperatorPattern(withPlus), Qt::CaseSensitive, QRegExp::RegExp);
    if (pattern.indexIn(text) >= 0)
        return false;
    bool isNumber = false;
    text.toDouble(&isNumber);
    return !isNumber;
}

bool VYNPricingItemValues::isRateTextDifferent(const IVYNRecordPtr &item, const QString &text)
{
    double number = 0;
    if (text.isEmpty() || !evaluate(text, number))
        return true;
    return !item || !sameValue(item->asDouble(QStringLiteral("Rate")), number, 1e-12);
}

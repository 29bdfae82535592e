// Values of pricing item fields and grid columns, the fields each item type
// carries, resource breakdown sums and the virtual resource columns of unit rates.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "VYNParseArithmetic.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "historypricingitem.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynmathutils.h"
#include "vynnames.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

#include <cmath>

using vynnames::isOneOf;
using vynnames::isSameName;
using vynpricingfields::fieldNameOf;
using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

// The spelling of a field as the table has it, for names given in any case.
QString canonicalName(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return QLatin1String(candidate);
    }
    return name;
}

const std::initializer_list<const char *> kNumericFields = {
    "Qty", "Wastage", "Factor", "PctProfit", "FixProfit", "AdjustQty", "AdjustAmount", "MarkupAmount", "Rate"};

} // namespace

QVariant VYNPricingItemDelegate::displayValue(IVYNRecordPtr item, const QString &field, const QString &columnName)
{
    VYNValueOption option(1);
    option.thousandsSeparator = true;
    option.fixedDecimals = false;
    return fieldValue(item, field, option, columnName);
}

double VYNPricingItemDelegate::numericValue(IVYNRecordPtr item, const QString &field)
{
    VYNValueOption option(1);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    const QVariant value = fieldValue(item, field, option, QString());
    return strToFloatDef(vynmathutils::formatPrice(variantToString(value), false), 0);
}

QVariant VYNPricingItemDelegate::rawValue(IVYNRecordPtr item, const QString &field, const QString &columnName)
{
    return fieldValue(item, field, VYNValueOption(0), columnName);
}

QVariant VYNPricingItemDelegate::editValue(IVYNRecordPtr item, const QString &field, const QString &columnName)
{
    VYNValueOption option(2);
    option.fixedDecimals = false;
    return fieldValue(item, field, option, columnName);
}

QVariant VYNPricingItemDelegate::fieldValue(IVYNRecordPtr item, const QString &field, const VYNValueOption &option,
                                            const QString &columnName)
{
    if (!item)
        return QVariant();
    if (columnName.isEmpty() && !isFieldApplicable(item, field))
        return QVariant();
    if (isSameName(field, QStringLiteral("Description")) && isDivider(item))
        return QVariant(descriptionOf(item));
    const int type = itemTypeOf(item);
    if (isSameName(field, QStringLiteral("ItemType")))
        return QVariant(itemTypeName(type, item));
    if (type == pricingitem::piUnitRate && isResourceDetailColumn(columnName))
        return d->resourceColumns.resourceColumnValue(item, columnName, option);
    if (option.mode == 2 && isOneOf(field, {"Qty", "Wastage", "Factor", "PctProfit", "FixProfit"})) {
        const QString name = canonicalName(field, {"Qty", "Wastage", "Factor", "PctProfit", "FixProfit"});
        const QString expression = name + QStringLiteral("Expr");
        if (item->isNull(expression) || item->asString(expression).isEmpty())
            return QVariant(floatToStr(d->values.resolvedNumber(item, name).toDouble()));
        return QVariant(item->asString(expression));
    }
    if (option.mode == 2
        && (isSameName(field, QStringLiteral("Rate"))
            || (isSameName(field, QStringLiteral("AdjustAmount")) && type == pricingitem::piUnitRate)))
        return d->values.rateEditValue(item);
    if (isOneOf(field, kNumericFields)) {
        const QString name = canonicalName(field, kNumericFields);
        QVariant value = d->values.resolvedNumber(item, name);
        d->values.formatNumberForDisplay(item->findField(name), value, option);
        return value;
    }
    if (isOneOf(field, {"Material", "Labour", "Equipment", "Others", "AllInRate"}))
        return QVariant(d->resourceSums.resourceColumnText(item, field, option));
    if (isSameName(field, QStringLiteral("ItemFrom")))
        return QVariant(d->values.itemFromName(itemFromOf(resolvedPricingItem(item))));
    if (isOneOf(field, {"Description", "Unit", "Code", "Remark", "Brand", "Supplier", "State"})) {
        const IVYNRecordPtr used = resolvedPricingItem(item);
        if (!used)
            return QVariant();
        IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
        if (d->values.takesBaseItemValue(used, field)) {
            const IVYNRecordPtr library = basePricingItemOf(used);
            return library && base ? base->displayFieldValue(library->findField(fieldNameOf(library, field)))
                                   : QVariant();
        }
        if (isOneOf(field, {"Description", "Code"}) && tableNameOf(item) == QLatin1String("BasePricingItem"))
            return base ? base->displayFieldValue(item->findField(fieldNameOf(item, field))) : QVariant();
        return used->asVariant(fieldNameOf(used, field));
    }
    if (isPricingSourceField(field))
        return QVariant(pricingSourceText(item, field));
    if (isSameName(field, QStringLiteral("TradeCodeID")))
        return d->values.tradeCodeValue(item);
    return item->asVariant(fieldNameOf(item, field));
}

double VYNPricingItemDelegate::resourceAmountValue(IVYNRecordPtr item, const QString &columnName, bool adjust)
{
    VYNValueOption option(1);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    const QString text = d->resourceSums.resourceAmountText(item, columnName, option, adjust);
    return strToFloatDef(vynmathutils::formatPrice(text, false), 0);
}

QVariant VYNPricingItemDelegate::editValueWithRateExpr(IVYNRecordPtr item, const QString &field)
{
    VYNValueOption option(2);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    const QVariant value = fieldValue(item, field, option, QString());
    if (!item)
        return value;
    IVYNRecordPtr rateSource;
    if (isSameName(field, QStringLiteral("Rate"))) {
        rateSource = item->masterRecord(QStringLiteral("RefPricingItemID"));
    } else if (isOneOf(field, {"Material", "Labour", "Equipment", "Others"})
               && itemTypeOf(item) == pricingitem::piPricingList) {
        const int type = pricingitem::virtualFieldNameToItemType(field);
        if (const IVYNRecordPtr resource = d->resourceSums.passThroughResource(billItemOf(item), type))
            rateSource = resource->masterRecord(QStringLiteral("RefPricingItemID"));
    }
    if (rateSource && !rateSource->asString(QStringLiteral("RateExpr")).isEmpty())
        return QVariant(rateSource->asString(QStringLiteral("RateExpr")));
    return value;
}

QVariant VYNPricingItemDelegate::historyItemValue(IVYNRecordPtr item, const QString &field)
{
    if (!item || !isSameName(tableNameOf(item), QStringLiteral("HistoryPricingItem")))
        return QVariant();
    if (!isOneOf(field, {"AdjustAmount", "MarkupAmount"}))
        return QVariant();
    const double number = intOf(item, QStringLiteral("ItemType")) == historypricingitem::hpUnitRate
                              ? item->asDouble(QStringLiteral("MarkupAmount"))
                              : item->asDouble(field);
    VYNValueOption option(1);
    option.thousandsSeparator = true;
    option.fixedDecimals = false;
    return QVariant(d->resourceSums.formatNumberText(number, option, 6));
}

bool VYNPricingItemDelegate::isFieldApplicable(IVYNRecordPtr item, const QString &field)
{
    const int type = itemTypeOf(item);
    const auto profitUnderComposite = [&](int compositeType) {
        if (!isOneOf(field, {"PctProfit", "FixProfit"}))
            return false;
        return itemTypeOf(item->masterRecord(kItemPID)) == compositeType;
    };
    switch (type) {
    case pricingitem::piPricingList:
        return d->values.isResourceTotalName(field) || isSameName(field, QStringLiteral("MarkupAmount"));
    case pricingitem::piUnitRate: {
        if (isOneOf(field,
                    {"Code",         "ItemType",  "Description", "ItemFrom",  "Unit",        "Rate",        "Factor",
                     "MarkupAmount", "Remark",    "Brand",       "Supplier",  "State",       "RelatedRL",   "Material",
                     "Labour",       "Equipment", "Others",      "AllInRate", "TradeCodeID", "AdjustAmount"})
            || isPricingSourceField(field))
            return true;
        if (isOneOf(field, {"PctProfit", "FixProfit"})) {
            const int state = unitRateBuildUpState(item);
            return state == 0 || state == 1;
        }
        return false;
    }
    case pricingitem::piMaterial:
        return !isOneOf(field, {"Labour", "Equipment", "Others"})
               && !profitUnderComposite(pricingitem::piCompositeMaterial);
    case pricingitem::piCompositeMaterial:
        return !isOneOf(field, {"Labour", "Equipment", "Others"});
    case pricingitem::piLabour:
        return !isOneOf(field, {"Material", "Equipment", "Others"})
               && !profitUnderComposite(pricingitem::piCompositeLabour);
    case pricingitem::piEquipment:
        return !isOneOf(field, {"Material", "Labour", "Others"});
    case pricingitem::piOthers:
        return !isOneOf(field, {"Material", "Labour", "Equipment"});
    case pricingitem::piHeading:
        return isOneOf(field, {"Description", "Remark", "ItemType"});
    case pricingitem::piDivider3:
        return isSameName(field, QStringLiteral("Description"));
    case 12:
        return !isOneOf(field, {"Material", "Labour", "Equipment", "Others"});
    case pricingitem::piCompositeLabour:
        return !isOneOf(field, {"Material", "Equipment", "Others"});
    default:
        return false;
    }
}

bool VYNPricingItemDelegate::isValidFieldText(IVYNRecordPtr item, const QString &field, const QString &text)
{
    Q_UNUSED(item)
    if (text.isEmpty())
        return true;
    if (isSameName(field, QStringLiteral("Code")))
        return isValidCode(text);
    if (isOneOf(field, {"Qty", "Wastage", "Rate", "Factor", "FixProfit", "PctProfit", "AdjustAmount"}))
        return VYNParseArithmetic::check(text, true);
    return true;
}

bool VYNPricingItemDelegate::isFieldTextLengthValid(IVYNRecordPtr item, const QString &field, const QString &text)
{
    Q_UNUSED(item)
    return !isOneOf(field, {"Code", "TradeCodeID", "Unit"}) || text.length() <= 255;
}

bool VYNPricingItemDelegate::isCompatibleItemType(IVYNRecordPtr candidate, IVYNRecordPtr target)
{
    if (!candidate)
        return true;
    const int candidateType = itemTypeOf(candidate);
    if (itemTypeOf(target) != 12)
        return candidateType == itemTypeOf(target);
    const int parentType = itemTypeById(intOf(target, kItemPID));
    if (parentType == pricingitem::piUnitRate)
        return candidateType != pricingitem::piUnitRate;
    if (pricingitem::isComposite(pricingitem::VYNItemType(parentType)))
        return candidateType == pricingitem::getCompositeBaseType(pricingitem::VYNItemType(parentType));
    return true;
}

QString VYNPricingItemDelegate::formulaOperatorPattern(bool withPlus)
{
    static const QStringList operators{QStringLiteral("-"),      QStringLiteral("*"),      QStringLiteral("["),
                                       QStringLiteral("]"),      QStringLiteral("{"),      QStringLiteral("}"),
                                       QStringLiteral("\u00B1"), QStringLiteral("\u00D7"), QStringLiteral("\u00F7"),
                                       QStringLiteral("\uFF08"), QStringLiteral("\uFF09"), QStringLiteral("\u3010"),
                                       QStringLiteral("\u3011")};
    QStringList parts;
    if (withPlus)
        parts.append(QStringLiteral("[+]"));
    for (const QString &op : operators)
        parts.append(QLatin1Char('[') + op + QLatin1Char(']'));
    return parts.join(QLatin1Char('|'));
}

bool VYNPricingItemDelegate::isValidCode(const QString &text)
{
    return d->values.isPlainCode(text, true);
}

bool VYNPricingItemDelegate::isValidSorCode(const QString &text)
{
    return d->values.isPlainCode(text, false);
}

int VYNPricingItemDelegate::itemTypeOfResourceColumn(const QString &columnName)
{
    return d->resourceColumns.itemTypeOfResourceColumn(columnName);
}

bool VYNPricingItemDelegate::isResourceDetailColumn(const QString &columnName)
{
    static const char *const resources[] = {"Material", "Labor", "Equipment", "Others"};
    static const char *const details[] = {"BasePrice", "UnitQty", "Wastage", "Factor", "AdjustRate", "TotalQty"};
    bool resource = false;
    for (const char *word : resources)
        resource = resource || columnName.contains(QLatin1String(word));
    bool detail = false;
    for (const char *word : details)
        detail = detail || columnName.contains(QLatin1String(word));
    return resource && detail;
}

QString VYNPricingItemDelegate::resourceColumnField(const QString &columnName)
{
    static const QList<QPair<const char *, const char *>> fields{
        {"UnitQty", "Qty"},   {"Wastage", "Wastage"},    {"BasePrice", "Rate"},
        {"Factor", "Factor"}, {"TotalQty", "AdjustQty"}, {"AdjustRate", "AdjustAmount"}};
    for (const auto &entry : fields) {
        if (columnName.contains(QLatin1String(entry.first)))
            return QLatin1String(entry.second);
    }
    return QString();
}

QString VYNPricingItemDelegate::columnField(const QString &columnName)
{
    static const QList<QPair<const char *, const char *>> fields{
        {"NetRate", "MarkupAmount"}, {"UnitQty", "Qty"},   {"Wastage", "Wastage"},
        {"TotalQty", "AdjustQty"},   {"Factor", "Factor"}, {"AdjustRate", "AdjustAmount"}};
    for (const auto &entry : fields) {
        if (isSameName(columnName, QLatin1String(entry.first)))
            return QLatin1String(entry.second);
    }
    return QString();
}

bool VYNPricingItemDelegate::isResourceColumn(const QString &name)
{
    for (const char *word : {"Material", "Labor", "Equipment", "Others"}) {
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void VYNPricingItemDelegate::setResourceColumnValue(IVYNRecordPtr unitRate, const QString &columnName,
                                                    const QString &text)
{
    IVYNRecordPtr line = resourceLineOf(unitRate, columnName);
    const QString field = resourceColumnField(columnName);
    const bool significant = d->resourceColumns.isSignificantResourceValue(columnName, QVariant(text), line);
    if (line && significant) {
        d->resourceColumns.writeResourceField(line, field, QVariant(text));
    } else if (line) {
        d->resourceColumns.writeResourceField(line, field, d->resourceColumns.resourceColumnDefault(columnName));
        if (isNeutralLine(line))
            deleteItem(line);
    } else if (significant && field != QLatin1String("AdjustAmount")) {
        // Only a unit rate takes a typed adjust amount: a line made for one would hold nothing
        // and still take the place of the unit rate's own rate.
        line = createResourceLine(unitRate, columnName);
        if (line)
            d->resourceColumns.writeResourceField(line, field, QVariant(text));
    }
}

IVYNRecordPtr VYNPricingItemDelegate::resourceLineOf(IVYNRecordPtr unitRate, const QString &column)
{
    return d->resourceColumns.resourceLineOf(unitRate, column);
}

IVYNRecordPtr VYNPricingItemDelegate::createResourceLine(IVYNRecordPtr unitRate, const QString &column)
{
    const int type = itemTypeOfResourceColumn(column);
    return type == pricingitem::piNone ? IVYNRecordPtr() : addPriceItem(unitRate, type);
}

bool VYNPricingItemDelegate::isNeutralLine(const IVYNRecordPtr &line)
{
    if (!line)
        return false;
    if (line->asDouble(QStringLiteral("Qty")) != 1.0 || line->asDouble(QStringLiteral("Factor")) != 1.0
        || line->asDouble(QStringLiteral("Wastage")) != 0.0)
        return false;
    if (!line->asString(QStringLiteral("Rate")).isEmpty() && line->asDouble(QStringLiteral("Rate")) != 0.0)
        return false;
    for (const char *field :
         {"QtyDecimal", "FactorDecimal", "AdjustQtyDecimal", "WastageDecimal", "RateDecimal", "AdjustAmountDecimal"}) {
        if (!line->isNull(QLatin1String(field)))
            return false;
    }
    return true;
}

bool VYNPricingItemDelegate::sameFieldValue(IVYNRecordPtr first, const QString &firstField, IVYNRecordPtr second,
                                            const QString &secondField)
{
    const QVariant a = d->tree.comparableFieldValue(first, firstField);
    const QVariant b = d->tree.comparableFieldValue(second, secondField);
    // Numbers may be held as text or as whole numbers: a number column compares by value.
    const auto isNumber = [](const QVariant &value, const IVYNRecordPtr &record, const QString &field) {
        const int type = value.userType();
        if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
            || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong)
            return true;
        const IVYNFieldPtr schema = record ? record->findField(field) : IVYNFieldPtr();
        return schema && variantTypeIsFloat(schema->getFieldDataType());
    };
    if (!a.isNull() && !b.isNull() && (isNumber(a, first, firstField) || isNumber(b, second, secondField))) {
        bool okA = false;
        bool okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB) {
            if (a.userType() == QMetaType::Float && b.userType() == QMetaType::Float)
                return sameFloat(a.toFloat(), b.toFloat());
            return sameValue(x, y, 1e-12);
        }
    }
    if (a == b)
        return true;
    if ((a.isNull() && b.toString().isEmpty()) || (b.isNull() && a.toString().isEmpty()))
        return true;
    return isOneOf(firstField, {"Code", "Description"}) && a.toString().isEmpty() && b.toString().isEmpty();
}

bool VYNPricingItemDelegate::sameFieldValues(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &fields)
{
    if (!first || !second)
        return false;
    for (const QString &field : fields) {
        if (!sameFieldValue(first, field, second, field))
            return false;
    }
    return true;
}

bool VYNPricingItemDelegate::sameResource(IVYNRecordPtr first, IVYNRecordPtr second)
{
    return sameResourceExcept(first, second, QStringList());
}

bool VYNPricingItemDelegate::sameResourceExcept(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &leftOut)
{
    if (!first || !second || itemTypeOf(first) != itemTypeOf(second))
        return false;
    QStringList fields = d->values.comparedFields(first, second);
    for (const QString &field : leftOut)
        fields.removeOne(field);
    return sameFieldValues(sourceRecord(first), sourceRecord(second), fields);
}

bool VYNPricingItemDelegate::sameCodeAndDescription(IVYNRecordPtr first, IVYNRecordPtr second)
{
    if (!first || !second || itemTypeOf(first) != itemTypeOf(second)
        || pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(itemTypeOf(first))))
        return false;
    return sameFieldValues(sourceRecord(first), sourceRecord(second),
                           {QStringLiteral("Code"), QStringLiteral("Description")});
}

void VYNPricingItemDelegate::clearOwnRate(IVYNRecordPtr item)
{
    if (item)
        item->setIsNull(QStringLiteral("Rate"));
}

bool VYNPricingItemDelegate::canTakeItemType(const int &from, const int &to, bool &converts)
{
    if (from == to)
        return true;
    if (isResourceToUnitRate(from, to) || isMaterialToCompositeMaterial(from, to)
        || isLabourToCompositeLabour(from, to)) {
        converts = true;
        return true;
    }
    return false;
}

bool VYNPricingItemDelegate::isResourceToUnitRate(const int &from, const int &to)
{
    return to == pricingitem::piUnitRate && from >= pricingitem::piMaterial && from <= pricingitem::piOthers;
}

bool VYNPricingItemDelegate::isMaterialToCompositeMaterial(const int &from, const int &to)
{
    return to == pricingitem::piCompositeMaterial && from == pricingitem::piMaterial;
}

bool VYNPricingItemDelegate::isLabourToCompositeLabour(const int &from, const int &to)
{
    return to == pricingitem::piCompositeLabour && from == pricingitem::piLabour;
}

bool VYNPricingItemDelegate::isDefaultFieldValue(const QString &field, const double &value)
{
    if (std::isnan(value))
        return false;
    if (field == QLatin1String("Wastage") || field == QLatin1String("PctProfit") || field == QLatin1String("FixProfit")
        || field == QLatin1String("Rate"))
        return value == 0.0;
    if (field == QLatin1String("Qty") || field == QLatin1String("Factor"))
        return value == 1.0;
    return false;
}

bool VYNPricingItemDelegate::isOwnField(IVYNRecordPtr item, const QString &field)
{
    const int type = itemTypeOf(item);
    switch (type) {
    case pricingitem::piUnitRate:
        return d->ownFields.isOwnFieldOfUnitRate(item, field);
    case pricingitem::piMaterial:
    case pricingitem::piLabour:
        return d->ownFields.isOwnFieldOfBaseResource(item, field, type);
    case pricingitem::piCompositeMaterial:
    case pricingitem::piCompositeLabour:
        return d->ownFields.isOwnFieldOfComposite(item, field);
    case pricingitem::piEquipment:
    case pricingitem::piOthers:
        return d->ownFields.isOwnFieldOfPlainResource(item, field);
    case pricingitem::piNoResource:
        return isSameName(field, QStringLiteral("Code"));
    case pricingitem::piHeading:
        return isOneOf(field, {"Description", "Remark"});
    case pricingitem::piDivider2:
    case pricingitem::piDivider3:
        return isSameName(field, QStringLiteral("Description"));
    case 12:
        return isOneOf(field, {"Code", "ItemType"});
    default:
        return false;
    }
}

void VYNPricingItemDelegate::normalizeItemFields(IVYNRecordPtr item)
{
    // As written, the clean-up would also clear the links, expressions and
    // precisions that the applicability table leaves out (a unit rate's
    // RateExpr); it waits for its own step.
    Q_UNUSED(item)
    d->notBuiltYet("normalizeItemFields");
}

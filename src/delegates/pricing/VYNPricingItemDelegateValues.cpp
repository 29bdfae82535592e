// Values of pricing item fields and grid columns, the fields each item type
// carries, resource breakdown sums and the virtual resource columns of unit rates.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNTable.h"
#include "VYNParseArithmetic.h"
#include "VYNSqlCondition.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "projectdbconsts.h"
#include "vynmathutils.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>
#include <QRegExp>

#include <cmath>

using vynnames::isOneOf;
using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const char *const kContext = "VYNPricingItemDelegate";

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

bool matchesResourceType(int requested, int type)
{
    return type == requested || (requested == 2 && type == 3) || (requested == 4 && type == 14);
}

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
    if (type == 1 && isResourceDetailColumn(columnName))
        return resourceColumnValue(item, columnName, option);
    if (option.mode == 2 && isOneOf(field, {"Qty", "Wastage", "Factor", "PctProfit", "FixProfit"})) {
        const QString name = canonicalName(field, {"Qty", "Wastage", "Factor", "PctProfit", "FixProfit"});
        const QString expression = name + QStringLiteral("Expr");
        if (item->isNull(expression) || item->asString(expression).isEmpty())
            return QVariant(floatToStr(resolvedNumber(item, name).toDouble()));
        return QVariant(item->asString(expression));
    }
    if (option.mode == 2
        && (isSameName(field, QStringLiteral("Rate"))
            || (isSameName(field, QStringLiteral("AdjustAmount")) && type == 1)))
        return rateEditValue(item);
    if (isOneOf(field, kNumericFields)) {
        const QString name = canonicalName(field, kNumericFields);
        QVariant value = resolvedNumber(item, name);
        formatNumberForDisplay(item->findField(name), value, option);
        return value;
    }
    if (isOneOf(field, {"Material", "Labour", "Equipment", "Others", "AllInRate"}))
        return QVariant(resourceColumnText(item, field, option));
    if (isSameName(field, QStringLiteral("ItemFrom")))
        return QVariant(itemFromName(itemFromOf(resolvedPricingItem(item))));
    if (isOneOf(field, {"Description", "Unit", "Code", "Remark", "Brand", "Supplier", "State"})) {
        const IVYNRecordPtr used = resolvedPricingItem(item);
        if (!used)
            return QVariant();
        IVYNBasePricingItemDelegate *base = basePricingItemDelegate();
        if (takesBaseItemValue(used, field)) {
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
        return tradeCodeValue(item);
    return item->asVariant(fieldNameOf(item, field));
}

QVariant VYNPricingItemDelegate::resolvedNumber(const IVYNRecordPtr &record, const QString &field)
{
    if (isOneOf(field, {"Qty", "Wastage", "Factor", "Rate"})) {
        bool ownOnly = false;
        if (isSameName(field, QStringLiteral("Rate"))) {
            const int type = itemTypeOf(record);
            const int unitRateState = type == 1 ? unitRateBuildUpState(record) : -1;
            ownOnly =
                unitRateState == 0 || unitRateState == 1
                || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && compositeBuildUpState(record) == 0);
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
        if (itemTypeOf(record) == 1 && linkKind(record) == 1) {
            const int state = unitRateBuildUpState(record);
            if (state != 0 && state != 1)
                return QVariant(0.0);
            IVYNTable *table = pricingTableOf(record);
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

QVariant VYNPricingItemDelegate::rateEditValue(const IVYNRecordPtr &record)
{
    const int type = itemTypeOf(record);
    const int unitRateState = type == 1 ? unitRateBuildUpState(record) : -1;
    const bool ownRate =
        unitRateState == 0 || unitRateState == 1
        || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && compositeBuildUpState(record) == 0);
    if (ownRate) {
        const IVYNRecordPtr used = resolvedPricingItem(record);
        if (used->isNull(QStringLiteral("RateExpr")) || used->asString(QStringLiteral("RateExpr")).isEmpty())
            return QVariant(floatToStr(resolvedNumber(record, QStringLiteral("Rate")).toDouble()));
        return QVariant(used->asString(QStringLiteral("RateExpr")));
    }
    const IVYNRecordPtr library = basePricingItemOf(record);
    if (library && library->asVariant(QStringLiteral("Factor")).isNull()) {
        IVYNBasePricingItemDelegate *base = basePricingItemDelegate();
        const QVariant value = base ? base->editFieldValue(library->findField(QStringLiteral("Rate"))) : QVariant();
        return value.isValid() ? value : QVariant(0);
    }
    return QVariant(floatToStr(resolvedNumber(record, QStringLiteral("Rate")).toDouble()));
}

void VYNPricingItemDelegate::formatNumberForDisplay(const IVYNFieldPtr &field, QVariant &value,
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
    value = formatFloatValue(floatformating::VYNItemType(type), number, record, option.thousandsSeparator, false);
    const VYNFloatFormating formating = floatFormatingOf(floatformating::VYNItemType(type), record);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        value = roundQuotientValue(field, field->getFieldName() + QStringLiteral("Expr"), value, option.mode);
    else
        padToDisplayDecimal(value, formating);
}

QString VYNPricingItemDelegate::itemFromName(int itemFrom)
{
    switch (itemFrom) {
    case 0:
        return QCoreApplication::translate(kContext, "手动输入");
    case 1:
        return QCoreApplication::translate(kContext, "来自Excel");
    case 2:
        return projectKind == 5 ? QCoreApplication::translate(kContext, "来自RL")
                                : QCoreApplication::translate(kContext, "来自Build-up");
    default:
        return QString();
    }
}

QVariant VYNPricingItemDelegate::tradeCodeValue(const IVYNRecordPtr &record)
{
    if (!record || !record->hasField(QStringLiteral("TradeCodeID")))
        return QVariant();
    if (record->isNull(QStringLiteral("TradeCodeID"))) {
        if (record->hasField(QStringLiteral("TradeCodeCustom")) && !record->isNull(QStringLiteral("TradeCodeCustom")))
            return QVariant(record->asString(QStringLiteral("TradeCodeCustom")));
        return QVariant();
    }
    IVYNTable *codes = findTable(QStringLiteral("TradeCode"));
    const IVYNRecordPtr code = codes ? codes->findByID(intOf(record, QStringLiteral("TradeCodeID"))) : IVYNRecordPtr();
    return code ? QVariant(code->asString(QStringLiteral("Code"))) : QVariant();
}

double VYNPricingItemDelegate::resourceAmountValue(IVYNRecordPtr item, const QString &columnName, bool adjust)
{
    VYNValueOption option(1);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    const QString text = resourceAmountText(item, columnName, option, adjust);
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
    } else if (isOneOf(field, {"Material", "Labour", "Equipment", "Others"}) && itemTypeOf(item) == 0) {
        const int type = pricingitem::virtualFieldNameToItemType(field);
        if (const IVYNRecordPtr resource = passThroughResource(billItemOf(item), type))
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
    const double number = intOf(item, QStringLiteral("ItemType")) == 1 ? item->asDouble(QStringLiteral("MarkupAmount"))
                                                                       : item->asDouble(field);
    VYNValueOption option(1);
    option.thousandsSeparator = true;
    option.fixedDecimals = false;
    return QVariant(formatNumberText(number, option, 6));
}

bool VYNPricingItemDelegate::isResourceTotalName(const QString &name) const
{
    return name == QLatin1String("Labour") || name == QLatin1String("Material") || name == QLatin1String("Equipment")
           || name == QLatin1String("Others") || name == QLatin1String("AllInRate");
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
    case 0:
        return isResourceTotalName(field) || isSameName(field, QStringLiteral("MarkupAmount"));
    case 1: {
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
    case 2:
        return !isOneOf(field, {"Labour", "Equipment", "Others"}) && !profitUnderComposite(3);
    case 3:
        return !isOneOf(field, {"Labour", "Equipment", "Others"});
    case 4:
        return !isOneOf(field, {"Material", "Equipment", "Others"}) && !profitUnderComposite(14);
    case 5:
        return !isOneOf(field, {"Material", "Labour", "Others"});
    case 6:
        return !isOneOf(field, {"Material", "Labour", "Equipment"});
    case 8:
        return isOneOf(field, {"Description", "Remark", "ItemType"});
    case 11:
        return isSameName(field, QStringLiteral("Description"));
    case 12:
        return !isOneOf(field, {"Material", "Labour", "Equipment", "Others"});
    case 14:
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
    if (parentType == 1)
        return candidateType != 1;
    if (pricingitem::isComposite(pricingitem::VYNItemType(parentType)))
        return candidateType == pricingitem::getCompositeBaseType(pricingitem::VYNItemType(parentType));
    return true;
}

QString VYNPricingItemDelegate::formatNumberText(double value, const VYNValueOption &option, int decimals)
{
    if (option.mode == 1 && (option.thousandsSeparator || option.fixedDecimals))
        return vynmathutils::formatFloat(value, option.fixedDecimals ? decimals : -1, option.thousandsSeparator,
                                         decimals);
    return floatToStr(value);
}

QString VYNPricingItemDelegate::resourceColumnText(const IVYNRecordPtr &record, const QString &column,
                                                   const VYNValueOption &option)
{
    int count = 0;
    QSet<int> visited;
    const double sum = resourceMarkupSum(record, pricingitem::virtualFieldNameToItemType(column), count, visited);
    return count > 0 ? formatNumberText(sum, option, 6) : QString();
}

QString VYNPricingItemDelegate::resourceAmountText(const IVYNRecordPtr &record, const QString &column,
                                                   const VYNValueOption &option, bool adjust)
{
    int count = 0;
    QSet<int> visited;
    const double sum =
        resourceAmountSum(record, pricingitem::virtualFieldNameToItemType(column), count,
                          adjust ? QStringLiteral("AdjustAmount") : QStringLiteral("MarkupAmount"), visited);
    return count > 0 ? formatNumberText(sum, option, 6) : QString();
}

double VYNPricingItemDelegate::resourceMarkupSum(const IVYNRecordPtr &record, int type, int &count, QSet<int> &visited)
{
    count = 0;
    if (type == -1 || !record)
        return 0;
    const int own = itemTypeOf(record);
    if (own == 0 && type == 1) {
        const IVYNRecordList children = record->getDetailRecords(kItemPID, QString(), true, false);
        count = children.isEmpty() ? 0 : 1;
        double sum = 0;
        for (const IVYNRecordPtr &child : children) {
            if (itemTypeOf(child) == 1 && unitRateBuildUpState(child) == 0)
                sum += child->asDouble(QStringLiteral("MarkupAmount"));
        }
        return sum;
    }
    if (own != 0 && own != 1) {
        if (!matchesResourceType(type, own))
            return 0;
        count = 1;
        return record->asDouble(QStringLiteral("MarkupAmount"));
    }
    return sumOverBuildUp(record, own, count, visited, [&](const IVYNRecordPtr &child, int &childCount) {
        return resourceMarkupSum(child, type, childCount, visited);
    });
}

double VYNPricingItemDelegate::sumOverBuildUp(const IVYNRecordPtr &record, int ownType, int &count, QSet<int> &visited,
                                              const std::function<double(const IVYNRecordPtr &, int &)> &childSum)
{
    const IVYNRecordPtr resolved = resolvedPricingItem(record);
    if (visited.contains(resolved->id()))
        return 0;
    visited.insert(resolved->id());
    double sum = 0;
    for (const IVYNRecordPtr &child : resolved->getDetailRecords(kItemPID, QString(), true, false)) {
        int childCount = 0;
        sum += childSum(child, childCount);
        count += childCount;
    }
    visited.remove(resolved->id());
    if (ownType == 1 && !sameValue(0, sum, 1e-12))
        sum *= numericValue(record, QStringLiteral("Factor"));
    return sum;
}

double VYNPricingItemDelegate::resourceAmountSum(const IVYNRecordPtr &record, int type, int &count,
                                                 const QString &amountField, QSet<int> &visited)
{
    count = 0;
    if (type == -1 || !record)
        return 0;
    const int own = itemTypeOf(record);
    if (own == 0 || own == 1) {
        return sumOverBuildUp(record, own, count, visited, [&](const IVYNRecordPtr &child, int &childCount) {
            return resourceAmountSum(child, type, childCount, amountField, visited);
        });
    }
    if (!matchesResourceType(type, own))
        return 0;
    count = 1;
    return numericValue(record, amountField);
}

IVYNRecordPtr VYNPricingItemDelegate::passThroughResource(const IVYNRecordPtr &billItem, int type)
{
    const IVYNRecordPtr list = pricingItemOfBillItem(billItem);
    if (!list)
        return IVYNRecordPtr();
    QSet<int> visited;
    if (hasNestedResourceOfType(list, type, visited))
        return IVYNRecordPtr();
    const IVYNRecordPtr child = singleResourceChildOfType(list, type);
    return child && isPassThroughItem(child) ? child : IVYNRecordPtr();
}

bool VYNPricingItemDelegate::hasNestedResourceOfType(const IVYNRecordPtr &node, int type, QSet<int> &visited)
{
    if (type == 1 || !node)
        return false;
    const IVYNRecordPtr resolved = resolvedPricingItem(node);
    if (visited.contains(resolved->id()))
        return false;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &child : buildUpLines(node)) {
        if (hasChildItems(child)) {
            if (hasNestedResourceOfType(child, type, visited))
                return true;
        } else if (isOfBaseType(child, type)) {
            const IVYNRecordPtr parent = child->masterRecord(kItemPID);
            if ((parent ? itemTypeOf(parent) : -1) != 0)
                return true;
        }
    }
    return false;
}

IVYNRecordPtr VYNPricingItemDelegate::singleResourceChildOfType(const IVYNRecordPtr &node, int type)
{
    IVYNRecordPtr found;
    for (const IVYNRecordPtr &child : buildUpLines(node)) {
        if (!isOfBaseType(child, type))
            continue;
        if (found)
            return IVYNRecordPtr();
        found = child;
    }
    return found && itemTypeOf(found) == type ? found : IVYNRecordPtr();
}

bool VYNPricingItemDelegate::numericValueEquals(const IVYNRecordPtr &record, const QString &field, double expected)
{
    return compareValue(numericValue(record, field), expected, 1e-12) == EqualsValue;
}

bool VYNPricingItemDelegate::isPassThroughItem(const IVYNRecordPtr &item)
{
    if (!item || !numericValueEquals(item, QStringLiteral("Factor"), 1)
        || !numericValueEquals(item, QStringLiteral("PctProfit"), 0)
        || !numericValueEquals(item, QStringLiteral("FixProfit"), 0))
        return false;
    if (itemTypeOf(item) == 1)
        return true;
    return numericValueEquals(item, QStringLiteral("Wastage"), 0) && numericValueEquals(item, QStringLiteral("Qty"), 1);
}

bool VYNPricingItemDelegate::takesBaseItemValue(const IVYNRecordPtr &record, const QString &field)
{
    if (!isPricingItemRecord(record) || !isResourceItem(record))
        return false;
    if (!isOneOf(field, {"Rate", "Description", "Unit", "Code", "Remark", "Brand", "Supplier", "State"}))
        return false;
    return !isPricingItemRecord(sourceRecord(record));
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

bool VYNPricingItemDelegate::isPlainCode(const QString &text, bool withPlus)
{
    const QRegExp pattern(formulaOperatorPattern(withPlus), Qt::CaseSensitive, QRegExp::RegExp);
    if (pattern.indexIn(text) >= 0)
        return false;
    bool isNumber = false;
    text.toDouble(&isNumber);
    return !isNumber;
}

bool VYNPricingItemDelegate::isValidCode(const QString &text)
{
    return isPlainCode(text, true);
}

bool VYNPricingItemDelegate::isValidSorCode(const QString &text)
{
    return isPlainCode(text, false);
}

int VYNPricingItemDelegate::itemTypeOfResourceColumn(const QString &columnName)
{
    return virtualFieldItemTypes.value(columnName, -1);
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

QVariant VYNPricingItemDelegate::resourceColumnDefault(const QString &column) const
{
    static const QList<QPair<const char *, int>> defaults{{"UnitQty", 1},   {"Wastage", 0},    {"Factor", 1},
                                                          {"BasePrice", 0}, {"AdjustRate", 0}, {"TotalQty", 1}};
    for (const auto &entry : defaults) {
        if (column.contains(QLatin1String(entry.first)))
            return QVariant(entry.second);
    }
    return QVariant();
}

QVariant VYNPricingItemDelegate::resourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column,
                                                     const VYNValueOption &option)
{
    const IVYNRecordPtr child = resourceLineOf(unitRate, column);
    const QString field = resourceColumnField(column);
    QVariant value;
    if (child) {
        const QString expression = field + QStringLiteral("Expr");
        if (option.mode == 2 && isOneOf(field, {"Qty", "Factor", "Wastage", "Rate"}) && !child->isNull(expression)
            && !child->asString(expression).isEmpty())
            value = child->asString(expression);
        else
            value = child->asDouble(field);
    } else {
        value = resourceColumnDefault(column);
    }
    formatResourceColumnValue(unitRate, column, value, option);
    return value;
}

void VYNPricingItemDelegate::formatResourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column,
                                                       QVariant &value, const VYNValueOption &option)
{
    if (option.mode != 1)
        return;
    const IVYNRecordPtr child = resourceLineOf(unitRate, column);
    const QString field = resourceColumnField(column);
    if (child) {
        QVariant shown = child->asDouble(field);
        formatNumberForDisplay(child->findField(field), shown, option);
        value = shown;
        return;
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    const int type = floatFormatingTypeOfField(field);
    if (!isNumber || type == -1)
        return;
    value =
        formatFloatValue(floatformating::VYNItemType(type), number, IVYNRecordPtr(), option.thousandsSeparator, false);
    padToDisplayDecimal(value, floatFormatingOf(floatformating::VYNItemType(type), IVYNRecordPtr()));
}

void VYNPricingItemDelegate::writeResourceField(const IVYNRecordPtr &child, const QString &field, const QVariant &value)
{
    if (const IVYNFieldPtr target = child ? child->findField(field) : IVYNFieldPtr())
        setFieldText(target, value.toString());
}

bool VYNPricingItemDelegate::hasQtyDetails(const IVYNRecordPtr &item)
{
    IVYNTable *details = item ? findTable(QStringLiteral("PricingItemQtyDetail")) : nullptr;
    return details && details->findByCondition(VYNSqlCondition(QStringLiteral("PricingItemID"), QVariant(item->id())));
}

bool VYNPricingItemDelegate::isSignificantResourceValue(const QString &column, const QVariant &value,
                                                        const IVYNRecordPtr &child)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    double number = 0;
    if (!evaluate(text, number))
        return false;
    bool plain = false;
    text.toDouble(&plain);
    if (!plain)
        return true;
    // Every column's neutral value counts as no value, an adjust rate of 0 as much as a factor of 1.
    const QVariant neutral = resourceColumnDefault(column);
    if (!neutral.isValid() || !sameValue(number, neutral.toDouble(), 1e-12))
        return true;
    // A quantity of 1 still counts where quantity details stand behind it.
    return column.contains(QLatin1String("Qty")) && hasQtyDetails(child);
}

bool VYNPricingItemDelegate::isRateTextDifferent(const IVYNRecordPtr &item, const QString &text)
{
    double number = 0;
    if (text.isEmpty() || !evaluate(text, number))
        return true;
    return !item || !sameValue(item->asDouble(QStringLiteral("Rate")), number, 1e-12);
}

void VYNPricingItemDelegate::setResourceColumnValue(IVYNRecordPtr unitRate, const QString &columnName,
                                                    const QString &text)
{
    IVYNRecordPtr line = resourceLineOf(unitRate, columnName);
    const QString field = resourceColumnField(columnName);
    const bool significant = isSignificantResourceValue(columnName, QVariant(text), line);
    if (line && significant) {
        writeResourceField(line, field, QVariant(text));
    } else if (line) {
        writeResourceField(line, field, resourceColumnDefault(columnName));
        if (isNeutralLine(line))
            deleteItem(line);
    } else if (significant && field != QLatin1String("AdjustAmount")) {
        // Only a unit rate takes a typed adjust amount: a line made for one would hold nothing
        // and still take the place of the unit rate's own rate.
        line = createResourceLine(unitRate, columnName);
        if (line)
            writeResourceField(line, field, QVariant(text));
    }
}

IVYNRecordPtr VYNPricingItemDelegate::resourceLineOf(IVYNRecordPtr unitRate, const QString &column)
{
    if (!unitRate)
        return IVYNRecordPtr();
    const int type = itemTypeOfResourceColumn(column);
    const auto entry = priceItemCache.constFind(unitRate->id());
    return entry != priceItemCache.constEnd() ? entry->value(type) : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::createResourceLine(IVYNRecordPtr unitRate, const QString &column)
{
    const int type = itemTypeOfResourceColumn(column);
    return type == -1 ? IVYNRecordPtr() : addPriceItem(unitRate, type);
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
    const QVariant a = comparableFieldValue(first, firstField);
    const QVariant b = comparableFieldValue(second, secondField);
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

QStringList VYNPricingItemDelegate::comparedFields(const IVYNRecordPtr &first, const IVYNRecordPtr &second)
{
    Q_UNUSED(second)
    QStringList fields{QStringLiteral("Code"), QStringLiteral("Brand"), QStringLiteral("Supplier"),
                       QStringLiteral("State")};
    if (isRateItemType(itemTypeOf(first)))
        fields << QStringLiteral("Rate");
    else
        fields << QStringLiteral("Rate") << QStringLiteral("Factor") << QStringLiteral("Description");
    return fields;
}

bool VYNPricingItemDelegate::sameResource(IVYNRecordPtr first, IVYNRecordPtr second)
{
    return sameResourceExcept(first, second, QStringList());
}

bool VYNPricingItemDelegate::sameResourceExcept(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &leftOut)
{
    if (!first || !second || itemTypeOf(first) != itemTypeOf(second))
        return false;
    QStringList fields = comparedFields(first, second);
    for (const QString &field : leftOut)
        fields.removeOne(field);
    return sameFieldValues(sourceRecord(first), sourceRecord(second), fields);
}

bool VYNPricingItemDelegate::sameCodeAndDescription(IVYNRecordPtr first, IVYNRecordPtr second)
{
    if (!first || !second || itemTypeOf(first) != itemTypeOf(second) || isRateItemType(itemTypeOf(first)))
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
    return to == 1 && from >= 2 && from <= 6;
}

bool VYNPricingItemDelegate::isMaterialToCompositeMaterial(const int &from, const int &to)
{
    return to == 3 && from == 2;
}

bool VYNPricingItemDelegate::isLabourToCompositeLabour(const int &from, const int &to)
{
    return to == 14 && from == 4;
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

bool VYNPricingItemDelegate::isDerivedResourceField(const QString &field)
{
    return isOneOf(field, {"AdjustQty", "MarkupAmount", "AdjustAmount", "Material", "Labour", "Equipment", "Others"});
}

bool VYNPricingItemDelegate::isStructuralField(const QString &field)
{
    return isOneOf(field, {"ItemID", "ItemPID", "RefPricingItemID", "recno"});
}

int VYNPricingItemDelegate::ownOrigin(const IVYNRecordPtr &item)
{
    return intOf(resolvedPricingItem(item), QStringLiteral("ItemFrom"));
}

bool VYNPricingItemDelegate::isOwnField(IVYNRecordPtr item, const QString &field)
{
    const int type = itemTypeOf(item);
    switch (type) {
    case 1:
        return isOwnFieldOfUnitRate(item, field);
    case 2:
    case 4:
        return isOwnFieldOfBaseResource(item, field, type);
    case 3:
    case 14:
        return isOwnFieldOfComposite(item, field);
    case 5:
    case 6:
        return isOwnFieldOfPlainResource(item, field);
    case 7:
        return isSameName(field, QStringLiteral("Code"));
    case 8:
        return isOneOf(field, {"Description", "Remark"});
    case 10:
    case 11:
        return isSameName(field, QStringLiteral("Description"));
    case 12:
        return isOneOf(field, {"Code", "ItemType"});
    default:
        return false;
    }
}

bool VYNPricingItemDelegate::isOwnFieldOfUnitRate(const IVYNRecordPtr &item, const QString &field)
{
    if (isOneOf(field, {"Code", "Description", "Unit", "Factor", "Remark", "Brand", "Supplier", "State", "Rate",
                        "TradeCodeID"}))
        return true;
    if (isSameName(field, QStringLiteral("ItemType")))
        return buildUpLines(item).isEmpty() && ownOrigin(item) == 0;
    if (isOneOf(field, {"PctProfit", "FixProfit", "AdjustAmount"}))
        return !isBuildUpLine(item) && linkKind(item) == 2 && !hasBuildUpChildren(item);
    return false;
}

bool VYNPricingItemDelegate::isOwnFieldOfBaseResource(const IVYNRecordPtr &item, const QString &field, int itemType)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field))
        return false;
    if (isOneOf(field, {"PctProfit", "FixProfit"})) {
        if (item->isNull(kItemPID))
            return true;
        const IVYNRecordPtr parent = findItemById(intOf(item, kItemPID));
        return (parent ? itemTypeOf(parent) : -1)
               != pricingitem::getBaseCompositeType(pricingitem::VYNItemType(itemType));
    }
    if (isSameName(field, QStringLiteral("ItemType")))
        return ownOrigin(item) == 0;
    if (isPricingSourceField(field) || isSameName(field, QStringLiteral("RelatedRL")))
        return false;
    return true;
}

bool VYNPricingItemDelegate::isOwnFieldOfComposite(const IVYNRecordPtr &item, const QString &field)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field)
        || isSameName(field, QStringLiteral("RelatedRL")))
        return false;
    if (isSameName(field, QStringLiteral("ItemType")))
        return buildUpLines(item).isEmpty() && ownOrigin(item) == 0;
    return true;
}

bool VYNPricingItemDelegate::isOwnFieldOfPlainResource(const IVYNRecordPtr &item, const QString &field)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field))
        return false;
    if (isSameName(field, QStringLiteral("ItemType")))
        return ownOrigin(item) == 0;
    return !isPricingSourceField(field) && !isSameName(field, QStringLiteral("RelatedRL"));
}

void VYNPricingItemDelegate::normalizeItemFields(IVYNRecordPtr item)
{
    // As written, the clean-up would also clear the links, expressions and
    // precisions that the applicability table leaves out (a unit rate's
    // RateExpr); it waits for its own step.
    Q_UNUSED(item)
    notBuiltYet("normalizeItemFields");
}

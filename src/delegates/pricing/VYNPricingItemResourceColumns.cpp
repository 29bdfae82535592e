#include "VYNPricingItemResourceColumns.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynnames.h"
#include "vynpricingfields.h"

using vynnames::isOneOf;
using vynpricingfields::evaluate;

VYNPricingItemResourceColumns::VYNPricingItemResourceColumns(VYNPricingItemDelegate &q,
                                                             VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
    const char *const resources[] = {"Material", "Labor", "Equipment", "Others"};
    const int types[] = {pricingitem::piMaterial, pricingitem::piLabour, pricingitem::piEquipment,
                         pricingitem::piOthers};
    const char *const quantities[] = {"UnitQty", "BasePrice", "Wastage", "Factor", "AdjustRate", "TotalQty"};
    for (int i = 0; i < 4; ++i) {
        for (const char *quantity : quantities)
            virtualFieldItemTypes.insert(QLatin1String(resources[i]) + QLatin1String(quantity), types[i]);
    }
}

void VYNPricingItemResourceColumns::loadPriceItems()
{
    if (!d.pricingItemTable)
        return;
    const IVYNRecordList priceItems =
        d.pricingItemTable->createRecordList(VYNSqlCondition(QStringLiteral("ItemFrom"), QVariant(3)), false);
    for (const IVYNRecordPtr &item : priceItems)
        updatePriceItemCache(item, true);
}

void VYNPricingItemResourceColumns::updatePriceItemCache(const IVYNRecordPtr &record, bool add)
{
    if (!record)
        return;
    if (!add && priceItemCache.contains(record->id())) {
        priceItemCache.remove(record->id());
        return;
    }
    if (!q.isPriceItemLine(record))
        return;
    const int parentId = record->asInteger(QStringLiteral("ItemPID"), true);
    const int type = record->asInteger(QStringLiteral("ItemType"), true);
    if (add) {
        priceItemCache[parentId].insert(type, record);
        return;
    }
    const auto entry = priceItemCache.find(parentId);
    if (entry != priceItemCache.end())
        entry->remove(type);
}

int VYNPricingItemResourceColumns::itemTypeOfResourceColumn(const QString &columnName) const
{
    return virtualFieldItemTypes.value(columnName, -1);
}

IVYNRecordPtr VYNPricingItemResourceColumns::resourceLineOf(const IVYNRecordPtr &unitRate, const QString &column) const
{
    if (!unitRate)
        return IVYNRecordPtr();
    const int type = itemTypeOfResourceColumn(column);
    const auto entry = priceItemCache.constFind(unitRate->id());
    return entry != priceItemCache.constEnd() ? entry->value(type) : IVYNRecordPtr();
}

QVariant VYNPricingItemResourceColumns::resourceColumnDefault(const QString &column) const
{
    static const QList<QPair<const char *, int>> defaults{{"UnitQty", 1},   {"Wastage", 0},    {"Factor", 1},
                                                          {"BasePrice", 0}, {"AdjustRate", 0}, {"TotalQty", 1}};
    for (const auto &entry : defaults) {
        if (column.contains(QLatin1String(entry.first)))
            return QVariant(entry.second);
    }
    return QVariant();
}

QVariant VYNPricingItemResourceColumns::resourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column,
                                                            const VYNValueOption &option)
{
    const IVYNRecordPtr child = resourceLineOf(unitRate, column);
    const QString field = q.resourceColumnField(column);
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

void VYNPricingItemResourceColumns::formatResourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column,
                                                              QVariant &value, const VYNValueOption &option)
{
    if (option.mode != 1)
        return;
    const IVYNRecordPtr child = resourceLineOf(unitRate, column);
    const QString field = q.resourceColumnField(column);
    if (child) {
        QVariant shown = child->asDouble(field);
        d.values.formatNumberForDisplay(child->findField(field), shown, option);
        value = shown;
        return;
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    const int type = d.values.floatFormatingTypeOfField(field);
    if (!isNumber || type == -1)
        return;
    value = q.formatFloatValue(floatformating::VYNItemType(type), number, IVYNRecordPtr(), option.thousandsSeparator,
                               false);
    VYNProjectDelegate::padToDisplayDecimal(value,
                                            q.floatFormatingOf(floatformating::VYNItemType(type), IVYNRecordPtr()));
}

void VYNPricingItemResourceColumns::writeResourceField(const IVYNRecordPtr &child, const QString &field,
                                                       const QVariant &value)
{
    if (const IVYNFieldPtr target = child ? child->findField(field) : IVYNFieldPtr())
        q.setFieldText(target, value.toString());
}

bool VYNPricingItemResourceColumns::hasQtyDetails(const IVYNRecordPtr &item)
{
    IVYNTable *details = item ? q.findTable(QStringLiteral("PricingItemQtyDetail")) : nullptr;
    return details && details->findByCondition(VYNSqlCondition(QStringLiteral("PricingItemID"), QVariant(item->id())));
}

bool VYNPricingItemResourceColumns::isSignificantResourceValue(const QString &column, const QVariant &value,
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

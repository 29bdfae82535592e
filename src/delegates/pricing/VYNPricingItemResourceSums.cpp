#include "VYNPricingItemResourceSums.h"

#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynmathutils.h"

#include <functional>

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

VYNPricingItemResourceSums::VYNPricingItemResourceSums(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

QString VYNPricingItemResourceSums::formatNumberText(double value, const VYNValueOption &option, int decimals)
{
    if (option.mode == 1 && (option.thousandsSeparator || option.fixedDecimals))
        return vynmathutils::formatFloat(value, option.fixedDecimals ? decimals : -1, option.thousandsSeparator,
                                         decimals);
    return floatToStr(value);
}

QString VYNPricingItemResourceSums::resourceColumnText(const IVYNRecordPtr &record, const QString &column,
                                                       const VYNValueOption &option)
{
    int count = 0;
    QSet<int> visited;
    const double sum = resourceMarkupSum(record, pricingitem::virtualFieldNameToItemType(column), count, visited);
    return count > 0 ? formatNumberText(sum, option, 6) : QString();
}

QString VYNPricingItemResourceSums::resourceAmountText(const IVYNRecordPtr &record, const QString &column,
                                                       const VYNValueOption &option, bool adjust)
{
    int count = 0;
    QSet<int> visited;
    const double sum =
        resourceAmountSum(record, pricingitem::virtualFieldNameToItemType(column), count,
                          adjust ? QStringLiteral("AdjustAmount") : QStringLiteral("MarkupAmount"), visited);
    return count > 0 ? formatNumberText(sum, option, 6) : QString();
}

IVYNRecordPtr VYNPricingItemResourceSums::passThroughResource(const IVYNRecordPtr &billItem, int type)
{
    const IVYNRecordPtr list = q.pricingItemOfBillItem(billItem);
    if (!list)
        return IVYNRecordPtr();
    QSet<int> visited;
    if (hasNestedResourceOfType(list, type, visited))
        return IVYNRecordPtr();
    const IVYNRecordPtr child = singleResourceChildOfType(list, type);
    return child && isPassThroughItem(child) ? child : IVYNRecordPtr();
}

bool VYNPricingItemResourceSums::isPassThroughItem(const IVYNRecordPtr &item)
{
    if (!item || !numericValueEquals(item, QStringLiteral("Factor"), 1)
        || !numericValueEquals(item, QStringLiteral("PctProfit"), 0)
        || !numericValueEquals(item, QStringLiteral("FixProfit"), 0))
        return false;
    if (q.itemTypeOf(item) == pricingitem::piUnitRate)
        return true;
    return numericValueEquals(item, QStringLiteral("Wastage"), 0) && numericValueEquals(item, QStringLiteral("Qty"), 1);
}

double VYNPricingItemResourceSums::resourceMarkupSum(const IVYNRecordPtr &record, int type, int &count,
                                                     QSet<int> &visited)
{
    count = 0;
    if (type == pricingitem::piNone || !record)
        return 0;
    const int own = q.itemTypeOf(record);
    if (own == pricingitem::piPricingList && type == pricingitem::piUnitRate) {
        const IVYNRecordList children = record->getDetailRecords(kItemPID, QString(), true, false);
        count = children.isEmpty() ? 0 : 1;
        double sum = 0;
        for (const IVYNRecordPtr &child : children) {
            if (q.itemTypeOf(child) == pricingitem::piUnitRate && q.unitRateBuildUpState(child) == 0)
                sum += child->asDouble(QStringLiteral("MarkupAmount"));
        }
        return sum;
    }
    if (own != pricingitem::piPricingList && own != pricingitem::piUnitRate) {
        if (!pricingitem::isSameBaseType(pricingitem::VYNItemType(type), pricingitem::VYNItemType(own)))
            return 0;
        count = 1;
        return record->asDouble(QStringLiteral("MarkupAmount"));
    }
    return sumOverBuildUp(record, own, count, visited, [&](const IVYNRecordPtr &child, int &childCount) {
        return resourceMarkupSum(child, type, childCount, visited);
    });
}

double VYNPricingItemResourceSums::resourceAmountSum(const IVYNRecordPtr &record, int type, int &count,
                                                     const QString &amountField, QSet<int> &visited)
{
    count = 0;
    if (type == pricingitem::piNone || !record)
        return 0;
    const int own = q.itemTypeOf(record);
    if (own == pricingitem::piPricingList || own == pricingitem::piUnitRate) {
        return sumOverBuildUp(record, own, count, visited, [&](const IVYNRecordPtr &child, int &childCount) {
            return resourceAmountSum(child, type, childCount, amountField, visited);
        });
    }
    if (!pricingitem::isSameBaseType(pricingitem::VYNItemType(type), pricingitem::VYNItemType(own)))
        return 0;
    count = 1;
    return q.numericValue(record, amountField);
}

double VYNPricingItemResourceSums::sumOverBuildUp(const IVYNRecordPtr &record, int ownType, int &count,
                                                  QSet<int> &visited,
                                                  const std::function<double(const IVYNRecordPtr &, int &)> &childSum)
{
    const IVYNRecordPtr resolved = q.resolvedPricingItem(record);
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
    if (ownType == pricingitem::piUnitRate && !sameValue(0, sum, 1e-12))
        sum *= q.numericValue(record, QStringLiteral("Factor"));
    return sum;
}

bool VYNPricingItemResourceSums::hasNestedResourceOfType(const IVYNRecordPtr &node, int type, QSet<int> &visited)
{
    if (type == pricingitem::piUnitRate || !node)
        return false;
    const IVYNRecordPtr resolved = q.resolvedPricingItem(node);
    if (visited.contains(resolved->id()))
        return false;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &child : q.buildUpLines(node)) {
        if (q.hasChildItems(child)) {
            if (hasNestedResourceOfType(child, type, visited))
                return true;
        } else if (d.tree.isOfBaseType(child, type)) {
            const IVYNRecordPtr parent = child->masterRecord(kItemPID);
            if ((parent ? q.itemTypeOf(parent) : pricingitem::piNone) != pricingitem::piPricingList)
                return true;
        }
    }
    return false;
}

IVYNRecordPtr VYNPricingItemResourceSums::singleResourceChildOfType(const IVYNRecordPtr &node, int type)
{
    IVYNRecordPtr found;
    for (const IVYNRecordPtr &child : q.buildUpLines(node)) {
        if (!d.tree.isOfBaseType(child, type))
            continue;
        if (found)
            return IVYNRecordPtr();
        found = child;
    }
    return found && q.itemTypeOf(found) == type ? found : IVYNRecordPtr();
}

bool VYNPricingItemResourceSums::numericValueEquals(const IVYNRecordPtr &record, const QString &field, double expected)
{
    return compareValue(q.numericValue(record, field), expected, 1e-12) == EqualsValue;
}

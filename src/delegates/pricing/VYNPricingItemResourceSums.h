#pragma once

#include "IVYNRecord.h"
#include "VYNValueOption.h"

#include <QSet>
#include <QString>

#include <functional>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// The rate and amount of one resource type summed over a build-up, and the
// single resource line that passes its rate on to a bill item unchanged.
class VYNPricingItemResourceSums
{
public:
    VYNPricingItemResourceSums(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    static QString formatNumberText(double value, const VYNValueOption &option, int decimals);
    // Empty when the build-up has no line of the resource.
    QString resourceColumnText(const IVYNRecordPtr &record, const QString &column, const VYNValueOption &option);
    QString resourceAmountText(const IVYNRecordPtr &record, const QString &column, const VYNValueOption &option,
                               bool adjust);
    IVYNRecordPtr passThroughResource(const IVYNRecordPtr &billItem, int type);
    // Factor 1 and no profit, and for a resource quantity 1 without wastage.
    bool isPassThroughItem(const IVYNRecordPtr &item);

private:
    double resourceMarkupSum(const IVYNRecordPtr &record, int type, int &count, QSet<int> &visited);
    double resourceAmountSum(const IVYNRecordPtr &record, int type, int &count, const QString &amountField,
                             QSet<int> &visited);
    // `childSum` over the rows under what the item resolves to, each build-up once per walk so that
    // rings end, times the item's factor for a unit rate (type 1); `count` adds up the children's counts.
    double sumOverBuildUp(const IVYNRecordPtr &record, int ownType, int &count, QSet<int> &visited,
                          const std::function<double(const IVYNRecordPtr &, int &)> &childSum);
    bool hasNestedResourceOfType(const IVYNRecordPtr &node, int type, QSet<int> &visited);
    IVYNRecordPtr singleResourceChildOfType(const IVYNRecordPtr &node, int type);
    bool numericValueEquals(const IVYNRecordPtr &record, const QString &field, double expected);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};

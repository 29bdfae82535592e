#pragma once

#include "IVYNRecord.h"

#include <QSet>
#include <QString>

class VYNPricingItemDelegate;

// The creator, modifier and time stamps of pricing items.
class VYNPricingItemStamps
{
public:
    explicit VYNPricingItemStamps(VYNPricingItemDelegate &q);

    // The time the text gives (the present without one) as the item's last change.
    bool stampModifyTime(const IVYNRecordPtr &item, const QString &time);
    // The item and, upwards, the rows that use it, each walk ending where it meets itself.
    void collectItemsToStamp(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &path);

private:
    VYNPricingItemDelegate &q;
};

#include "VYNPricingItemStamps.h"

#include "VYNPricingItemDelegate.h"
#include "pricingitem.h"

#include <QDateTime>

namespace {

const QString kTimeFormat = QStringLiteral("MMM d,yyyy hh:mm:ss");

} // namespace

VYNPricingItemStamps::VYNPricingItemStamps(VYNPricingItemDelegate &q)
    : q(q)
{
}

bool VYNPricingItemStamps::stampModifyTime(const IVYNRecordPtr &item, const QString &time)
{
    if (!item)
        return false;
    // A text that does not read as a time stamps the present.
    QDateTime stamp = time.isEmpty() ? QDateTime() : QLocale::c().toDateTime(time, kTimeFormat);
    if (!stamp.isValid())
        stamp = QDateTime::currentDateTime();
    item->setAsDateTime(QStringLiteral("LastModifyTime"), stamp);
    return true;
}

void VYNPricingItemStamps::collectItemsToStamp(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &path)
{
    // Only a row on the way up from itself ends the walk: it is a cycle.
    if (!item || path.contains(item->id()))
        return;
    path.insert(item->id());
    result.append(item);
    if (q.itemTypeOf(item) != pricingitem::piUnitRate) {
        for (const IVYNRecordPtr &line : q.referencingItems(item, true)) {
            if (!line)
                continue;
            IVYNRecordList above;
            collectItemsToStamp(line->masterRecord(QStringLiteral("ItemPID")), above, path);
            result.append(line);
            result.append(above);
        }
    }
    path.remove(item->id());
}

#pragma once

#include "IVYNRecord.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Finding and walking pricing items: their parents, the lines that use them,
// the build-up under a bill item and the kinds of rows met on the way.
class VYNPricingItemTree
{
public:
    VYNPricingItemTree(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    IVYNRecordList itemsReferencing(const IVYNRecordPtr &item);
    IVYNRecordList itemsReferencingInOrder(const IVYNRecordPtr &item);
    IVYNRecordList referrersOfItemId(int id);
    IVYNRecordPtr parentItem(const IVYNRecordPtr &item);
    // The top row of a bill item's build-up, reached through its relation row (handed back when asked).
    IVYNRecordPtr buildUpTopOf(const IVYNRecordPtr &billItem, IVYNRecordPtr *relationOut = nullptr);
    bool isPricingList(const IVYNRecordPtr &record);
    // A line of the requested type, a composite counting as its base type.
    bool isOfBaseType(const IVYNRecordPtr &record, int itemType);
    // A field as compared between resources: library entries give their shown code and description.
    QVariant comparableFieldValue(const IVYNRecordPtr &record, const QString &fieldName);
    // The code of a resource-list item; false for a basic resource without its base pricing item.
    bool resourceListCode(const IVYNRecordPtr &resource, QString &code);

    // Where a row of the type goes for the target: 0 further up, 1 into the item the target refers to, 2 next to it.
    int insertPosition(const IVYNRecordPtr &target, int itemType);
    bool isDescendantOrSelf(const IVYNRecordPtr &candidate, const IVYNRecordPtr &item);
    IVYNRecordPtr findEnclosingItem(const IVYNRecordPtr &item, int id, QSet<int> &visited);
    QList<QPair<int, int>> collectReferenceLinks(const IVYNRecordPtr &parent, const IVYNRecordPtr &item,
                                                 QSet<int> &visited);
    IVYNRecordList collectResourceItems(const IVYNRecordPtr &item, int itemType, QSet<int> &visited);
    void collectDescendants(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &visited);
    bool subtreeHasItemType(const IVYNRecordPtr &item, int type, QSet<int> &visited);
    bool hasDirectResourceChild(const IVYNRecordPtr &item);
    bool hasPriceItemBuildUp(const IVYNRecordPtr &item, IVYNRecordList &rows);
    double priceItemMarkup(const IVYNRecordPtr &item, const IVYNRecordList &rows);

private:
    IVYNRecordList collectUnitRateResourceItems(const IVYNRecordPtr &item, int itemType);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};

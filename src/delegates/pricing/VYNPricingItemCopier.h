#pragma once

#include "IVYNRecord.h"

#include <QSet>
#include <QString>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Copies of pricing item trees with their quantity and rate detail rows; the
// source may belong to another project.
class VYNPricingItemCopier
{
public:
    VYNPricingItemCopier(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // The record that stands for the source under the target parent (the source itself for a library
    // resource); null when a row of the copy could not be made.
    IVYNRecordPtr copyPricingItemTree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent);
    // Copies the rows of a resource type found below the item, unit-rate items left out; complete turns
    // false when a copy could not be made.
    IVYNRecordPtr copyResourceItemsUnder(const IVYNRecordPtr &item, const IVYNRecordPtr &targetParent, int resourceType,
                                         bool &complete, QSet<int> &visited);
    void copyDetailRows(const QString &tableName, const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    void clearDetailRows(const QString &tableName, const IVYNRecordPtr &item);

private:
    IVYNRecordPtr copyPricingItemSubtree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent,
                                         QSet<int> &path);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};

#pragma once

#include "IVYNRecord.h"
#include "VYNValueOption.h"

#include <QHash>
#include <QString>
#include <QVariant>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// The per-resource detail columns of unit rates ("MaterialUnitQty",
// "LaborBasePrice", ...): which price item line under a unit rate holds each
// column, the columns' neutral values, and reading and writing their values.
class VYNPricingItemResourceColumns
{
public:
    VYNPricingItemResourceColumns(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // Takes in every price item line of the project.
    void loadPriceItems();
    void updatePriceItemCache(const IVYNRecordPtr &record, bool add);
    // -1 for a name that is no resource detail column (exact names).
    int itemTypeOfResourceColumn(const QString &columnName) const;
    IVYNRecordPtr resourceLineOf(const IVYNRecordPtr &unitRate, const QString &column) const;

    QVariant resourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column, const VYNValueOption &option);
    // The value a column shows without its line; invalid for a name of no column.
    QVariant resourceColumnDefault(const QString &column) const;
    void writeResourceField(const IVYNRecordPtr &child, const QString &field, const QVariant &value);
    // Whether the typed value needs a line to hold it.
    bool isSignificantResourceValue(const QString &column, const QVariant &value, const IVYNRecordPtr &child);

private:
    void formatResourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column, QVariant &value,
                                   const VYNValueOption &option);
    bool hasQtyDetails(const IVYNRecordPtr &item);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
    QHash<QString, int> virtualFieldItemTypes;
    // Parent ID -> item type -> the price item line (ItemFrom 3) of that type.
    QHash<int, QHash<int, IVYNRecordPtr>> priceItemCache;
};

#pragma once

#include "IVYNRecord.h"

#include <QString>

class VYNPricingItemDelegate;

// Which fields a row keeps itself, by item type, rather than taking them from
// the item it refers to or working them out.
class VYNPricingItemOwnFields
{
public:
    explicit VYNPricingItemOwnFields(VYNPricingItemDelegate &q);

    bool isOwnFieldOfUnitRate(const IVYNRecordPtr &item, const QString &field);
    bool isOwnFieldOfBaseResource(const IVYNRecordPtr &item, const QString &field, int itemType);
    bool isOwnFieldOfComposite(const IVYNRecordPtr &item, const QString &field);
    bool isOwnFieldOfPlainResource(const IVYNRecordPtr &item, const QString &field);

private:
    static bool isDerivedResourceField(const QString &field);
    // The origin ("ItemFrom") of what the item resolves to.
    int ownOrigin(const IVYNRecordPtr &item);

    VYNPricingItemDelegate &q;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

#include <QVariant>

// The analysis of schedule-of-rates items over their build-up references. Delegate id 14.
class VYNBUSINESSDELEGATES_EXPORT IVYNSORAnalysisPricingItemDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNSORAnalysisPricingItemDelegate() = default;
    IVYNSORAnalysisPricingItemDelegate(const IVYNSORAnalysisPricingItemDelegate &) = default;
    IVYNSORAnalysisPricingItemDelegate &operator=(const IVYNSORAnalysisPricingItemDelegate &) = default;

    virtual void rebuild() = 0;
    virtual void prepare(int step) = 0;
    virtual void clear() = 0;
    virtual bool hasReferenced(const int &id) = 0;
    virtual QVariant fieldValue(const IVYNRecordPtr &record, const QString &field, int index) = 0;
    virtual int getReferenceInfoCount(const IVYNRecordPtr &record) = 0;
};

#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

// Styles of single grid cells ("GridCellStyle" rows), found through an index
// kept in memory so that painting needs no query.
class VYNBUSINESSDELEGATES_EXPORT IVYNCellStyleDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNCellStyleDelegate() = default;
    IVYNCellStyleDelegate(const IVYNCellStyleDelegate &) = default;
    IVYNCellStyleDelegate &operator=(const IVYNCellStyleDelegate &) = default;

    virtual IVYNRecordPtr newCellStyle() = 0;
    virtual void removeCellStyle(int id) = 0;
    virtual void clearCellStyles() = 0;
    virtual IVYNRecordPtr findCellStyle(int moduleId, int rowId, const QString &fieldName, int itemPid) = 0;
    virtual void cacheCellStyle(const IVYNRecordPtr &record, bool add) = 0;
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItemExpandColDetail.h"

#include <QList>

// A table of expand-column value rows, one row per bill item and expand column.
class VYNPROJECTORM_EXPORT IVYNBillItemExpandColDetailMgr
{
public:
    IVYNBillItemExpandColDetailMgr() = default;
    IVYNBillItemExpandColDetailMgr(const IVYNBillItemExpandColDetailMgr &) = default;
    IVYNBillItemExpandColDetailMgr &operator=(const IVYNBillItemExpandColDetailMgr &) = default;

    virtual IVYNBillItemExpandColDetailPtr appendDetail(int billItemId, int expandColumnId) = 0;
    virtual bool removeDetail(int id) = 0;
    virtual IVYNBillItemExpandColDetailPtr findDetail(int id) = 0;
    virtual IVYNBillItemExpandColDetailPtr findDetailOf(int billItemId, int expandColumnId) = 0;
    virtual QList<IVYNBillItemExpandColDetailPtr> detailsOfBillItem(int billItemId) = 0;
    virtual QList<IVYNBillItemExpandColDetailPtr> detailsOfExpandColumn(int expandColumnId) = 0;
    virtual bool hasDetail(int billItemId, int expandColumnId) = 0;
    virtual bool removeDetailsOfBillItem(int billItemId) = 0;
    virtual bool removeDetailsOfExpandColumn(int expandColumnId) = 0;

protected:
    ~IVYNBillItemExpandColDetailMgr() = default;
};

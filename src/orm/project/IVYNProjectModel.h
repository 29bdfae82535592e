#pragma once

#include "vynprojectorm_global.h"

class IVYNBillElementMgr;

// The typed side of a project database's record model.
class VYNPROJECTORM_EXPORT IVYNProjectModel
{
public:
    IVYNProjectModel() = default;
    IVYNProjectModel(const IVYNProjectModel &) = default;
    IVYNProjectModel &operator=(const IVYNProjectModel &) = default;

    // The "BillElement" table as its typed manager; null when the database has none.
    virtual IVYNBillElementMgr *billElementMgr() = 0;
    virtual ~IVYNProjectModel() = default;
};

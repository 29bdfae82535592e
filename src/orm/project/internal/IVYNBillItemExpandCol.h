#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillElement.h"
#include "IVYNSharePtrCastTemplate.h"

class IVYNBillItemExpandCol;

using IVYNBillItemExpandColPtr = IVYNSharePtrCastTemplate<IVYNBillItemExpandCol, std::shared_ptr<IVYNRecord>>;

// A row of "BEExpandColumn": an expand column of a bill element.
class VYNPROJECTORM_EXPORT IVYNBillItemExpandCol
{
public:
    IVYNBillItemExpandCol() = default;
    IVYNBillItemExpandCol(const IVYNBillItemExpandCol &) = default;
    IVYNBillItemExpandCol &operator=(const IVYNBillItemExpandCol &) = default;

    // The bill element named by BillElementID, found through the project model;
    // empty when there is none or the table is not in a project model.
    virtual IVYNBillElementPtr billElement() const = 0;
    // ItemType, 0 when empty.
    virtual int itemType() const = 0;

protected:
    ~IVYNBillItemExpandCol() = default;
};

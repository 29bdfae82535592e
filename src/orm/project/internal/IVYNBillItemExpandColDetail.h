#pragma once

#include "vynprojectorm_global.h"

#include "IVYNSharePtrCastTemplate.h"

class IVYNBillItemExpandColDetail;

using IVYNBillItemExpandColDetailPtr =
    IVYNSharePtrCastTemplate<IVYNBillItemExpandColDetail, std::shared_ptr<IVYNRecord>>;

// A value row of an expand column: what one bill item holds in one expand column.
class VYNPROJECTORM_EXPORT IVYNBillItemExpandColDetail
{
};

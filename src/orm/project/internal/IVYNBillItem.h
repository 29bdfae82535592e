#pragma once

#include "vynprojectorm_global.h"

// A typed row of "BillItem".
class VYNPROJECTORM_EXPORT IVYNBillItem
{
};

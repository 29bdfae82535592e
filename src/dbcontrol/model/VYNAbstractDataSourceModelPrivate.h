#pragma once

#include "vyndbcontrol_global.h"

class VYNAbstractDataSourceModel;

// Base of the private objects of the record-bound models; the grid library
// keeps the check-state sets in its own private object.
class VYNDBCONTROL_EXPORT VYNAbstractDataSourceModelPrivate
{
public:
    VYNAbstractDataSourceModelPrivate();
    virtual ~VYNAbstractDataSourceModelPrivate();

    VYNAbstractDataSourceModel *q_ptr = nullptr;
};

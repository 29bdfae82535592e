#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

// Whether schedule-of-rates items are referenced by the bill or by build-ups. Delegate id 15.
class VYNBUSINESSDELEGATES_EXPORT IVYNSORItemReferenceMarkDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNSORItemReferenceMarkDelegate() = default;
    IVYNSORItemReferenceMarkDelegate(const IVYNSORItemReferenceMarkDelegate &) = default;
    IVYNSORItemReferenceMarkDelegate &operator=(const IVYNSORItemReferenceMarkDelegate &) = default;

    virtual void rebuild() = 0;
    virtual void clear() = 0;
    virtual bool hasBQReferenced(const int &id) = 0;
    virtual bool hasBURReferenced(const int &id) = 0;
};

#pragma once

#include "vyndbcontrol_global.h"

class VYNDefaultTableViewClipbrd;

// One user operation of the grid clipboard.
class VYNDBCONTROL_EXPORT VYNAbstractTableViewOperIntf
{
public:
    explicit VYNAbstractTableViewOperIntf(VYNDefaultTableViewClipbrd *clipbrd);
    virtual ~VYNAbstractTableViewOperIntf();
    virtual void execute(bool withChildren);

protected:
    VYNDefaultTableViewClipbrd *m_clipbrd;
};

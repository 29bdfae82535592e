#pragma once

#include "VYNAbstractTableViewOperIntf.h"

class VYNDBCONTROL_EXPORT VYNAbstractTableViewCopyOper : public VYNAbstractTableViewOperIntf
{
public:
    using VYNAbstractTableViewOperIntf::VYNAbstractTableViewOperIntf;
    void execute(bool withChildren) override;
};

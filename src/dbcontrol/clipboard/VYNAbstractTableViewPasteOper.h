#pragma once

#include "VYNAbstractTableViewOperIntf.h"

class VYNDBCONTROL_EXPORT VYNAbstractTableViewPasteOper : public VYNAbstractTableViewOperIntf
{
public:
    using VYNAbstractTableViewOperIntf::VYNAbstractTableViewOperIntf;
    void execute(bool withChildren) override;
};

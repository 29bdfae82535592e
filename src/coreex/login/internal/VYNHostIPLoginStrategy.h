#pragma once

#include "VYNLoginStrategyIntf.h"

// Logs in with the address and port held by the manager.
class VYNHostIPLoginStrategy : public VYNLoginStrategyIntf
{
    Q_OBJECT
public:
    using VYNLoginStrategyIntf::VYNLoginStrategyIntf;

    int doLogin() override;
};

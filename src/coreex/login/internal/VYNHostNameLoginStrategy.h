#pragma once

#include "VYNLoginStrategyIntf.h"

#include <QString>

// Asks the named machine for its state, address and port, then logs in by address.
class VYNHostNameLoginStrategy : public VYNLoginStrategyIntf
{
    Q_OBJECT
public:
    VYNHostNameLoginStrategy(VYNLoginMgr *manager, const QString &hostName);

    int doLogin() override;
    bool serverStoped();
    void searchIPPort();

private:
    QString hostName;
};

#pragma once

#include <QObject>

class VYNLoginMgr;

// One way of reaching the server for a login; made on the stack for one request.
class VYNLoginStrategyIntf : public QObject
{
    Q_OBJECT
public:
    explicit VYNLoginStrategyIntf(VYNLoginMgr *manager) : manager(manager) {}

    virtual int doLogin() = 0;

protected:
    VYNLoginMgr *manager;
};

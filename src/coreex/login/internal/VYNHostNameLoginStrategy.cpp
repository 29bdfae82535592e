#include "VYNHostNameLoginStrategy.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNHostIPLoginStrategy.h"
#include "VYNLog.h"
#include "VYNLoginMgr.h"

VYNHostNameLoginStrategy::VYNHostNameLoginStrategy(VYNLoginMgr *manager, const QString &hostName)
    : VYNLoginStrategyIntf(manager), hostName(hostName)
{
}

int VYNHostNameLoginStrategy::doLogin()
{
    if (serverStoped())
        return 215;
    searchIPPort();
    VYNHostIPLoginStrategy byAddress(manager);
    return byAddress.doLogin();
}

bool VYNHostNameLoginStrategy::serverStoped()
{
    VYN_LOG_INFO(QStringLiteral("Query Server Name %1 State").arg(hostName));
    VYNCWLogin *service = VYNCollaborator::getInstance()->loginManager();
    const QString answer = service ? service->searchState(hostName) : QString();
    if (answer == QLatin1String("fail")) {
        VYN_LOG_INFO(QStringLiteral("Server Name %1 Stopped").arg(hostName));
        return true;
    }
    return false;
}

void VYNHostNameLoginStrategy::searchIPPort()
{
    VYN_LOG_INFO(QStringLiteral("Search Server Name %1 Ip And Port").arg(hostName));
    VYNCWLogin *service = VYNCollaborator::getInstance()->loginManager();
    manager->hostIp = service ? service->getServerIP(hostName) : QString();
    manager->hostPort = service ? service->searchPort(hostName) : QString();
    VYN_LOG_INFO(QStringLiteral("IP = %1, Port = %2").arg(manager->hostIp, manager->hostPort));
}

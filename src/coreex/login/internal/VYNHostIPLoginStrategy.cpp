#include "VYNHostIPLoginStrategy.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNLog.h"
#include "VYNLoginMgr.h"
#include "VYNProxyInfo.h"

int VYNHostIPLoginStrategy::doLogin()
{
    const QString userName = manager->userName;
    const QString password = manager->password;
    const QString hostIp = manager->hostIp;
    const QString hostPort = manager->hostPort;
    VYN_LOG_INFO(QStringLiteral("userName = %1, hostIp  = %2, hostPort = %3").arg(userName, hostIp, hostPort));
    if (userName.isEmpty())
        return 224;
    if (password.isEmpty())
        return 225;
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    if (collaborator->getCollaborationServer() == VYNCollaborator::NetServer && (hostIp.isEmpty() || hostPort.isEmpty()))
        return 2;

    const VYNProxyInfo proxy = readLoginProxyInfo(manager->configFile);
    const int proxyPort = proxy.proxyPort.isEmpty() ? 0 : proxy.proxyPort.toInt();
    VYN_LOG_INFO(QStringLiteral("Set Proxy Info ProxyType =%1 , proxyIP = %2, proxyPort = %3 , proxyAccount =%4")
                     .arg(proxy.proxyType)
                     .arg(proxy.proxyIP)
                     .arg(proxyPort)
                     .arg(proxy.proxyAccount));
    VYNCWLogin *service = collaborator->loginManager();
    if (!service) {
        VYN_LOG_WARN(QStringLiteral("No login service: the collaboration back end did not load"));
        return 2;
    }
    service->setServer(hostIp, hostPort, proxy.proxyType, proxy.proxyIP, proxyPort, proxy.proxyAccount,
                       proxy.proxyPassword);
    VYN_LOG_INFO(QStringLiteral("Login Info userName =%1 , productType = %2 ,  productVersion =%3 , serverVersion =  %4 ")
                     .arg(userName, manager->productType, manager->productVersion, manager->serverVersion));
    return service->login(userName, password, manager->productType, manager->productVersion, manager->serverVersion);
}

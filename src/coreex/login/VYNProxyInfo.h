#pragma once

#include "vyncoreex_global.h"

#include <QString>

// The stored login proxy: type 0 none, 1 HTTP, 2 SOCKS5; the texts as entered.
// The password is plain in memory only.
struct VYNCOREEX_EXPORT VYNProxyInfo
{
    int proxyType = 0;
    QString proxyIP;
    QString proxyPort;
    QString proxyAccount;
    QString proxyPassword;
};

// The group "LoginProxy" of the login configuration file at the path.
VYNCOREEX_EXPORT VYNProxyInfo readLoginProxyInfo(const QString &loginConfigFile);

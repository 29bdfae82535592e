#include "VYNCWLogin.h"

VYNCWLogin::VYNCWLogin() = default;

VYNCWLogin::~VYNCWLogin() = default;

void VYNCWLogin::setLoginServerProxy(int, const QString &, int, const QString &, const QString &)
{
}

void VYNCWLogin::setLoginServerAddr(const QString &, const QString &)
{
}

QString VYNCWLogin::getGID(const QString &, const QString &)
{
    return QString();
}

QString VYNCWLogin::getServerIP(const QString &host)
{
    return host;
}

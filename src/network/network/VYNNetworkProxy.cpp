#include "VYNNetworkProxy.h"

VYNNetworkProxy::VYNNetworkProxy() = default;
VYNNetworkProxy::VYNNetworkProxy(const VYNNetworkProxy &other) = default;
VYNNetworkProxy::VYNNetworkProxy(VYNNetworkProxy &&other) noexcept = default;
VYNNetworkProxy &VYNNetworkProxy::operator=(const VYNNetworkProxy &other) = default;
VYNNetworkProxy &VYNNetworkProxy::operator=(VYNNetworkProxy &&other) noexcept = default;
VYNNetworkProxy::~VYNNetworkProxy() = default;

QString VYNNetworkProxy::getProxy() const
{
    switch (proxyScheme) {
    case VYNHttp::NoProxy:
        return proxyHost;
    case VYNHttp::Socks5:
        return QStringLiteral("socks5://") + proxyHost;
    default:
        return QStringLiteral("http://") + proxyHost;
    }
}

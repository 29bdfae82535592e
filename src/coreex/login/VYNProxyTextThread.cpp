#include "VYNProxyTextThread.h"

#include "OstrelCloudAPI.h"

#include <QTcpSocket>
#include <QUrl>

namespace {
const int ConnectTimeoutMs = 10000;
}

VYNProxyTextThread::VYNProxyTextThread(QObject *parent)
    : QThread(parent)
{
}

VYNProxyTextThread::~VYNProxyTextThread()
{
    // The page may go while a test runs: the attempt ends by its own time limit.
    wait();
}

void VYNProxyTextThread::startTest(const VYNProxyInfo &info)
{
    m_info = info;
    start(InheritPriority);
}

void VYNProxyTextThread::run()
{
    const QUrl target(OstrelCloudAPI::serviceAddress());
    bool success = false;
    if (target.isValid() && !target.host().isEmpty() && m_info.proxyType != 0) {
        QTcpSocket socket;
        socket.setProxy(OstrelCloudAPI::toNetworkProxy(m_info));
        socket.connectToHost(target.host(), quint16(target.port(target.scheme() == QLatin1String("http") ? 80 : 443)));
        success = socket.waitForConnected(ConnectTimeoutMs);
        socket.abort();
    }
    emit testProxyResult(success);
}

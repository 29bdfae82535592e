#include "VYNSearcheServer.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNSearchServerThread.h"

#include <QPointer>

namespace {

// "name:computer:address:port"; any other number of fields is no server.
bool toServerInfo(const QString &hostInfo, VYNServerInfo &info)
{
    const QStringList fields = hostInfo.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (fields.size() != 4)
        return false;
    info.hostName = fields.at(0);
    info.computerName = fields.at(1);
    info.hostIp = fields.at(2);
    info.hostPort = fields.at(3);
    return true;
}

} // namespace

VYNSearcheServer::VYNSearcheServer()
{
    searchThread = new VYNSearchServerThread(timeoutMs);
    connect(searchThread, &VYNSearchServerThread::searchBegin, this, &VYNSearcheServer::onSearchBegin);
    connect(searchThread, &QThread::finished, this, &VYNSearcheServer::therdEnd);
    connect(searchThread, &VYNSearchServerThread::searchfinish, this, &VYNSearcheServer::onSearchfinish);
}

VYNSearcheServer::~VYNSearcheServer()
{
    searchThread->stopThread();
    disconnectProgress();
    delete searchThread;
}

void VYNSearcheServer::startSearch()
{
    reported.clear();
    searchThread->clearStopRequest();
    searchThread->startThread(QThread::currentThread()->priority());
}

void VYNSearcheServer::stopSearch()
{
    if (searchThread->isRunning())
        searchThread->stopThread();
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    if (collaborator->checkLoginManagerInited(50)) {
        if (VYNCWLogin *login = collaborator->loginManager())
            login->stopSearchServer();
    }
}

void VYNSearcheServer::onSearchBegin()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    if (!login)
        return;
    disconnectProgress();
    // The signal passes its text by reference, which a queued connection cannot carry:
    // copy it in the search thread and hand the copy to this object's thread.
    QPointer<VYNSearcheServer> self(this);
    progressConnection = connect(
        login, &VYNCWLogin::searchServerProgress, this,
        [self](QString &hostInfo, int progress, int total) {
            const QString text = hostInfo;
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, text, progress, total] {
                    if (!self)
                        return;
                    QString copy = text;
                    self->searchServerReturn(copy, progress, total);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void VYNSearcheServer::therdEnd()
{
    emit sendSearchEnd();
}

void VYNSearcheServer::searchServerReturn(QString &hostInfo, int progress, int total)
{
    if (progress == total)
        return;
    report(hostInfo);
}

void VYNSearcheServer::onSearchfinish(QStringList list)
{
    for (const QString &hostInfo : qAsConst(list))
        report(hostInfo);
    searchThread->stopThread();
    disconnectProgress();
}

void VYNSearcheServer::report(const QString &hostInfo)
{
    VYNServerInfo info;
    if (!toServerInfo(hostInfo, info) || reported.contains(hostInfo))
        return;
    reported.insert(hostInfo);
    emit sendServerInfo(info);
}

void VYNSearcheServer::disconnectProgress()
{
    if (progressConnection)
        QObject::disconnect(progressConnection);
    progressConnection = QMetaObject::Connection();
}

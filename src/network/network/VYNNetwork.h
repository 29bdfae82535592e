#pragma once

#include "vynnetwork_global.h"

#include "VYNNetworkProxy.h"

#include <QAtomicPointer>
#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// Method codes of send, sendString and sendJson; any other code sends GET.
enum VYNNetworkMethod : qint32 {
    VYNNetworkGet = 0,
    VYNNetworkPost = 1,
    VYNNetworkPut = 2,
    VYNNetworkDelete = 3,
};

// Called with the client pointer, the bytes done and the bytes in total.
using VYNNetworkProgress = VYNHttp::ProgressFunction;

// Called once per found server ("name:ip:ip:port") with the client pointer,
// the progress and the total 100.
using VYNSearchServerCallback = void (*)(void *client, QString &server, int progress, int total);

// The one network object of a process. Every operation blocks its calling
// thread until the exchange is over; they may run from several threads at once.
class VYNNETWORK_EXPORT VYNNetwork
{
public:
    static VYNNetwork *getInstance();
    static void delInstance();

    virtual void setProxy(const VYNNetworkProxy &proxy) = 0;
    virtual void setHeaders(const QMap<QString, QString> &headers) = 0;
    virtual void setCommonParams(const QMap<QString, QString> &params) = 0;

    // Returns the HTTP status, 0 when no response came back.
    virtual int send(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
                     const QByteArray &body, QByteArray &response) = 0;
    virtual int sendString(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
                           const QString &body, QJsonObject &response) = 0;
    virtual int sendJson(VYNNetworkMethod &method, const QString &url, QJsonObject &request,
                         QJsonObject &response) = 0;
    virtual bool upload(const QString &url, const QString &localFileName, const QString &serverFileName,
                        QByteArray &response, void *client, VYNNetworkProgress progress) = 0;
    virtual bool upload(const QString &url, const QString &localFileName, const QString &serverFileName,
                        void *client, VYNNetworkProgress progress) = 0;
    virtual bool download(const QString &url, const QString &serverFileName, const QString &localFileName,
                          void *client, VYNNetworkProgress progress) = 0;

    // Object storage through the library libVYNAwsClient.so of the program
    // folder; false when it is missing or fails.
    virtual bool aws_s3_download(const QString &bucket, const QString &keyName, const QString &localFileName,
                                 void *client, VYNNetworkProgress progress) = 0;
    virtual bool aws_s3_upload(const QString &bucket, const QString &keyName, const QString &localFileName,
                               void *client, VYNNetworkProgress progress) = 0;
    virtual bool aws_s3_hasUpload(const QString &bucket, const QString &keyName) = 0;

    virtual QStringList searchServer(int waitMs, void *client, VYNSearchServerCallback callback) = 0;
    virtual QString searchState(const QString &host) = 0;
    virtual QString searchPort(const QString &host) = 0;
    virtual QString getServerIP(const QString &host) = 0;
    virtual void stopSearchServer() = 0;

    // The service protocol of the on-premises server; returns 1 or 0.
    virtual int send_v1(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                        VYNNetworkProgress progress) = 0;
    virtual bool upload_v1(const QString &url, const QString &localFileName, const QString &fileName, void *client,
                           VYNNetworkProgress progress) = 0;
    virtual bool download_v1(const QString &url, const QString &fileName, const QString &localFileName,
                             void *client, VYNNetworkProgress progress) = 0;
    virtual bool downloadReportFile_v1(const QString &url, const QString &fileName, const QString &localFileName,
                                       void *client, VYNNetworkProgress progress) = 0;

protected:
    VYNNetwork();
    virtual ~VYNNetwork();

private:
    Q_DISABLE_COPY(VYNNetwork)

    static QAtomicPointer<VYNNetwork> m_pInstance;
    static QMutex m_cMutex;
};

#pragma once

#include "VYNNetwork.h"

#include <QHostAddress>
#include <QList>

class QEventLoop;
class QIODevice;
class QLibrary;
class VYNHttpClient;
class VYNHttpRequest;

// Where the UDP questions go and how long an answer is awaited. Tests point
// them at a responder of their own on the loopback interface.
struct VYNUdpSearchSettings
{
    QHostAddress broadcastAddress{QHostAddress::Broadcast};
    quint16 serverPort = 10002;
    quint16 firstLocalPort = 19102;
    int answerWaitMs = 3000;
    // Empty: the machine's addresses that isSearchAddress selects.
    QList<QHostAddress> localAddresses;
};

class VYNNetworkImpl : public VYNNetwork
{
public:
    VYNNetworkImpl();
    ~VYNNetworkImpl() override;

    void setProxy(const VYNNetworkProxy &proxy) override;
    void setHeaders(const QMap<QString, QString> &headers) override;
    void setCommonParams(const QMap<QString, QString> &params) override;

    int send(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
             const QByteArray &body, QByteArray &response) override;
    int sendString(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
                   const QString &body, QJsonObject &response) override;
    int sendJson(VYNNetworkMethod &method, const QString &url, QJsonObject &request, QJsonObject &response) override;
    bool upload(const QString &url, const QString &localFileName, const QString &serverFileName,
                QByteArray &response, void *client, VYNNetworkProgress progress) override;
    bool upload(const QString &url, const QString &localFileName, const QString &serverFileName, void *client,
                VYNNetworkProgress progress) override;
    bool download(const QString &url, const QString &serverFileName, const QString &localFileName, void *client,
                  VYNNetworkProgress progress) override;
    bool aws_s3_download(const QString &bucket, const QString &keyName, const QString &localFileName, void *client,
                         VYNNetworkProgress progress) override;
    bool aws_s3_upload(const QString &bucket, const QString &keyName, const QString &localFileName, void *client,
                       VYNNetworkProgress progress) override;
    bool aws_s3_hasUpload(const QString &bucket, const QString &keyName) override;

    QStringList searchServer(int waitMs, void *client, VYNSearchServerCallback callback) override;
    QString searchState(const QString &host) override;
    QString searchPort(const QString &host) override;
    QString getServerIP(const QString &host) override;
    void stopSearchServer() override;

    int send_v1(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                VYNNetworkProgress progress) override;
    bool upload_v1(const QString &url, const QString &localFileName, const QString &fileName, void *client,
                   VYNNetworkProgress progress) override;
    bool download_v1(const QString &url, const QString &fileName, const QString &localFileName, void *client,
                     VYNNetworkProgress progress) override;
    bool downloadReportFile_v1(const QString &url, const QString &fileName, const QString &localFileName,
                               void *client, VYNNetworkProgress progress) override;

    // The client's configuration as setProxy last made it.
    const VYNNetworkProxy &currentProxy() const;
    void setSearchSettings(const VYNUdpSearchSettings &settings);
    // Tests load a storage library of their own instead of the program folder's.
    void setAwsLibraryPath(const QString &path);

    // Whether searchServer sends from a local address (IPv4 as a number, 0 for IPv6).
    static bool isSearchAddress(quint32 ipv4);

private:
    int send_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response);
    int upload_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                       VYNNetworkProgress progress);
    int download_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                         VYNNetworkProgress progress);
    int download_v1_com_impl(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                             VYNNetworkProgress progress);
    int downloadInto(const char *name, VYNHttpRequest &httpRequest, const QJsonObject &request,
                     QJsonObject &response, void *client, VYNNetworkProgress progress);
    // Loads the storage library on first use and again after a failed load.
    bool loadAwsLibrary();
    void releaseAwsLibrary();
    // Asks each IPv4 address of the host in turn; false when none gave an acceptable answer.
    bool askHost(const QString &host, const QString &question, bool acceptFail, QString &answer);

    VYNHttpClient *httpClient = nullptr;
    QEventLoop *searchLoop = nullptr;
    VYNNetworkProxy proxy;
    QMap<QString, QString> commonHeaders;
    QMap<QString, QString> commonParams;

    // Guards searchLoop, which stopSearchServer reads from another thread.
    QMutex searchMutex;
    VYNUdpSearchSettings searchSettings;

    QLibrary *awsLibrary = nullptr;
    QString awsLibraryPath;
    // Guards awsLibrary and its loading, which two threads may start at once.
    QMutex awsMutex;
};

#pragma once

#include "IVYNSingleton.h"
#include "VYNNetworkProxy.h"

#include <QString>

#include <memory>

class QSettings;

// The cloud service's addresses, read once from "Config.ini", and the proxy
// the login hands to the transport.
class VYNCloudServerInfo : public IVYNSingleton<VYNCloudServerInfo>
{
    friend class IVYNSingleton<VYNCloudServerInfo>;

public:
    QString host() const;
    QString port() const;
    // Host and port are fixed once read; these accept a value and ignore it.
    void setHost(const QString &host);
    void setPort(const QString &port);
    bool isConfigured() const;
    QString apiUrl();
    QString ocrUrl() const;
    void setProxy(int type, const QString &host, int port, const QString &user, const QString &password);
    VYNNetworkProxy proxy() const;

    // "https://" anywhere, "http://" only to a loopback host.
    static bool isAllowedAddress(const QString &url);
    // The settings file in use: the one in the config folder, else the one beside the program.
    static QString configFilePath();

private:
    VYNCloudServerInfo();
    ~VYNCloudServerInfo();

    QString m_host;
    QString m_port;
    QString m_apiUrl;
    QString m_ocrUrl;
    VYNNetworkProxy m_proxy;
    std::unique_ptr<QSettings> m_settings;
};

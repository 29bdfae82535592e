#pragma once

#include "vyncollector_global.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// Sends screen views and events to a web-analytics collection endpoint
// (Measurement Protocol 1, one POST per hit, never waited for). Without an
// endpoint the hits are built and dropped.
class VYNCOLLECTOR_EXPORT VYNAnalyticsTracker
{
public:
    VYNAnalyticsTracker(const QString &trackingId, const QString &clientId, const QUrl &endpoint);
    VYNAnalyticsTracker(const VYNAnalyticsTracker &) = delete;
    VYNAnalyticsTracker &operator=(const VYNAnalyticsTracker &) = delete;
    ~VYNAnalyticsTracker();

    void setApplication(const QString &name, const QString &version);
    void sendScreenView(const QString &screenName);
    void sendEvent(const QString &category, const QString &action);

    QString trackingId() const;
    QString clientId() const;
    QUrl endpoint() const;
    // The body of the last hit, as it was (or would have been) posted.
    QByteArray lastHit() const;
    QString userAgent() const;

    // The client id kept under the registry key and value name, made on first use:
    // 36 characters without braces.
    static QString obtainClientId(const QString &registryKey, const QString &valueName);
    // "Windows NT 10.0" and the like for the kind of system the tracker runs on.
    static QString systemName();

private:
    void send(const QList<QPair<QString, QString>> &hitFields);

    std::unique_ptr<QNetworkAccessManager> m_network;
    QString m_trackingId;
    QString m_clientId;
    QString m_appName;
    QString m_appVersion;
    QString m_language = QStringLiteral("zh-cn");
    QUrl m_endpoint;
    QByteArray m_lastHit;
};

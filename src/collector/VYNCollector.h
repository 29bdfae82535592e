#pragma once

#include "vyncollector_global.h"

#include "IVYNSingleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IVYNUsageClient;
class VYNAnalyticsTracker;

// Records which screens users open and which commands they use, and passes each
// record on to the web-analytics endpoint and to the usage-experience client as
// the collector type says. Every record is also emitted as a signal.
class VYNCOLLECTOR_EXPORT VYNCollector : public QObject, public IVYNSingleton<VYNCollector>
{
    Q_OBJECT
    friend class IVYNSingleton<VYNCollector>;

public:
    enum CollectorType : int { NoCollector = 0, AnalyticsCollector = 1, UsageClientCollector = 2, BothCollectors = 3 };

    // Makes the web-analytics tracker unless one exists.
    static void initGACollector(const QString &trackingId, const QString &registryKey, const QString &valueName);
    // The tracker, null until it was made.
    static VYNAnalyticsTracker *tracker();
    // The usage-experience client of the installation; none by default. Not owned.
    static void setUsageClient(IVYNUsageClient *client);

    void startCollecting(const QString &appName, const QString &appVersion, const QString &versionText,
                         const QStringList &dumpFiles, CollectorType type);
    void endCollecting();
    void sendScreenView(const QString &screenName);
    void sendEvent(const QString &category, const QString &action, const QString &label, int value);
    void setDogNum(const QString &text);
    void setGID(const QString &text);
    void setProjGUID(const QString &text);
    void setProjRegion(const QString &text);
    void setProjRegionCode(const QString &text);

    CollectorType collectorType() const;

signals:
    void onSendScreenView(const QString &screenName);
    void onSendEvent(const QString &category, const QString &action, const QString &customItem = QString(),
                     int value = -1, const QString &gid = QString());

private:
    VYNCollector();
    ~VYNCollector() override;

    static VYNAnalyticsTracker *obtainTracker();
    bool toTracker() const;
    bool toUsageClient() const;

    CollectorType m_type = NoCollector;
};

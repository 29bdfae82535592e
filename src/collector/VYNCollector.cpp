#include "VYNCollector.h"

#include "IVYNUsageClient.h"
#include "VYNAnalyticsTracker.h"
#include "kvdcommon.h"

#include <QMutex>
#include <QSettings>

namespace {

QMutex s_trackerLock;
std::unique_ptr<VYNAnalyticsTracker> s_tracker;
IVYNUsageClient *s_usageClient = nullptr;

// The settings of the tracker beside the program; the endpoint is empty unless the
// installation names one, and then nothing is sent.
VYNAnalyticsTracker *makeTracker(const QString &trackingId, const QString &registryKey, const QString &valueName)
{
    const QString ini = exePath().replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("VYNCollector.ini");
    const QSettings settings(ini, QSettings::IniFormat);
    const QUrl endpoint(settings.value(QStringLiteral("GACollector/Endpoint")).toString());
    return new VYNAnalyticsTracker(trackingId, VYNAnalyticsTracker::obtainClientId(registryKey, valueName), endpoint);
}

} // namespace

IVYNUsageClient::~IVYNUsageClient() = default;

VYNCollector::VYNCollector() = default;

VYNCollector::~VYNCollector() = default;

void VYNCollector::initGACollector(const QString &trackingId, const QString &registryKey, const QString &valueName)
{
    QMutexLocker locker(&s_trackerLock);
    if (!s_tracker)
        s_tracker.reset(makeTracker(trackingId, registryKey, valueName));
}

VYNAnalyticsTracker *VYNCollector::tracker()
{
    QMutexLocker locker(&s_trackerLock);
    return s_tracker.get();
}

void VYNCollector::setUsageClient(IVYNUsageClient *client)
{
    s_usageClient = client;
}

VYNAnalyticsTracker *VYNCollector::obtainTracker()
{
    QMutexLocker locker(&s_trackerLock);
    if (!s_tracker) {
        const QString ini =
            exePath().replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("VYNCollector.ini");
        const QSettings settings(ini, QSettings::IniFormat);
        s_tracker.reset(makeTracker(settings.value(QStringLiteral("GACollector/GAID")).toString(),
                                    settings.value(QStringLiteral("GACollector/REG_KEY")).toString(),
                                    settings.value(QStringLiteral("GACollector/REG_SUBKEY")).toString()));
    }
    return s_tracker.get();
}

bool VYNCollector::toTracker() const
{
    return m_type == AnalyticsCollector || m_type == BothCollectors;
}

bool VYNCollector::toUsageClient() const
{
    return s_usageClient && (m_type == UsageClientCollector || m_type == BothCollectors);
}

VYNCollector::CollectorType VYNCollector::collectorType() const
{
    return m_type;
}

void VYNCollector::startCollecting(const QString &appName, const QString &appVersion, const QString &versionText,
                                   const QStringList &dumpFiles, CollectorType type)
{
    if (s_usageClient && (type == UsageClientCollector || type == BothCollectors))
        s_usageClient->start(appName, appVersion, versionText, dumpFiles);
    if (type == AnalyticsCollector || type == BothCollectors)
        obtainTracker()->setApplication(appName, appVersion);
    m_type = type;
}

void VYNCollector::endCollecting()
{
    if (toUsageClient())
        s_usageClient->stop();
}

void VYNCollector::sendScreenView(const QString &screenName)
{
    emit onSendScreenView(screenName);
    if (toTracker())
        obtainTracker()->sendScreenView(screenName);
}

void VYNCollector::sendEvent(const QString &category, const QString &action, const QString &label, int value)
{
    const QString gid = s_usageClient ? s_usageClient->getGID() : QString();
    emit onSendEvent(category, action, label, value, gid);
    if (toUsageClient())
        s_usageClient->logAction(category, action, label, value);
    if (toTracker())
        obtainTracker()->sendEvent(category, action);
}

void VYNCollector::setDogNum(const QString &text)
{
    if (s_usageClient)
        s_usageClient->setDogNum(text);
}

void VYNCollector::setGID(const QString &text)
{
    if (s_usageClient)
        s_usageClient->setGID(text);
}

void VYNCollector::setProjGUID(const QString &text)
{
    if (s_usageClient)
        s_usageClient->setProjGUID(text);
}

void VYNCollector::setProjRegion(const QString &text)
{
    if (s_usageClient)
        s_usageClient->setProjRegion(text);
}

void VYNCollector::setProjRegionCode(const QString &text)
{
    if (s_usageClient)
        s_usageClient->setProjRegionCode(text);
}

#include "IVYNUsageClient.h"
#include "VYNAnalyticsTracker.h"
#include "VYNCollector.h"
#include "winapi.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const QString s_userKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Veltrane\\VYN");
const QString s_machineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltrane\\VYN");

// An installation's usage-experience client that keeps what it was given.
class RecordingClient : public IVYNUsageClient
{
public:
    void start(const QString &appName, const QString &, const QString &, const QStringList &) override
    {
        calls << QStringLiteral("start ") + appName;
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void logAction(const QString &category, const QString &action, const QString &label, int value) override
    {
        calls << QStringLiteral("%1/%2/%3/%4").arg(category, action, label).arg(value);
    }
    QString getGID() override { return gid; }
    void setDogNum(const QString &) override {}
    void setGID(const QString &text) override { gid = text; }
    void setProjGUID(const QString &) override {}
    void setProjRegion(const QString &) override {}
    void setProjRegionCode(const QString &) override {}

    QStringList calls;
    QString gid;
};

QList<QPair<QString, QString>> pairs(const QByteArray &body)
{
    QList<QPair<QString, QString>> result;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        result.append({QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1)))});
    }
    return result;
}

class Collector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The machine-wide registry stand-in lives in the test's folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machine.path());
        VYNCollector::setUsageClient(&client);
        VYNCollector::initGACollector(QStringLiteral("UA-1"), s_userKey, QStringLiteral("GAclientID"));
    }
    void TearDown() override { VYNCollector::setUsageClient(nullptr); }

    QTemporaryDir machine;
    RecordingClient client;
};

} // namespace

TEST_F(Collector, EventsGoWhereTheCollectorTypeSays)
{
    VYNCollector *collector = VYNCollector::getInstance();
    VYNAnalyticsTracker *tracker = VYNCollector::tracker();
    ASSERT_NE(tracker, nullptr);
    QSignalSpy events(collector, &VYNCollector::onSendEvent);
    QSignalSpy screens(collector, &VYNCollector::onSendScreenView);
    client.setGID(QStringLiteral("account-7"));

    // Before collecting starts only the signals go out.
    collector->sendEvent(QStringLiteral("Login"), QStringLiteral("Login Success"), QString(), -1);
    collector->sendScreenView(QStringLiteral("Login"));
    EXPECT_TRUE(tracker->lastHit().isEmpty());
    EXPECT_TRUE(client.calls.isEmpty());
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(4).toString(), QStringLiteral("account-7"));
    EXPECT_EQ(screens.count(), 1);

    collector->startCollecting(QStringLiteral("VYN"), QStringLiteral("5.0.1"), QStringLiteral("5.0"), {},
                               VYNCollector::BothCollectors);
    collector->sendEvent(QStringLiteral("Login"), QStringLiteral("Login Success"), QString(), -1);
    EXPECT_EQ(client.calls, QStringList({QStringLiteral("start VYN"), QStringLiteral("Login/Login Success//-1")}));
    const QList<QPair<QString, QString>> hit = pairs(tracker->lastHit());
    QStringList names;
    for (const auto &pair : hit)
        names << pair.first;
    EXPECT_EQ(names, QStringList({"v", "tid", "cid", "an", "av", "ua", "sr", "ul", "t", "ec", "ea"}));
    EXPECT_EQ(hit.at(0).second, QStringLiteral("1"));
    EXPECT_EQ(hit.at(1).second, QStringLiteral("UA-1"));
    EXPECT_EQ(hit.at(5).second, QStringLiteral("Mozilla/5.0.1 (Windows Unknown)"));
    EXPECT_EQ(hit.at(7).second, QStringLiteral("zh-cn"));
    EXPECT_EQ(hit.at(8).second, QStringLiteral("event"));
    EXPECT_EQ(hit.at(10).second, QStringLiteral("Login Success"));
    EXPECT_TRUE(tracker->lastHit().contains("Login%20Success"));

    // The web endpoint never sees the label and the value.
    collector->startCollecting(QStringLiteral("VYN"), QStringLiteral("5.0.1"), QStringLiteral("5.0"), {},
                               VYNCollector::AnalyticsCollector);
    collector->sendEvent(QStringLiteral("Project"), QStringLiteral("Close Project"), QStringLiteral("{\"a\":1}"), 42);
    const QList<QPair<QString, QString>> closeHit = pairs(tracker->lastHit());
    EXPECT_EQ(closeHit.size(), 11);
    EXPECT_EQ(closeHit.last().second, QStringLiteral("Close Project"));
    for (const auto &pair : closeHit)
        EXPECT_NE(pair.second, QStringLiteral("42")) << pair.first.toStdString();
    EXPECT_EQ(events.last().at(2).toString(), QStringLiteral("{\"a\":1}"));
    EXPECT_EQ(events.last().at(3).toInt(), 42);

    // The usage client alone: no hit.
    collector->startCollecting(QStringLiteral("VYN"), QStringLiteral("5.0.1"), QStringLiteral("5.0"), {},
                               VYNCollector::UsageClientCollector);
    const QByteArray before = tracker->lastHit();
    collector->sendScreenView(QStringLiteral("Preview Report"));
    EXPECT_EQ(tracker->lastHit(), before);
    collector->endCollecting();
    EXPECT_EQ(client.calls.last(), QStringLiteral("stop"));
    EXPECT_EQ(collector->collectorType(), VYNCollector::UsageClientCollector);

    // A second set-up keeps the first tracker.
    VYNCollector::initGACollector(QStringLiteral("UA-2"), s_userKey, QStringLiteral("Other"));
    EXPECT_EQ(VYNCollector::tracker()->trackingId(), QStringLiteral("UA-1"));
}

TEST_F(Collector, TheClientIdIsKeptInTheRegistry)
{
    const QString made = VYNAnalyticsTracker::obtainClientId(s_userKey, QStringLiteral("Fresh"));
    EXPECT_EQ(made.size(), 36);
    EXPECT_FALSE(made.contains(QLatin1Char('{')));
    EXPECT_EQ(VYNAnalyticsTracker::obtainClientId(s_userKey, QStringLiteral("Fresh")), made);

    const QString machineId = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    ASSERT_TRUE(winapi::writeRegistryValue(s_machineKey, QStringLiteral("Shared"), machineId));
    EXPECT_EQ(VYNAnalyticsTracker::obtainClientId(s_userKey, QStringLiteral("Shared")),
              QStringLiteral("11111111-2222-3333-4444-555555555555"));
    EXPECT_EQ(winapi::readRegistryValue(s_userKey, QStringLiteral("Shared")).toString(), machineId);

    const QString own = QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}");
    ASSERT_TRUE(winapi::writeRegistryValue(s_userKey, QStringLiteral("Own"), own));
    EXPECT_EQ(VYNAnalyticsTracker::obtainClientId(s_userKey, QStringLiteral("Own")),
              QStringLiteral("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"));
}

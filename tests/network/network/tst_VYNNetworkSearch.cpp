#include "UdpResponder.h"
#include "VYNNetworkImpl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

struct Found {
    void *client = nullptr;
    QStringList servers;
    QList<int> progress;
    QList<int> totals;
};

void onFound(void *client, QString &server, int progress, int total)
{
    auto *found = static_cast<Found *>(client);
    found->client = client;
    found->servers.append(server);
    found->progress.append(progress);
    found->totals.append(total);
}

quint16 freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// The network object pointed at the responder, sending from the given loopback addresses only.
VYNNetworkImpl *networkFor(const UdpResponder &responder, QList<QHostAddress> localAddresses,
                           quint16 firstLocalPort = freePort())
{
    auto *network = static_cast<VYNNetworkImpl *>(VYNNetwork::getInstance());
    VYNUdpSearchSettings settings;
    settings.broadcastAddress = QHostAddress::LocalHost;
    settings.serverPort = responder.port();
    settings.firstLocalPort = firstLocalPort;
    settings.answerWaitMs = 300;
    settings.localAddresses = localAddresses;
    network->setSearchSettings(settings);
    return network;
}

} // namespace

TEST(VYNNetworkSearch, ReportsEachServerOnceUnderTheAddressItAnsweredFrom)
{
    UdpResponder responder;
    responder.answers[QStringLiteral("serverInfo")] = QStringList{
        QStringLiteral("fail"), QStringLiteral("Svc:10.9.8.7"), QStringLiteral("Svc:10.9.8.7:8080:x"),
        QStringLiteral("Svc:10.9.8.7:8080"), QStringLiteral("Svc:10.9.8.7:8080")};
    // Two local addresses: the server answers each socket, twice each.
    VYNNetwork *network =
        networkFor(responder, {QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("127.0.0.2"))});

    Found found;
    const QStringList result = network->searchServer(300, &found, onFound);

    EXPECT_EQ(result, QStringList{QStringLiteral("Svc:127.0.0.1:127.0.0.1:8080")});
    EXPECT_EQ(found.servers, result);
    EXPECT_EQ(found.client, &found);
    EXPECT_EQ(found.progress, QList<int>{2});
    EXPECT_EQ(found.totals, QList<int>{100});
    EXPECT_EQ(responder.senderPorts.size(), 2);
}

TEST(VYNNetworkSearch, StopFromAnotherThreadEndsTheWaitWithWhatHasArrived)
{
    UdpResponder responder;
    responder.answers[QStringLiteral("serverInfo")] = QStringList{QStringLiteral("Svc:1.2.3.4:8080")};
    VYNNetwork *network = networkFor(responder, {QHostAddress::LocalHost});

    std::thread stopper([network] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        network->stopSearchServer();
    });
    Found found;
    // Stopping is the only way this returns before the test's time limit.
    const QStringList result = network->searchServer(120000, &found, onFound);
    stopper.join();

    EXPECT_EQ(result, QStringList{QStringLiteral("Svc:127.0.0.1:127.0.0.1:8080")});
    EXPECT_EQ(found.progress, QList<int>{1});
}

TEST(VYNNetworkSearch, LocalPortInUseMovesTheSearchToTheNextPort)
{
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress));
    UdpResponder responder;
    VYNNetwork *network = networkFor(responder, {QHostAddress::LocalHost}, holder.localPort());

    Found found;
    EXPECT_TRUE(network->searchServer(200, &found, onFound).isEmpty());
    ASSERT_EQ(responder.senderPorts.size(), 1);
    EXPECT_EQ(responder.senderPorts.first(), holder.localPort() + 1);
}

TEST(VYNNetworkSearch, StateAndPortQuestionsToOneHost)
{
    const struct {
        QStringList stateAnswers;
        QStringList portAnswers;
        const char *state;
        const char *port;
    } cases[] = {
        {{QStringLiteral("running")}, {QStringLiteral("8080")}, "running", "8080"},
        {{QStringLiteral("fail")}, {QStringLiteral("fail"), QStringLiteral("8443")}, "fail", "8443"},
        {{}, {QStringLiteral("fail")}, "uninstalled", ""},
    };
    for (const auto &c : cases) {
        UdpResponder responder;
        responder.answers[QStringLiteral("serverState")] = c.stateAnswers;
        responder.answers[QStringLiteral("port")] = c.portAnswers;
        VYNNetwork *network = networkFor(responder, {});
        EXPECT_EQ(network->searchState(QStringLiteral("127.0.0.1")).toStdString(), c.state);
        EXPECT_EQ(network->searchPort(QStringLiteral("localhost")).toStdString(), c.port);
    }
}

TEST(VYNNetworkSearch, ServerAddressOfAHost)
{
    VYNNetwork *network = VYNNetwork::getInstance();
    EXPECT_EQ(network->getServerIP(QStringLiteral("192.168.7.20")), QStringLiteral("192.168.7.20"));
    EXPECT_EQ(network->getServerIP(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(network->getServerIP(QStringLiteral("::1")), QStringLiteral("::1"));
}

TEST(VYNNetworkSearch, SendsOnlyFromPrivateAndBroadcastAddresses)
{
    const struct {
        const char *address;
        bool selected;
    } cases[] = {
        {"10.0.0.1", true},     {"172.16.0.1", true},  {"172.31.255.1", true}, {"172.15.0.1", false},
        {"172.32.0.1", false},  {"192.168.1.5", true}, {"192.169.1.5", false}, {"224.0.0.1", true},
        {"255.255.255.255", true}, {"127.0.0.1", false}, {"8.8.8.8", false},    {"::1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNNetworkImpl::isSearchAddress(QHostAddress(QString::fromLatin1(c.address)).toIPv4Address()),
                  c.selected)
            << c.address;
}

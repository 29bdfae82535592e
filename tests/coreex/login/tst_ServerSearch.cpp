#include "../../network/network/UdpResponder.h"
#include "VYNAppInfo.h"
#include "VYNCollaborator.h"
#include "VYNNetworkImpl.h"
#include "VYNSearchServerForm.h"
#include "VYNSearcheServer.h"
#include "VYNServerInfoTableWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char *const SearchAgain = "重新搜索";
const char *const Stop = "停止";

bool waitUntil(const std::function<bool()> &done, int limitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QPushButton *buttonNamed(QWidget *form, const char *text)
{
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->text() == QString::fromUtf8(text))
            return button;
    }
    return nullptr;
}

QRadioButton *manualRadio(QWidget *form)
{
    const QList<QRadioButton *> radios = form->findChildren<QRadioButton *>();
    return radios.size() == 2 ? radios.at(1) : nullptr;
}

// The login configuration lies in a temporary data folder; the back end searches through
// the network object, pointed at a responder on 127.0.0.1 and sending from there only.
class ServerSearch : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir home;
        // The user's documents folder, where the login configuration lies, follows HOME.
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, home.path().toUtf8());
        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, QStringLiteral("libVYNSearchTestBackEnd.so"));
        collaborator->setCollaborationServer(VYNCollaborator::NetServer);
        collaborator->initLoginManager();
    }

    void SetUp() override
    {
        ASSERT_TRUE(VYNCollaborator::getInstance()->loginManager());
        configFile = VYNAppInfo::getInstance()->loginConfigFile();
        ASSERT_TRUE(configFile.startsWith(qEnvironmentVariable("HOME")));
        QFile::remove(configFile);

        VYNUdpSearchSettings settings;
        settings.broadcastAddress = QHostAddress::LocalHost;
        settings.serverPort = responder.port();
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        settings.firstLocalPort = probe.localPort();
        settings.localAddresses = {QHostAddress(QHostAddress::LocalHost)};
        static_cast<VYNNetworkImpl *>(VYNNetwork::getInstance())->setSearchSettings(settings);
    }

    QString configText() const
    {
        QFile file(configFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void writeConfig(const QByteArray &text)
    {
        QFile file(configFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    UdpResponder responder;
    QString configFile;
};

TEST_F(ServerSearch, ReportsEachServerOnceAndDropsFailedOrMalformedAnswers)
{
    responder.answers[QStringLiteral("serverInfo")] =
        QStringList{QStringLiteral("fail"), QStringLiteral("Svc:10.0.0.9:8080"), QStringLiteral("Odd:8080"),
                    QStringLiteral("Svc:10.0.0.9:8080")};
    VYNSearcheServer searcher;
    QList<VYNServerInfo> found;
    int ends = 0;
    QObject::connect(&searcher, &VYNSearcheServer::sendServerInfo,
                     [&found](VYNServerInfo &info) { found.append(info); });
    QObject::connect(&searcher, &VYNSearcheServer::sendSearchEnd, [&ends] { ++ends; });

    searcher.startSearch();
    ASSERT_TRUE(waitUntil([&ends] { return ends > 0; }));
    QCoreApplication::processEvents();

    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().hostName, QStringLiteral("Svc"));
    // The address the answer came from stands for the configured one.
    EXPECT_EQ(found.first().computerName, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(found.first().hostIp, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(found.first().hostPort, QStringLiteral("8080"));
    EXPECT_FALSE(found.first().useHostName);
    EXPECT_EQ(ends, 1);
}

TEST_F(ServerSearch, DialogListsNothingWhenTheServerAnswersFail)
{
    responder.answers[QStringLiteral("serverInfo")] = QStringList{QStringLiteral("fail")};
    VYNSearchServerForm form;
    form.show();
    QPushButton *ok = buttonNamed(&form, "确定");
    ASSERT_TRUE(buttonNamed(&form, Stop));
    ASSERT_TRUE(waitUntil([&form] { return buttonNamed(&form, SearchAgain) != nullptr; }));

    EXPECT_FALSE(responder.senderPorts.isEmpty());
    EXPECT_EQ(form.findChild<VYNServerInfoTableWidget *>()->rowCount(), 0);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(manualRadio(&form)->isEnabled());
}

TEST_F(ServerSearch, StopFromTheDialogListsWhatHasArrived)
{
    responder.answers[QStringLiteral("serverInfo")] = QStringList{QStringLiteral("Svc:10.0.0.9:8080")};
    VYNSearchServerForm form;
    form.show();
    // Stop once the question went out, so the search is in its wait.
    ASSERT_TRUE(waitUntil([this] { return !responder.senderPorts.isEmpty(); }));
    QPushButton *stop = buttonNamed(&form, Stop);
    ASSERT_TRUE(stop);
    EXPECT_FALSE(manualRadio(&form)->isEnabled());

    stop->click();
    ASSERT_TRUE(waitUntil([&form] { return buttonNamed(&form, SearchAgain) != nullptr; }, 2000));
    QCoreApplication::processEvents();

    auto *table = form.findChild<VYNServerInfoTableWidget *>();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Svc"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("8080"));
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_TRUE(buttonNamed(&form, "确定")->isEnabled());
}

TEST_F(ServerSearch, ConfirmFillsTheRecordAndCancelLeavesIt)
{
    responder.answers[QStringLiteral("serverInfo")] = QStringList{QStringLiteral("Svc:10.0.0.9:8080")};
    const VYNServerInfo before{QStringLiteral("Old"), QStringLiteral("MY-PC"), QStringLiteral("192.168.1.20"),
                               QStringLiteral("19005"), false};

    struct Case {
        const char *name;
        bool confirm;
    };
    for (const Case &c : {Case{"confirm", true}, Case{"cancel", false}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(configFile);
        responder.senderPorts.clear();
        VYNServerInfo server = before;
        QTimer::singleShot(0, [this, &c] {
            auto *form = qobject_cast<VYNSearchServerForm *>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            if (!c.confirm) {
                form->reject();
                return;
            }
            ASSERT_TRUE(waitUntil([this] { return !responder.senderPorts.isEmpty(); }));
            form->onSearchServerBtn();
            ASSERT_TRUE(waitUntil([form] { return buttonNamed(form, SearchAgain) != nullptr; }, 2000));
            form->onOkBtn();
        });

        const bool confirmed = VYNSearchServerForm::searchServer(server, nullptr);

        EXPECT_EQ(confirmed, c.confirm);
        if (c.confirm) {
            EXPECT_EQ(server.hostName, QStringLiteral("Svc"));
            EXPECT_EQ(server.computerName, before.computerName);
            EXPECT_EQ(server.hostIp, QStringLiteral("127.0.0.1"));
            EXPECT_EQ(server.hostPort, QStringLiteral("8080"));
            EXPECT_TRUE(server.useHostName);
            EXPECT_TRUE(configText().contains(QStringLiteral("LastSearchMode=0")));
        } else {
            EXPECT_EQ(server.hostName, before.hostName);
            EXPECT_EQ(server.hostIp, before.hostIp);
            EXPECT_EQ(server.hostPort, before.hostPort);
            EXPECT_FALSE(server.useHostName);
            EXPECT_FALSE(configText().contains(QStringLiteral("LastSearchMode")));
        }
    }
}

TEST_F(ServerSearch, ManualModeStartsNoSearchAndTakesTheTypedAddress)
{
    writeConfig("[LoginProxy]\nType=0\n[Login]\nLastSearchMode=1\n");
    VYNServerInfo server{QStringLiteral("Old"), QStringLiteral("MY-PC"), QStringLiteral("192.168.1.20"),
                         QStringLiteral("19005"), true};
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<VYNSearchServerForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        EXPECT_TRUE(manualRadio(form)->isChecked());
        EXPECT_TRUE(buttonNamed(form, "确定")->isEnabled());
        form->onOkBtn();
    });

    ASSERT_TRUE(VYNSearchServerForm::searchServer(server, nullptr));

    EXPECT_TRUE(responder.senderPorts.isEmpty());
    // No row was chosen, so no host name comes back.
    EXPECT_EQ(server.hostName, QString());
    EXPECT_EQ(server.computerName, QStringLiteral("MY-PC"));
    EXPECT_EQ(server.hostIp, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(server.hostPort, QStringLiteral("19005"));
    EXPECT_FALSE(server.useHostName);
    EXPECT_TRUE(configText().contains(QStringLiteral("[LoginProxy]\nType=0\n")));
    EXPECT_TRUE(configText().contains(QStringLiteral("LastSearchMode=1")));
}

} // namespace

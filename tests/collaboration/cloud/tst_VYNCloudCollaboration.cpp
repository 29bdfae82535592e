#include "VYNCWLogin.h"
#include "VYNCWMessage.h"
#include "VYNCWProjectPermission.h"
#include "VYNCWUser.h"
#include "VYNCloudCWLoginImpl.h"
#include "VYNCloudServerInfo.h"
#include "VYNCollaborator.h"
#include "vyncloudtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vyncloudtestsupport;

namespace {

QString libraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("libVYNCloudCollaboration.so"));
}

VYNCollaborator *cloudCollaborator()
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    collaborator->setCollaborationServer(VYNCollaborator::CloudServer);
    return collaborator;
}

} // namespace

TEST(VYNCloudCollaboration, LoadsThroughTheCollaboratorAndHandsOutItsServices)
{
    removeConfig();
    VYNCollaborator *collaborator = cloudCollaborator();
    ASSERT_EQ(collaborator->getCollaborationServer(), VYNCollaborator::CloudServer);

    collaborator->initLoginManager();
    VYNCWLogin *login = collaborator->loginManager();
    ASSERT_NE(login, nullptr);
    EXPECT_STREQ(login->metaObject()->className(), "VYNCloudCWLoginImpl");
    EXPECT_EQ(login->etenderPort(), QStringLiteral("Error"));
    EXPECT_EQ(login->loginState(), 0);

    // The user manager brings the messenger with it.
    VYNCWUser *users = collaborator->userManager();
    ASSERT_NE(users, nullptr);
    EXPECT_STREQ(users->metaObject()->className(), "VYNCloudCWUserImpl");
    VYNCWMessage *messenger = collaborator->messager();
    ASSERT_NE(messenger, nullptr);
    EXPECT_EQ(users->keepActive(), 1);
    EXPECT_TRUE(users->updateRoles());
    EXPECT_TRUE(users->syncToLocal());
    EXPECT_TRUE(users->users().isEmpty());

    EXPECT_TRUE(messenger->start());
    EXPECT_TRUE(messenger->connectionText().isEmpty());
    EXPECT_TRUE(messenger->stop());

    VYNCWProjectPermission *permission = collaborator->projectPermissionManager();
    ASSERT_NE(permission, nullptr);
    EXPECT_TRUE(permission->queryProjectPermission(nullptr));

    // OCR is not written yet: the loader gets nothing rather than a pretend service.
    EXPECT_EQ(collaborator->ocrer(), nullptr);

    EXPECT_NE(collaborator->common(), nullptr);
    EXPECT_NE(collaborator->fileService(), nullptr);
    EXPECT_NE(collaborator->idManager(QStringLiteral("{guid}")), nullptr);
    EXPECT_NE(collaborator->projectDataSynchronizer(QStringLiteral("{guid}")), nullptr);
}

TEST(VYNCloudCollaboration, ExportsEveryFactoryAndEachCallMakesANewObject)
{
    QLibrary library(libraryPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    for (const char *name :
         {"initLoginManager", "initUserManager", "initProjectListManager", "initProjectGroupListManager",
          "initProjectPermissionManager", "initProjectDataSynchronizer", "initIdManager", "initOcr",
          "initFileService", "initMessage", "initCommon", "releaseNetwork"})
        EXPECT_NE(library.resolve(name), nullptr) << name;

    using MakeLogin = void (*)(VYNCWLogin **);
    auto makeLogin = reinterpret_cast<MakeLogin>(library.resolve("initLoginManager"));
    ASSERT_NE(makeLogin, nullptr);
    VYNCWLogin *first = nullptr;
    VYNCWLogin *second = nullptr;
    makeLogin(&first);
    makeLogin(&second);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    delete first;
    delete second;

    using MakePermission = void (*)(VYNCWProjectPermission **);
    auto makePermission = reinterpret_cast<MakePermission>(library.resolve("initProjectPermissionManager"));
    VYNCWProjectPermission *permission = nullptr;
    makePermission(&permission);
    ASSERT_NE(permission, nullptr);
    delete permission;
}

TEST(VYNCloudServerInfo, ReadsTheConfigFolderAndKeepsItsAddresses)
{
    writeConfig(QStringLiteral("https://cloud.example.test/"), QStringLiteral("https://ocr.example.test/service"));
    VYNCloudServerInfo *info = VYNCloudServerInfo::getInstance();
    EXPECT_EQ(info->host(), QStringLiteral("https://cloud.example.test/"));
    // No normalisation: a trailing slash doubles.
    EXPECT_EQ(info->apiUrl(), QStringLiteral("https://cloud.example.test//ostrelveltdb-v1/vyn/api"));
    EXPECT_EQ(info->ocrUrl(), QStringLiteral("https://ocr.example.test/service"));

    VYNCloudCWLoginImpl login;
    login.setServer(QStringLiteral("https://other.example.test"), QStringLiteral("8080"), 1,
                    QStringLiteral("proxy.example.test"), 3128, QStringLiteral("pu"), QStringLiteral("pp"));
    EXPECT_EQ(login.serverHost(), QStringLiteral("https://cloud.example.test/"));
    EXPECT_TRUE(login.serverPort().isEmpty());
    const VYNNetworkProxy proxy = info->proxy();
    EXPECT_EQ(proxy.proxyScheme, VYNHttp::Http);
    EXPECT_EQ(proxy.proxyHost, QStringLiteral("proxy.example.test"));
    EXPECT_EQ(proxy.proxyPort, 3128);
    EXPECT_EQ(proxy.stallTimeoutMs, 60000);
    EXPECT_EQ(proxy.connectTimeoutMs, 30000);
    removeConfig();
}

TEST(VYNCloudServerInfo, IgnoresAConfigFileInTheWorkingFolder)
{
    removeConfig();
    ASSERT_FALSE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Config.ini"))));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QSettings planted(folder.filePath(QStringLiteral("Config.ini")), QSettings::IniFormat);
        planted.setValue(QStringLiteral("Cloud/host"), QStringLiteral("http://127.0.0.1:1"));
        planted.setValue(QStringLiteral("Cloud/ocr"), QStringLiteral("http://127.0.0.1:2/service"));
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    VYNCloudServerInfo *info = VYNCloudServerInfo::getInstance();
    const QString host = info->host();
    const QString ocr = info->ocrUrl();
    QDir::setCurrent(previous);

    EXPECT_TRUE(host.startsWith(QStringLiteral("https://"))) << host.toStdString();
    EXPECT_TRUE(ocr.startsWith(QStringLiteral("https://"))) << ocr.toStdString();
    EXPECT_TRUE(ocr.endsWith(QStringLiteral("/service")));
    resetLibrary();
}

TEST(VYNCloudServerInfo, AllowsPlainHttpOnlyOnLoopback)
{
    const struct
    {
        const char *url;
        bool allowed;
    } cases[] = {
        {"https://203.0.113.10", true},
        {"https://cloud.example.test:8443/base", true},
        {"HTTPS://cloud.example.test", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"http://192.0.2.1", false},
        {"http://127.0.0.1.example.test", false},
        {"http://cloud.example.test", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNCloudServerInfo::isAllowedAddress(QString::fromLatin1(c.url)), c.allowed) << c.url;
}

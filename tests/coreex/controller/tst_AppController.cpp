#include "serverprojectsfixture.h"

#include "IVYNProject.h"
#include "IVYNSQLiteModel.h"
#include "VYNAppInfo.h"
#include "VYNAppController.h"
#include "VYNProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AppController, NoProjectIsOpenAtStartAndAskingOpensNone)
{
    VYNAppController *controller = VYNAppController::getInstance();
    ASSERT_EQ(controller, VYNAppController::getInstance());
    EXPECT_EQ(controller->getCurrProject(), nullptr);
    EXPECT_EQ(controller->getCurrProject(), nullptr);
}

using coreextest::ServerProjects;
using coreextest::TowerGuid;
using coreextest::BridgeGuid;
using coreextest::InnerRLGuid;
using projecttest::BoxAnswerer;
using projecttest::makeArchive;

TEST_F(ServerProjects, OpensAServerProjectThroughLockDownloadRegistrationAndBindings)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    coreextest::UserInfo userInfo("INSERT INTO IgnoreCheckedWords (ProjectGuid, IgnoreWord) VALUES ('" + TowerGuid.toUtf8()
                                  + "', 'pilecap'), ('{other}', 'rebar');");
    VYNSpellChecker::getInstance()->clearIgnoreWordFromDict();
    int code = -1;
    // The password check ignores letter case.
    IVYNProject *project = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("SECRET"), &code);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(controller->getCurrProject(), project);
    EXPECT_EQ(project->projectGUID(), TowerGuid);
    EXPECT_FALSE(controller->bUpdatedProject());
    EXPECT_EQ(VYNSpellCheckerTestAccess::ignoreWords(), QStringList{QStringLiteral("pilecap")});

    EXPECT_EQ(server.calls("downloadProject"), 1);
    EXPECT_EQ(openServer.calls("lockProject"), 1);
    EXPECT_EQ(openServer.calls("releaseProject"), 1);
    EXPECT_EQ(openServer.calls("openProject"), 1);
    EXPECT_EQ(openServer.calls("projectArchiveUploaded"), 0);
    EXPECT_EQ(openServer.synchronizerContext(TowerGuid), static_cast<void *>(project->DatabaseModel()));
    EXPECT_EQ(openServer.idManagerModel(TowerGuid), static_cast<void *>(project->DatabaseModel()));
    EXPECT_EQ(openServer.idManagerMode(TowerGuid), int(project->projectType()));
    // The downloaded archive is gone from the cache; the project lives in its work folder.
    EXPECT_FALSE(QFileInfo::exists(cacheFile(TowerGuid)));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("VYNProjects/Tower") + TowerGuid)).isDir());

    EXPECT_TRUE(controller->closeProject(project));
    EXPECT_EQ(controller->getCurrProject(), nullptr);
    EXPECT_EQ(openServer.calls("closeProject"), 1);
}

TEST_F(ServerProjects, AWrongPasswordOpensNothingAndWithdrawsTheRegistration)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    int code = -1;
    EXPECT_EQ(open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("guess"), &code), nullptr);
    EXPECT_EQ(controller->getCurrProject(), nullptr);
    EXPECT_EQ(openServer.calls("openProject"), 1);
    EXPECT_EQ(openServer.calls("closeProject"), 1);
    EXPECT_EQ(openServer.calls("releaseProject"), openServer.calls("lockProject"));
    EXPECT_FALSE(QFileInfo::exists(cacheFile(TowerGuid)));
    EXPECT_EQ(openServer.idManagerModel(TowerGuid), nullptr);
}

// Each refusal stops the open before the archive is opened, leaves the open project
// current and releases the lock it took.
TEST_F(ServerProjects, RefusalsStopTheOpenAndAlwaysReleaseTheLock)
{
    struct Case
    {
        const char *what;
        int lockCode;
        int openStatus;
        bool acceptUploads;
        QByteArray sql;
        int expectedCode;
        int expectedDownloads;
        int expectedRegistrations;
        bool onServer = true;
    };
    const Case cases[] = {
        {"another client holds the lock", 302, 1, true, QByteArray(), 302, 0, 0},
        {"the lock request failed", 0, 1, true, QByteArray(), 329, 0, 0},
        {"the server refuses the open", 1, 7, true, QByteArray(), 7, 1, 1},
        {"the project is newer than the program", 1, 1, true, "UPDATE DatabaseInfo SET DBVersion = '9.0.0.1';", 0, 1,
         0},
        {"the upgraded archive cannot be uploaded", 1, 1, false, "UPDATE DatabaseInfo SET DBVersion = '2.0.0.100';",
         329, 1, 0},
        {"the server has no archive", 1, 1, true, QByteArray(), 329, 1, 0, false},
    };
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    IVYNProject *tower = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"), nullptr);
    ASSERT_NE(tower, nullptr);
    BoxAnswerer answerer;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onServer)
            putOnServer(QStringLiteral("Bridge"), BridgeGuid, c.sql);
        else
            QFile::remove(server.file(BridgeGuid + QStringLiteral(".VYN3")));
        openServer.setLockCode(c.lockCode);
        openServer.setOpenStatus(c.openStatus);
        openServer.setAcceptUploads(c.acceptUploads);
        const int locks = openServer.calls("lockProject");
        const int releases = openServer.calls("releaseProject");
        const int downloads = server.calls("downloadProject");
        const int registrations = openServer.calls("openProject");
        const int closes = openServer.calls("closeProject");
        int code = -1;
        EXPECT_EQ(open(QStringLiteral("Bridge"), BridgeGuid, QStringLiteral("Secret"), &code), nullptr);
        EXPECT_EQ(code, c.expectedCode);
        EXPECT_EQ(controller->getCurrProject(), tower);
        EXPECT_EQ(openServer.calls("lockProject") - locks, 1);
        EXPECT_EQ(openServer.calls("releaseProject") - releases, 1);
        EXPECT_EQ(server.calls("downloadProject") - downloads, c.expectedDownloads);
        EXPECT_EQ(openServer.calls("openProject") - registrations, c.expectedRegistrations);
        EXPECT_EQ(openServer.calls("closeProject") - closes, 0);
        EXPECT_EQ(openServer.idManagerModel(BridgeGuid), nullptr);
        EXPECT_FALSE(controller->bUpdatedProject());
    }
    openServer.setAcceptUploads(true);
    // The newer project was reported; the others end without a message here.
    EXPECT_EQ(answerer.shown.size(), 1);
}

TEST_F(ServerProjects, AnOlderProjectIsUpgradedUploadedWithItsBackupAndSavedAfterOpening)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid, "UPDATE DatabaseInfo SET DBVersion = '2.0.0.100';");
    IVYNProject *project = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"), nullptr);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(controller->bUpdatedProject());
    EXPECT_EQ(openServer.calls("projectArchiveUploaded"), 1);
    EXPECT_EQ(openServer.lastBackupFolder(), QStringLiteral("ProjBackup/2.0.0.100"));
    // The opened project is saved to the server once more after its upgrade.
    EXPECT_EQ(server.calls("saveProject"), 1);
    EXPECT_TRUE(QFileInfo(cache + QStringLiteral("BackProj/") + TowerGuid + QStringLiteral(".VYN3")).isFile());
    // The server copy holds the upgraded database.
    const auto entries = projecttest::archiveEntries(server.file(TowerGuid + QStringLiteral(".VYN3")));
    QTemporaryDir check;
    QFile db(check.filePath(QStringLiteral("project.db")));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.write(entries.value(QStringLiteral("project.db")));
    db.close();
    EXPECT_NE(projecttest::queryText(db.fileName(), "SELECT DBVersion FROM DatabaseInfo"), QStringLiteral("2.0.0.100"));
}

TEST_F(ServerProjects, AProjectLockedByAnotherClientWithCode300IsOpenedUnchanged)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid, "UPDATE DatabaseInfo SET DBVersion = '2.0.0.100';");
    openServer.setLockCode(300);
    IVYNProject *project = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"), nullptr);
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(controller->bUpdatedProject());
    EXPECT_EQ(openServer.calls("projectArchiveUploaded"), 0);
    EXPECT_EQ(openServer.calls("releaseProject"), 1);
}

// Only the controller's own downloads are deleted: an archive the caller names
// elsewhere, also through "..", stays where it is.
TEST_F(ServerProjects, OpenTempProjectDeletesOnlyFilesInsideTheDownloadCache)
{
    const QString archive = makeArchive(dir.path(), QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"));
    ASSERT_FALSE(archive.isEmpty());
    ASSERT_TRUE(QDir().mkpath(cache));
    const QString inCache = cache + QStringLiteral("copy.VYN3");
    ASSERT_TRUE(QFile::copy(archive, inCache));
    const struct
    {
        QString path;
        bool kept;
    } cases[] = {
        {archive, true},
        {cache + QStringLiteral("../Tower.VYN3"), true},
        {inCache, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        std::unique_ptr<IVYNProject> project(controller->openTempProject(
            c.path, QStringLiteral("Tower"), TowerGuid, true, QStringLiteral("Secret"), nullptr));
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(QFileInfo::exists(c.path), c.kept);
        EXPECT_EQ(controller->getCurrProject(), nullptr);
    }
    EXPECT_EQ(server.calls("downloadProject"), 0);
    // A wrong password leaves a caller's archive in place too.
    EXPECT_EQ(controller->openTempProject(archive, QStringLiteral("Tower"), TowerGuid, true, QStringLiteral("x"),
                                          nullptr),
              nullptr);
    EXPECT_TRUE(QFileInfo::exists(archive));
}

TEST_F(ServerProjects, OpenTempProjectDownloadsAMissingArchiveIntoTheCacheAndRemovesIt)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    std::unique_ptr<IVYNProject> project(
        controller->openTempProject(QString(), QStringLiteral("Tower"), TowerGuid, false, QString(), nullptr));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(server.calls("downloadProject"), 1);
    EXPECT_FALSE(QFileInfo::exists(cacheFile(TowerGuid)));
    // GUIDs come from the server and never name a path outside the cache.
    EXPECT_EQ(controller->openTempProject(QString(), QStringLiteral("Tower"), QStringLiteral("../x"), false, QString(),
                                          nullptr),
              nullptr);
    EXPECT_EQ(controller->openTempProject(QString(), QStringLiteral("Tower"), QString(), false, QString(), nullptr),
              nullptr);
}

TEST_F(ServerProjects, CloseProjectReleasesOnlyWhatItShould)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    IVYNProject *tower = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"), nullptr);
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(controller->closeProject(nullptr));

    // A project that is not the current one leaves the current one alone.
    putOnServer(QStringLiteral("Bridge"), BridgeGuid);
    IVYNProject *bridge = controller->openProject(QStringLiteral("Bridge"), BridgeGuid, false, QString(), nullptr,
                                                  QString(), nullptr, true);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(controller->getCurrProject(), tower);
    EXPECT_TRUE(controller->closeProject(bridge));
    EXPECT_EQ(controller->getCurrProject(), tower);
    EXPECT_EQ(openServer.calls("closeProject"), 1);

    // An inner rate library never contacts the server and stays alive for its manager.
    vyntest::VYNTestProject database;
    ASSERT_TRUE(database.isValid());
    ASSERT_TRUE(vyntest::runScript(database.path(), "UPDATE ProjectInfo SET ProjectGuid = '" + InnerRLGuid.toUtf8() + "';"));
    std::unique_ptr<IVYNProject> inner(controller->openDBProject(database.path()));
    ASSERT_EQ(inner->projectGUID(), InnerRLGuid);
    EXPECT_TRUE(controller->closeProject(inner.get()));
    EXPECT_EQ(openServer.calls("closeProject"), 1);
    EXPECT_EQ(inner->projectGUID(), InnerRLGuid);
}

TEST_F(ServerProjects, TheLibraryProjectAndWhatItHoldsAreKnownWithoutTheServer)
{
    vyntest::VYNTestProject libraryDb;
    ASSERT_TRUE(libraryDb.isValid());
    const QString libraryGuid = VYNAppInfo::getInstance()->appInfoData(aitLibraryProjectGuid);
    ASSERT_TRUE(vyntest::runScript(libraryDb.path(), "UPDATE ProjectInfo SET ProjectGuid = '" + libraryGuid.toUtf8() + "';"));
    std::unique_ptr<IVYNProject> library(controller->openDBProject(libraryDb.path()));
    vyntest::VYNTestProject otherDb;
    ASSERT_TRUE(otherDb.isValid());
    std::unique_ptr<IVYNProject> other(controller->openDBProject(otherDb.path()));

    EXPECT_FALSE(controller->isLibraryProject(library.get()));
    VYNAppControllerTestAccess::setLibraryProject(library.get());
    EXPECT_TRUE(controller->isLibraryProject(library.get()));
    EXPECT_FALSE(controller->isLibraryProject(other.get()));
    EXPECT_FALSE(controller->isLibraryProject(nullptr));

    // The open library answers for its own GUID: no lock, no download, no file touched.
    QString archivePath = QStringLiteral("unchanged");
    EXPECT_EQ(controller->upgradeProject(QStringLiteral("LibraryProject"), libraryGuid, archivePath, false), 1);
    EXPECT_EQ(archivePath, QStringLiteral("unchanged"));
    IVYNProject *held = controller->openTempProject(QString(), QString(), libraryGuid, false, QString(), nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->projectGUID(), libraryGuid);
    EXPECT_TRUE(controller->isLibraryProject(held));
    EXPECT_EQ(openServer.calls("lockProject"), 0);
    EXPECT_EQ(server.calls("downloadProject"), 0);

    // Closing the window checks in the bills of an ordinary project only; rate items of both.
    EXPECT_FALSE(controller->checkinAllBillElemt()) << "no current project";
    EXPECT_FALSE(controller->checkinSORSubcAndItems()) << "no current project";
    VYNAppControllerTestAccess::setCurrProject(library.get());
    EXPECT_FALSE(controller->checkinAllBillElemt());
    EXPECT_TRUE(controller->checkinSORSubcAndItems());
    VYNAppControllerTestAccess::setCurrProject(other.get());
    EXPECT_TRUE(controller->checkinAllBillElemt());
    VYNAppControllerTestAccess::setCurrProject(nullptr);
    VYNAppControllerTestAccess::setLibraryProject(nullptr);
}

} // namespace

#include "VYNCWCommon.h"
#include "VYNCWFileService.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWMessage.h"
#include "VYNCWOCR.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCWProjectPermission.h"
#include "VYNCWUser.h"
#include "VYNCollaborator.h"
#include "VYNGlobalLockMgr.h"
#include "VYNLog.h"
#include "VYNReportTemplateMgr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const s_full = "libVYNTestCollaboration.so";
const char *const s_lean = "libVYNTestCollaborationLean.so";

class CollaboratorTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        VYNCollaborator::delInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNNetCollaboration.so");
        VYNCollaborator::setBackEndFileName(VYNCollaborator::CloudServer, "libVYNCloudCollaboration.so");
    }

    // A collaborator that loads the given file for the given server kind.
    static VYNCollaborator *collaborator(const char *fileName,
                                         VYNCollaborator::CollaborationServer server = VYNCollaborator::NetServer)
    {
        EXPECT_TRUE(VYNCollaborator::setBackEndFileName(server, fileName));
        VYNCollaborator *instance = VYNCollaborator::getInstance();
        EXPECT_TRUE(instance->setCollaborationServer(server));
        return instance;
    }

    // How often the back end saw a call, read from the back end itself.
    static int calls(const char *fileName, const char *name)
    {
        QLibrary library(QCoreApplication::applicationDirPath() + '/' + fileName);
        auto count = reinterpret_cast<int (*)(const char *)>(library.resolve("testBackEndCalls"));
        return count ? count(name) : -1;
    }

    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST_F(CollaboratorTest, FoundBackEndHandsOutEachServiceOnce)
{
    VYNCollaborator *c = collaborator(s_full);
    const int made = calls(s_full, "initUserManager");
    VYNCWUser *user = c->userManager();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(c->userManager(), user);
    EXPECT_EQ(calls(s_full, "initUserManager"), made + 1);

    EXPECT_NE(c->projectListManager(), nullptr);
    EXPECT_NE(c->projectPermissionManager(), nullptr);
    EXPECT_NE(c->globalLockMgr(), nullptr);
    EXPECT_NE(c->reportTemplateMgr(), nullptr);
    EXPECT_NE(c->ocrer(), nullptr);
    EXPECT_NE(c->fileService(), nullptr);
    EXPECT_NE(c->messager(), nullptr);
    EXPECT_NE(c->common(), nullptr);

    EXPECT_FALSE(c->setCollaborationServer(VYNCollaborator::CloudServer)) << "the back end is loaded";
    EXPECT_EQ(c->getCollaborationServer(), VYNCollaborator::NetServer);
    EXPECT_FALSE(c->unInitLoginManager());
}

TEST_F(CollaboratorTest, PerProjectServicesAreBoundOnceAndReleasedWithTheirProject)
{
    VYNCollaborator *c = collaborator(s_full);
    const int made = calls(s_full, "initIdManager");
    const int bound = calls(s_full, "setProjectGuid");
    QPointer<VYNCWIDManager> a = c->idManager("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(c->idManager("A"), a.data());
    EXPECT_EQ(a->objectName(), "A");
    EXPECT_EQ(calls(s_full, "initIdManager"), made + 1);
    EXPECT_EQ(calls(s_full, "setProjectGuid"), bound + 1);
    QPointer<VYNCWIDManager> b = c->idManager("B");
    EXPECT_NE(b.data(), a.data());

    const int synchronisers = calls(s_full, "initProjectGUID");
    QPointer<VYNCWProjectData> data = c->projectDataSynchronizer("A");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->projectGUID(), "A");
    EXPECT_EQ(c->projectDataSynchronizer("A"), data.data());
    EXPECT_EQ(calls(s_full, "initProjectGUID"), synchronisers + 1);

    VYNCWUser *user = c->userManager();
    c->reset(true, "unknown");
    c->reset(true, "A");
    runDeferredDeletes();
    EXPECT_FALSE(a);
    EXPECT_FALSE(data);
    EXPECT_TRUE(b);
    EXPECT_EQ(c->userManager(), user) << "closing a project keeps the global services";

    VYNCWIDManager *again = c->idManager("A");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(calls(s_full, "initIdManager"), made + 3);

    c->resetAll(true);
    runDeferredDeletes();
    EXPECT_FALSE(b);
    EXPECT_EQ(c->userManager(), user);
}

TEST_F(CollaboratorTest, LoginServiceIsMadeOnItsThreadOnceAndLivesInOurs)
{
    VYNCollaborator *c = collaborator(s_full);
    EXPECT_EQ(c->loginManager(), nullptr) << "nothing to wait for before the login thread starts";

    const int made = calls(s_full, "initLoginManager");
    const int offThread = calls(s_full, "loginMadeOffMainThread");
    c->initLoginManager();
    VYNCWLogin *login = c->loginManager();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(c->checkLoginManagerInited(0));
    EXPECT_EQ(calls(s_full, "loginMadeOffMainThread"), offThread + 1);
    EXPECT_EQ(login->thread(), c->thread()) << "a service left in the finished login thread gets no queued calls";

    EXPECT_EQ(login->getServerIP("server.local"), "server.local");
    login->setLoginServerAddr("10.0.0.1", "8080");
    EXPECT_EQ(login->serverHost(), "");
    EXPECT_EQ(login->getGID("a", "b"), "");

    c->initLoginManager();
    QPointer<VYNCWLogin> watched = login;
    QPointer<VYNCWMessage> message = c->messager();
    QPointer<VYNCWOCR> ocr = c->ocrer();
    QPointer<VYNCWUser> user = c->userManager();
    c->reset(false, QString());
    EXPECT_FALSE(watched);
    EXPECT_FALSE(user);
    EXPECT_TRUE(message) << "the message and OCR services live on";
    EXPECT_TRUE(ocr);
    EXPECT_EQ(c->messager(), message.data());

    c->initLoginManager();
    EXPECT_EQ(c->loginManager(), nullptr) << "the login service is not made again";
    EXPECT_EQ(calls(s_full, "initLoginManager"), made + 1);
    EXPECT_NE(c->userManager(), nullptr) << "other global services are made again";
}

TEST_F(CollaboratorTest, MissingLibraryGivesNullServicesAndNoEndlessWait)
{
    VYNCollaborator *c = collaborator("libVYNNoSuchBackEnd.so");
    EXPECT_EQ(c->userManager(), nullptr);
    EXPECT_EQ(c->projectListManager(), nullptr);
    EXPECT_EQ(c->idManager("A"), nullptr);
    EXPECT_EQ(c->projectDataSynchronizer("A"), nullptr);
    EXPECT_EQ(c->common(), nullptr);
    EXPECT_TRUE(c->setCollaborationServer(VYNCollaborator::NetServer)) << "nothing was loaded";

    c->initLoginManager();
    EXPECT_EQ(c->loginManager(), nullptr);
    EXPECT_TRUE(c->checkLoginManagerInited(50));
    c->reset(false, "A");
    c->resetAll(false);

    // A load that failed is tried again at the next call.
    ASSERT_TRUE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, s_full));
    EXPECT_NE(c->userManager(), nullptr);
}

// Each test runs in a process of its own, so setting the log up here touches no other test.
TEST_F(CollaboratorTest, AMissingLibraryIsNamedOnceInTheLog)
{
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("test.log"));
    ASSERT_TRUE(VYNLog::initLog(logFile.toUtf8().constData(), 0, 0));
    VYNCollaborator *c = collaborator("libVYNNoSuchBackEnd.so");
    EXPECT_EQ(c->userManager(), nullptr);

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNNoSuchBackEnd.so");
    EXPECT_TRUE(text.contains(QStringLiteral("Collaboration back end not found: ") + path)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("liblib"))) << text.toStdString();
}

TEST_F(CollaboratorTest, MissingExportsAndFactoriesThatMakeNothingGiveNull)
{
    VYNCollaborator *c = collaborator(s_lean, VYNCollaborator::CloudServer);
    EXPECT_NE(c->userManager(), nullptr);
    EXPECT_EQ(c->projectListManager(), nullptr) << "no initProjectGroupListManager";
    EXPECT_EQ(c->globalLockMgr(), nullptr);
    EXPECT_EQ(c->reportTemplateMgr(), nullptr);

    const int tried = calls(s_lean, "initCommon");
    EXPECT_EQ(c->common(), nullptr);
    EXPECT_EQ(c->common(), nullptr);
    EXPECT_EQ(calls(s_lean, "initCommon"), tried + 2) << "an empty result is asked for again";

    c->initLoginManager();
    EXPECT_EQ(c->loginManager(), nullptr) << "the login factory made nothing";

    const int released = calls(s_lean, "releaseNetwork");
    c->reset(true, "A");
    EXPECT_EQ(calls(s_lean, "releaseNetwork"), released);
    c->reset(false, "A");
    EXPECT_EQ(calls(s_lean, "releaseNetwork"), released + 1);
    c->resetAll(false);
    EXPECT_EQ(calls(s_lean, "releaseNetwork"), released + 2);
}

TEST_F(CollaboratorTest, UnknownServerKindLoadsNothing)
{
    VYNCollaborator *c = VYNCollaborator::getInstance();
    EXPECT_TRUE(c->setCollaborationServer(VYNCollaborator::CollaborationServer(5)));
    EXPECT_EQ(c->userManager(), nullptr);
    EXPECT_TRUE(c->setCollaborationServer(VYNCollaborator::NetServer));
}

TEST_F(CollaboratorTest, BackEndFileNamesStayInsideTheProgramFolder)
{
    for (const char *name : {"", ".", "..", "../libX.so", "/usr/lib/libX.so", "sub/libX.so", "a\\b.so"})
        EXPECT_FALSE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, name)) << name;
    EXPECT_EQ(VYNCollaborator::backEndFileName(VYNCollaborator::NetServer), "libVYNNetCollaboration.so");
    EXPECT_EQ(VYNCollaborator::backEndFileName(VYNCollaborator::LocalServer), "libVYNLocalCollaboration.so");
    EXPECT_FALSE(VYNCollaborator::setBackEndFileName(VYNCollaborator::CollaborationServer(3), "libX.so"));
}

TEST_F(CollaboratorTest, CheckLoginManagerInitedPollsEveryFiftyMillisecondsAtLeastOnce)
{
    VYNCollaborator *c = VYNCollaborator::getInstance();
    EXPECT_EQ(VYNCollaborator::getCollaborationType(), 0) << "no CollaborationType.ini beside the library";
    const struct {
        int ms;
        qint64 atLeast;
    } cases[] = {{0, 50}, {10, 50}, {120, 100}};
    for (const auto &cs : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(c->checkLoginManagerInited(cs.ms));
        EXPECT_GE(timer.elapsed(), cs.atLeast - 5) << cs.ms;
    }
}

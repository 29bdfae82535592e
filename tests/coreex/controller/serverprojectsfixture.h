#pragma once

#include "../../project/projecttesthelpers.h"
#include "coreextestsession.h"

#include "IVYNProject.h"
#include "VYNAppController.h"
#include "VYNAppInfo.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace coreextest {

const QString TowerGuid = QStringLiteral("{6a1f0c52-0b4e-4a38-9d55-0c2b7e3f1a01}");
const QString BridgeGuid = QStringLiteral("{6a1f0c52-0b4e-4a38-9d55-0c2b7e3f1a02}");
const QString InnerRLGuid = QStringLiteral("{ca29577c-c28a-49c7-a42e-1b57df2a5abf}");

// The open path of the test back end: lock codes, open status, uploads, and what
// the data synchroniser and id manager of a project were given.
class OpenServer
{
public:
    OpenServer()
        : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNTestCollaboration.so"))
    {
        EXPECT_TRUE(m_library.load()) << m_library.errorString().toStdString();
        resolve(m_calls, "testBackEndCalls");
        for (const char *name : {"lockProject", "releaseProject", "openProject", "closeProject",
                                 "projectArchiveUploaded", "backupUploaded"})
            m_before.insert(name, m_calls ? m_calls(name) : 0);
        resolve(setLockCode, "testBackEndSetLockCode");
        resolve(setOpenStatus, "testBackEndSetOpenStatus");
        resolve(setAcceptUploads, "testBackEndSetAcceptUploads");
        resolve(m_lastBackupFolder, "testBackEndLastBackupFolder");
        resolve(m_synchronizerContext, "testBackEndSynchronizerContext");
        resolve(m_idManagerModel, "testBackEndIdManagerModel");
        resolve(m_idManagerMode, "testBackEndIdManagerMode");
    }
    ~OpenServer()
    {
        setLockCode(1);
        setOpenStatus(1);
        setAcceptUploads(true);
    }

    // Open-path calls made since this server was set up.
    int calls(const char *name) const { return m_calls(name) - m_before.value(name); }
    QString lastBackupFolder() const { return QString::fromUtf8(m_lastBackupFolder()); }
    void *synchronizerContext(const QString &guid) const { return m_synchronizerContext(guid.toUtf8().constData()); }
    void *idManagerModel(const QString &guid) const { return m_idManagerModel(guid.toUtf8().constData()); }
    int idManagerMode(const QString &guid) const { return m_idManagerMode(guid.toUtf8().constData()); }

    void (*setLockCode)(int) = nullptr;
    void (*setOpenStatus)(int) = nullptr;
    void (*setAcceptUploads)(bool) = nullptr;

private:
    template <typename Function>
    void resolve(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        ASSERT_TRUE(function) << name;
    }

    QLibrary m_library;
    int (*m_calls)(const char *) = nullptr;
    QMap<QByteArray, int> m_before;
    const char *(*m_lastBackupFolder)() = nullptr;
    void *(*m_synchronizerContext)(const char *) = nullptr;
    void *(*m_idManagerModel)(const char *) = nullptr;
    int (*m_idManagerMode)(const char *) = nullptr;
};

// A logged-in client with its download cache and project folders in a temporary
// folder, and a server holding the archives the test puts there.
class ServerProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        coreextest::logIn(VYNUser::ConsultantVersion);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(dir.isValid());
        cache = dir.filePath(QStringLiteral("DownloadProjectCache/"));
        VYNAppInfo::getInstance()->setAppInfoData(aitDownloadCachePath, cache);
        VYNAppInfo::getInstance()->setAppInfoData(aitProjectsPath, dir.filePath(QStringLiteral("VYNProjects/")));
    }

    void TearDown() override
    {
        if (IVYNProject *current = controller->getCurrProject())
            controller->closeProject(current);
        VYNAppControllerTestAccess::setCurrProject(nullptr);
        VYNAppControllerTestAccess::setLibraryProject(nullptr);
    }

    // Puts the project's archive on the server; the extra SQL runs on its database first.
    void putOnServer(const QString &name, const QString &guid, const QByteArray &extraSql = QByteArray())
    {
        const QString archive = projecttest::makeArchive(dir.path(), name, guid, QStringLiteral("Secret"), extraSql);
        ASSERT_FALSE(archive.isEmpty());
        QFile::remove(server.file(guid + QStringLiteral(".VYN3")));
        ASSERT_TRUE(QFile::copy(archive, server.file(guid + QStringLiteral(".VYN3"))));
    }

    IVYNProject *open(const QString &name, const QString &guid, const QString &password, int *code)
    {
        return controller->openProject(name, guid, true, password, nullptr, QString(), code, false);
    }

    QString cacheFile(const QString &guid) const { return cache + guid + QStringLiteral(".VYN3"); }

    VYNAppController *controller = VYNAppController::getInstance();
    projecttest::TestServer server;
    OpenServer openServer;
    QTemporaryDir dir;
    QString cache;
};

} // namespace coreextest

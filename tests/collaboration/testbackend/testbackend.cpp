// A collaboration back end for the tests. It keeps everything in memory (files in a
// folder the tests choose), talks to no server and counts the calls the tests ask about.

#include "VYNCWCommon.h"
#include "VYNCWFileService.h"
#include "VYNCWFileServiceProgress.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWMessage.h"
#include "VYNCWOCR.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCWProjectPermission.h"
#include "VYNCWUser.h"
#include "VYNGlobalLockMgr.h"
#include "VYNProjectInfo.h"
#include "VYNReportTemplateMgr.h"
#include "VYNUser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QSaveFile>
#include <QThread>

#define TEST_BACKEND_EXPORT extern "C" Q_DECL_EXPORT

namespace {

QMutex s_callsLock;
QMap<QByteArray, int> s_calls;

void countCall(const char *name)
{
    QMutexLocker locker(&s_callsLock);
    ++s_calls[name];
}

class TestLogin : public VYNCWLogin
{
public:
    TestLogin()
    {
        if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
            countCall("loginMadeOffMainThread");
    }
    ~TestLogin() override
    {
        if (m_user)
            m_user->setRole(nullptr);
        delete m_user;
    }

    QStringList searchServer(int) override { return {}; }
    QString searchPort(const QString &) override { return QString(); }
    QString searchState(const QString &) override { return QStringLiteral("running"); }
    QString serverHost() override { return m_host; }
    QString serverPort() override { return m_port; }
    QString etenderPort() override { return QString(); }
    void setServer(const QString &host, const QString &port, int proxyType, const QString &proxyHost, int proxyPort,
                   const QString &proxyUser, const QString &proxyPassword) override
    {
        m_host = host;
        m_port = port;
        setLoginServerProxy(proxyType, proxyHost, proxyPort, proxyUser, proxyPassword);
    }
    VYNErrorCode login(const QString &email, const QString &password, const QString &, const QString &,
                       const QString &) override
    {
        if (email.isEmpty())
            return 224;
        if (password.isEmpty())
            return 225;
        delete m_user;
        m_user = new VYNUser(email.section(QLatin1Char('@'), 0, 0), email);
        m_user->setPassword(password);
        return 1;
    }
    int loginState() override { return m_user ? 1 : 0; }
    bool logout(const QString &) override
    {
        delete m_user;
        m_user = nullptr;
        return true;
    }
    VYNUser *currentUser() override { return m_user; }
    QString userKey() override { return m_user ? m_user->email() + QStringLiteral("&&test") : QString(); }
    QString formatUserAt(const QString &user, const QString &place) override
    {
        return QStringLiteral("%1 in %2").arg(user, place);
    }
    QString currentUserAt() override { return formatUserAt(m_user ? m_user->name() : QString(), QStringLiteral("test")); }
    void stopSearchServer() override {}
    QString loginInfoText() override { return QString(); }
    QString clientInfoText() override { return QString(); }

private:
    VYNUser *m_user = nullptr;
    QString m_host;
    QString m_port;
};

class TestUser : public VYNCWUser
{
public:
    bool updateRoles() override { return true; }
    bool syncToLocal() override
    {
        countCall("syncToLocal");
        return true;
    }
    QString reservedText() override { return QString(); }
    int keepActive() override { return 1; }
    bool reservedRequest(QString &, int) override { return false; }
};

class TestProjectList : public VYNCWProjectList
{
public:
    using VYNCWProjectList::onlineEditors;

    QString genProjectName() override { return QStringLiteral("New project"); }
    // Files the description read from projectInfo under the kind of the type.
    int newProject(int type, const QString &name, const QString &guid, int bidStatus, QJsonObject &projectInfo,
                   double *statusCode, const QString &) override
    {
        VYNProjectInfo *info = VYNProjectInfo::fromJson(projectInfo);
        info->setName(name);
        info->setGuid(guid);
        info->setType(getProjectType(TProjectsType(type)));
        info->setBidStatus(bidStatus);
        QWriteLocker locker(&m_lock);
        m_projects[info->type()].append(info);
        if (statusCode)
            *statusCode = 1.0;
        return 1;
    }
    int addendumProject(const int &, VYNProjectInfo *, const int &, double *, const QString &) override { return 0; }
    int newVersionProject(const int &, VYNProjectInfo *, const int &, double *) override { return 0; }
    int newTypedProject(const int &, VYNProjectInfo *, const int &, double *, int) override { return 0; }
    int modifyPassword(const QString &) override { return 0; }
    bool updateProject(VYNProjectInfo *) override { return true; }
    bool renameProjectOnServer(const QString &, const QString &, const QString &, double *) override { return false; }
    int openProject(const QString &, const QString &) override { return 1; }
    int closeProject(const QString &) override { return 1; }
    int lockProject(const QString &, int) override { return 1; }
    QList<QString> onlineEditors(const QString &) override { return {}; }
    int updateProjectAdditionalInfo(const QString &, const QJsonObject &) override { return 1; }
    int updateProjectInfo(const QString &, const QJsonObject &) override { return 1; }
    int syncProjectGroups() override { return 1; }
    bool allProjects(ProjectMap &projects) override
    {
        QReadLocker locker(&m_lock);
        projects = m_projects;
        return true;
    }
    QJsonObject getProjectJson(const QString &) override { return {}; }
};

class TestPermission : public VYNCWProjectPermission
{
public:
    bool queryProjectPermission(VYNProjectInfo *) override { return true; }
};

class TestProjectData : public VYNCWProjectData
{
public:
    void initProjectGUID(const QString &guid) override
    {
        countCall("initProjectGUID");
        m_guid = guid;
    }
    void setContext(void *) override {}
    QString projectGUID() override { return m_guid; }
    ErrorCode saveProject(IVYNCWProjectAdditionalInfo *) override { return 0; }
    ErrorCode syncLogs() override { return 0; }

private:
    QString m_guid;
};

class TestIdManager : public VYNCWIDManager
{
public:
    using VYNCWIDManager::checkIn;
    using VYNCWIDManager::checkOut;

    void setMode(int) override {}
    void setProjectGuid(const QString &guid) override
    {
        countCall("setProjectGuid");
        setObjectName(guid);
    }
    bool load(IVYNSQLiteModel *) override { return true; }
    bool reload(IVYNSQLiteModel *) override { return true; }
    bool checkOut(int, const QList<int> &) override { return true; }
    bool checkOut(int, int, QString &) override { return true; }
    bool checkIn(int, const QList<int> &) override { return true; }
    bool checkIn(int, int) override { return true; }
    bool checkIn(int) override { return true; }
    int queryCheckOutState(int, int, QString &) override { return CheckedOutBySelf; }
    VYNCheckStateType hasCheckOut(int, int, bool) override { return CheckedOutBySelf; }
    bool checkInAll() override { return true; }
    bool syncCheckOutStates() override { return true; }
    bool isCheckedOut(int, int) override { return true; }
    bool addCheckedOutIds(int, const QList<int> &) override { return true; }
    void refresh() override {}
};

class TestOcr : public VYNCWOCR
{
public:
    bool startOcr(QList<VYNCWOCRParams> files) override { return !files.isEmpty(); }
    void stopOcr() override {}
};

// Files on "the server" are the files of one folder, which the tests choose; without
// a folder every transfer fails.
QMutex s_fileFolderLock;
QString s_fileFolder;

class TestFileService : public VYNCWFileService
{
public:
    bool download(const QString &, const QString &, const QString &, VYNCWFileServiceProgress *) override { return false; }
    bool download(const QString &, const QString &, const QString &) override { return false; }
    bool download(const QString &serverFile, const QString &localFile, VYNCWFileServiceProgress *progress) override
    {
        countCall("download");
        return copy(serverPath(serverFile), localFile, progress);
    }
    bool downloadReportFile(const QString &serverFile, const QString &localFile,
                            VYNCWFileServiceProgress *progress) override
    {
        countCall("downloadReportFile");
        return copy(serverPath(serverFile), localFile, progress);
    }
    bool upload(const QString &, const QString &, const QString &, QJsonObject &, const bool,
                VYNCWFileServiceProgress *) override
    {
        return false;
    }
    bool upload(const QString &, const QString &, const QString &, const QMap<QString, QVariant> &, int,
                const QString &) override
    {
        return false;
    }
    bool upload(const QString &localFile, const QString &serverFile, VYNCWFileServiceProgress *progress) override
    {
        countCall("upload");
        return copy(localFile, serverPath(serverFile), progress);
    }
    bool hasUpload(const QString &, const QString &serverFile, int) override
    {
        countCall("hasUpload");
        const QString path = serverPath(serverFile);
        return !path.isEmpty() && QFileInfo(path).isFile();
    }

private:
    static QString serverPath(const QString &serverFile)
    {
        QMutexLocker locker(&s_fileFolderLock);
        if (s_fileFolder.isEmpty() || serverFile.isEmpty() || serverFile.contains(QLatin1Char('/'))
            || serverFile == QLatin1String(".."))
            return QString();
        return s_fileFolder + QLatin1Char('/') + serverFile;
    }

    // Reports progress at the start and at the end, as a transport would.
    static bool copy(const QString &from, const QString &to, VYNCWFileServiceProgress *progress)
    {
        if (from.isEmpty() || to.isEmpty())
            return false;
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray data = in.readAll();
        VYNCWFileServiceProgress::progress(progress, 0, data.size());
        QSaveFile out(to);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
            return false;
        VYNCWFileServiceProgress::progress(progress, data.size(), data.size());
        return true;
    }
};

class TestMessage : public VYNCWMessage
{
public:
    bool start() override { return true; }
    bool stop() override { return true; }
    QString connectionText() override { return m_brokerURI + QLatin1Char('/') + m_topic; }
};

class TestCommon : public VYNCWCommon
{
public:
    bool updateTable(IVYNSimpleTable *, int) override { return false; }
    IVYNSimpleTable *getTable(const QString &) override { return nullptr; }
    IVYNSimpleTable *cachedTable(const QString &) override { return nullptr; }
    void recordActivity() override {}
    int comResourceVersion(const QString &, int, QString &) override { return 0; }
    int downloadComResource(const QString &, const QString &, int) override { return 0; }
    IVYNSimpleTable *getAllTrades() override { return nullptr; }
};

class TestGlobalLock : public VYNGlobalLockMgr
{
public:
    TestGlobalLock()
        : VYNGlobalLockMgr(nullptr)
    {
    }
    bool lock(VYNGlobalLockType, QString &, QString &, int, bool, const QString &, const QString &) override
    {
        return true;
    }
    bool unlock(VYNGlobalLockType) override { return true; }
};

class TestReportTemplates : public VYNReportTemplateMgr
{
public:
    TestReportTemplates()
        : VYNReportTemplateMgr(nullptr)
    {
    }
    bool uploadTemplate(VYNTemplateInfo &, const QJsonObject &, bool) override { return false; }
    bool downloadTemplate(const QString &, QJsonObject &) override { return false; }
    bool queryTemplates(QList<VYNTemplateInfo> &) override { return true; }
    bool deleteTemplates(const QStringList &) override { return false; }
    bool deleteTemplate(const QString &) override { return false; }
    bool renameTemplate(const QString &, const QString &) override { return false; }
    bool templateExists(const QString &, bool &exists, VYNTemplateInfo &) override
    {
        exists = false;
        return true;
    }
    bool templateExistsById(const QString &, bool &exists, VYNTemplateInfo &) override
    {
        exists = false;
        return true;
    }
};

} // namespace

TEST_BACKEND_EXPORT int testBackEndCalls(const char *name)
{
    QMutexLocker locker(&s_callsLock);
    return s_calls.value(name);
}

// The folder that stands for the server's file store; an empty text turns it off.
TEST_BACKEND_EXPORT void testBackEndSetFileFolder(const char *folder)
{
    QMutexLocker locker(&s_fileFolderLock);
    s_fileFolder = QString::fromUtf8(folder);
}

TEST_BACKEND_EXPORT void initLoginManager(VYNCWLogin **service)
{
    countCall("initLoginManager");
#ifdef VYN_TEST_LEAN_BACKEND
    *service = nullptr;
#else
    *service = new TestLogin;
#endif
}

TEST_BACKEND_EXPORT void initUserManager(VYNCWUser **service)
{
    countCall("initUserManager");
    *service = new TestUser;
}

TEST_BACKEND_EXPORT void initProjectListManager(VYNCWProjectList **service)
{
    *service = new TestProjectList;
}

TEST_BACKEND_EXPORT void initProjectPermissionManager(VYNCWProjectPermission **service)
{
    *service = new TestPermission;
}

TEST_BACKEND_EXPORT void initProjectDataSynchronizer(VYNCWProjectData **service)
{
    *service = new TestProjectData;
}

TEST_BACKEND_EXPORT void initIdManager(VYNCWIDManager **service)
{
    countCall("initIdManager");
    *service = new TestIdManager;
}

TEST_BACKEND_EXPORT void initOcr(VYNCWOCR **service)
{
    *service = new TestOcr;
}

TEST_BACKEND_EXPORT void initFileService(VYNCWFileService **service)
{
    *service = new TestFileService;
}

TEST_BACKEND_EXPORT void initMessage(VYNCWMessage **service)
{
    *service = new TestMessage;
}

TEST_BACKEND_EXPORT void initCommon(VYNCWCommon **service)
{
    countCall("initCommon");
#ifdef VYN_TEST_LEAN_BACKEND
    *service = nullptr;
#else
    *service = new TestCommon;
#endif
}

#ifdef VYN_TEST_LEAN_BACKEND

TEST_BACKEND_EXPORT void releaseNetwork()
{
    countCall("releaseNetwork");
}

#else

TEST_BACKEND_EXPORT void initProjectGroupListManager(VYNCWProjectList **service)
{
    *service = new TestProjectList;
}

TEST_BACKEND_EXPORT void initGlobalLockMgr(VYNGlobalLockMgr **service)
{
    *service = new TestGlobalLock;
}

TEST_BACKEND_EXPORT void initReportTemplateMgr(VYNReportTemplateMgr **service)
{
    *service = new TestReportTemplates;
}

#endif

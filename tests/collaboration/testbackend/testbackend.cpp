// A collaboration back end for the tests. It keeps everything in memory (files in a
// folder the tests choose), talks to no server and counts the calls the tests ask about.

#include "VYNCWCommon.h"
#include "VYNCWFileService.h"
#include "VYNCWFileServiceProgress.h"
#include "IVYNCWProjectAdditionalInfo.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWMessage.h"
#include "VYNCWOCR.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCWProjectPermission.h"
#include "VYNCWUser.h"
#include "VYNGlobalLockMgr.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"
#include "VYNReportTemplateMgr.h"
#include "VYNUser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QThread>

#include <memory>

#define TEST_BACKEND_EXPORT extern "C" Q_DECL_EXPORT

namespace {

QMutex s_callsLock;
QMap<QByteArray, int> s_calls;

void countCall(const char *name)
{
    QMutexLocker locker(&s_callsLock);
    ++s_calls[name];
}

// What the login server answers, as a test sets it: a refusal code with the attempts
// left, and machines on the network by name with their state, address and port.
struct LoginServer
{
    QMutex lock;
    int refusal = 0;
    int attemptsLeft = 0;
    struct Host
    {
        QString state;
        QString ip;
        QString port;
    };
    QHash<QString, Host> hosts;
    int logins = 0;
};

LoginServer &loginServer()
{
    static LoginServer server;
    return server;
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
    }

    QStringList searchServer(int) override { return {}; }
    QString searchPort(const QString &host) override
    {
        QMutexLocker locker(&loginServer().lock);
        return loginServer().hosts.value(host).port;
    }
    QString searchState(const QString &host) override
    {
        QMutexLocker locker(&loginServer().lock);
        const auto found = loginServer().hosts.constFind(host);
        if (found == loginServer().hosts.constEnd())
            return loginServer().hosts.isEmpty() ? QStringLiteral("running") : QStringLiteral("uninstalled");
        return found->state;
    }
    QString getServerIP(const QString &host) override
    {
        QMutexLocker locker(&loginServer().lock);
        const auto found = loginServer().hosts.constFind(host);
        return found == loginServer().hosts.constEnd() ? host : found->ip;
    }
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
        {
            QMutexLocker locker(&loginServer().lock);
            ++loginServer().logins;
            if (loginServer().refusal != 0)
                return loginServer().refusal;
        }
        m_user = std::make_unique<VYNUser>(email.section(QLatin1Char('@'), 0, 0), email);
        m_user->setPassword(password);
        return 1;
    }
    int loginState() override
    {
        QMutexLocker locker(&loginServer().lock);
        if (loginServer().refusal != 0)
            return loginServer().attemptsLeft;
        return m_user ? 1 : 0;
    }
    bool logout(const QString &) override
    {
        m_user.reset();
        return true;
    }
    VYNUser *currentUser() override { return m_user.get(); }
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
    std::unique_ptr<VYNUser> m_user;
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

// How the project server answers the open path: the code of a lock request, the
// status of an open registration, and whether uploads are taken. Every lock and
// release request is counted, so tests can check that each lock was released.
struct OpenServer
{
    QMutex lock;
    int lockCode = 1;
    int openStatus = 1;
    bool acceptUploads = true;
    QString lastBackupFolder;
    QByteArray lastBackupFolderText;
    QHash<QString, void *> synchronizerContexts;
    QHash<QString, void *> idManagerModels;
    QHash<QString, int> idManagerModes;
};

OpenServer &openServer()
{
    static OpenServer server;
    return server;
}

// Named project groups per kind, as a test sets them: id, name and member GUIDs.
struct GroupTable
{
    QMutex lock;
    struct Group
    {
        int id;
        QString name;
        QStringList members;
    };
    QMap<QString, QList<Group>> groups;
};

GroupTable &groupTable()
{
    static GroupTable table;
    return table;
}

class TestProjectList : public VYNCWProjectList
{
public:
    using VYNCWProjectList::onlineEditors;

    ~TestProjectList() override { qDeleteAll(m_groupItems); }

    // Per kind the default group (id 0) first, holding the projects of no named
    // group, then the named groups in the order the test made them. Group objects
    // stay the same from call to call.
    ItemMap getGroupItemInfos() override
    {
        ItemMap result;
        QMutexLocker tableLocker(&groupTable().lock);
        QReadLocker locker(&m_lock);
        QSet<QString> kinds(m_projects.keyBegin(), m_projects.keyEnd());
        for (auto it = groupTable().groups.cbegin(); it != groupTable().groups.cend(); ++it)
            kinds.insert(it.key());
        for (const QString &kind : qAsConst(kinds)) {
            const QList<VYNProjectInfo *> projects = m_projects.value(kind);
            const QList<GroupTable::Group> named = groupTable().groups.value(kind);
            QSet<QString> grouped;
            for (const GroupTable::Group &group : named) {
                for (const QString &guid : group.members)
                    grouped.insert(guid);
            }
            QList<VYNProjectItemInfo *> items;
            VYNProjectGroupInfo *fallback = groupItem(kind, 0, QString());
            for (VYNProjectInfo *project : projects) {
                if (!grouped.contains(project->guid()))
                    fallback->addProjectInfoToGroup(project);
            }
            items.append(fallback);
            for (const GroupTable::Group &group : named) {
                VYNProjectGroupInfo *item = groupItem(kind, group.id, group.name);
                for (const QString &guid : group.members) {
                    for (VYNProjectInfo *project : projects) {
                        if (project->guid() == guid)
                            item->addProjectInfoToGroup(project);
                    }
                }
                items.append(item);
            }
            for (VYNProjectItemInfo *item : qAsConst(items)) {
                auto *group = static_cast<VYNProjectGroupInfo *>(item);
                group->setTotalCount(group->getProjectInfoList().size());
                group->setVisibleCount(group->getProjectInfoList().size());
            }
            result.insert(kind, items);
        }
        return result;
    }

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
    int openProject(const QString &, const QString &) override
    {
        countCall("openProject");
        QMutexLocker locker(&openServer().lock);
        return openServer().openStatus;
    }
    int closeProject(const QString &) override
    {
        countCall("closeProject");
        return 1;
    }
    // A true second argument locks, false releases.
    int lockProject(const QString &, int lock) override
    {
        if (!lock) {
            countCall("releaseProject");
            return 1;
        }
        countCall("lockProject");
        QMutexLocker locker(&openServer().lock);
        return openServer().lockCode;
    }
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

private:
    // The kept group object of the kind and id, emptied and renamed for this answer.
    VYNProjectGroupInfo *groupItem(const QString &kind, int id, const QString &name)
    {
        VYNProjectGroupInfo *&group = m_groupItems[qMakePair(kind, id)];
        if (!group)
            group = new VYNProjectGroupInfo(id, name, VYNProjectGroupInfo::Expanded, QDateTime(),
                                            VYNProjectItemInfo::GroupItemType);
        group->setName(name);
        group->clearProjectInfos();
        return group;
    }

    QMap<QPair<QString, int>, VYNProjectGroupInfo *> m_groupItems;
};

class TestPermission : public VYNCWProjectPermission
{
public:
    bool queryProjectPermission(VYNProjectInfo *) override { return true; }
};

// Files on "the server" are the files of one folder, which the tests choose; without
// a folder every transfer fails. A project's archive lies there as "<GUID>.VYN3".
QMutex s_fileFolderLock;
QString s_fileFolder;

QString serverPath(const QString &serverFile)
{
    QMutexLocker locker(&s_fileFolderLock);
    if (s_fileFolder.isEmpty() || serverFile.isEmpty() || serverFile.contains(QLatin1Char('/'))
        || serverFile.contains(QLatin1Char('\\')) || serverFile == QLatin1String(".."))
        return QString();
    return s_fileFolder + QLatin1Char('/') + serverFile;
}

QString projectArchiveOnServer(const QString &guid)
{
    return guid.isEmpty() ? QString() : serverPath(guid + QStringLiteral(".VYN3"));
}

// Reports progress at the start and at the end, as a transport would.
bool copyFile(const QString &from, const QString &to, VYNCWFileServiceProgress *progress = nullptr)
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

// What saving a project answers: 1, or the failure code the test chose (2 to 11).
QMutex s_saveLock;
int s_saveResult = 1;
QMap<QString, QVariant> s_lastSaveInfo;
QByteArray s_lastSaveInfoText;

// Saves as the server back end does: codes 2 to 5 fail before the local save,
// the others after it; the archive is uploaded as "<GUID>.VYN3".
class TestProjectData : public VYNCWProjectData
{
public:
    void initProjectGUID(const QString &guid) override
    {
        countCall("initProjectGUID");
        m_guid = guid;
    }
    void setContext(void *context) override
    {
        countCall("setContext");
        QMutexLocker locker(&openServer().lock);
        openServer().synchronizerContexts.insert(m_guid, context);
    }
    QString projectGUID() override { return m_guid; }
    ErrorCode saveProject(IVYNCWProjectAdditionalInfo *info) override
    {
        countCall("saveProject");
        int result;
        {
            QMutexLocker locker(&s_saveLock);
            result = s_saveResult;
        }
        if (!info || (result >= 2 && result <= 5))
            return info ? result : 10;
        bool proceed = true;
        emit aboutToSaveProject(proceed);
        if (!info->saveProject())
            return 10;
        if (!proceed)
            return 12;
        if (result != 1)
            return result;
        QMap<QString, QVariant> values;
        info->additionalInfo(values);
        {
            QMutexLocker locker(&s_saveLock);
            s_lastSaveInfo = values;
        }
        if (!copyFile(values.value(QStringLiteral("ProjectFile")).toString(), projectArchiveOnServer(m_guid)))
            return 10;
        countCall("projectUploaded");
        return 1;
    }
    ErrorCode syncLogs() override { return 0; }

private:
    QString m_guid;
};

// Check-out bookkeeping. By default the manager answers as the cloud and local
// back ends do: every record is held by this client and every request succeeds.
// With the server mode on, records are free until checked out, and the tests
// say which records other users hold.
struct CheckOutServer
{
    QMutex lock;
    bool on = false;
    bool refuseIds = false;
    QHash<QPair<int, int>, QString> heldByOthers;
};

CheckOutServer &checkOutServer()
{
    static CheckOutServer server;
    return server;
}

class TestIdManager;
QMutex s_managersLock;
QHash<QString, QPointer<TestIdManager>> s_managers;

class TestIdManager : public VYNCWIDManager
{
public:
    using VYNCWIDManager::checkIn;
    using VYNCWIDManager::checkOut;

    ~TestIdManager() override
    {
        QMutexLocker locker(&s_managersLock);
        if (s_managers.value(objectName()) == this)
            s_managers.remove(objectName());
    }

    void setMode(int mode) override
    {
        QMutexLocker locker(&openServer().lock);
        openServer().idManagerModes.insert(objectName(), mode);
    }
    void setProjectGuid(const QString &guid) override
    {
        countCall("setProjectGuid");
        setObjectName(guid);
        QMutexLocker locker(&s_managersLock);
        s_managers.insert(guid, this);
    }
    bool load(IVYNSQLiteModel *model) override
    {
        countCall("idManagerLoad");
        QMutexLocker locker(&openServer().lock);
        openServer().idManagerModels.insert(objectName(), model);
        return true;
    }
    bool reload(IVYNSQLiteModel *) override { return true; }
    bool checkOut(int module, const QList<int> &ids) override
    {
        countCall("checkOutList");
        if (!serverMode())
            return true;
        for (int id : ids) {
            if (!holderOf(module, id).isNull())
                return false;
        }
        for (int id : ids)
            m_held[module].insert(id);
        return true;
    }
    bool checkOut(int module, int id, QString &info) override
    {
        countCall("checkOut");
        if (!serverMode())
            return true;
        const QString holder = holderOf(module, id);
        if (!holder.isNull()) {
            info = holder;
            return false;
        }
        m_held[module].insert(id);
        return true;
    }
    bool checkIn(int module, const QList<int> &ids) override
    {
        countCall("checkInList");
        for (int id : ids)
            m_held[module].remove(id);
        return true;
    }
    bool checkIn(int module, int id) override
    {
        countCall("checkIn");
        m_held[module].remove(id);
        return true;
    }
    bool checkIn(int module) override
    {
        countCall("checkInModule");
        m_held.remove(module);
        return true;
    }
    int queryCheckOutState(int module, int id, QString &info) override
    {
        if (!serverMode())
            return CheckedOutBySelf;
        const QString holder = holderOf(module, id);
        if (!holder.isNull()) {
            info = holder;
            return CheckedOutByOther;
        }
        if (m_held.value(module).contains(id) || m_newItems.value(module).contains(id))
            return CheckedOutBySelf;
        // A record this client made is its own, and joins the module's new records.
        if (m_generated.contains(id)) {
            m_newItems[module].insert(id);
            return CheckedOutBySelf;
        }
        return NotCheckedOut;
    }
    VYNCheckStateType hasCheckOut(int module, int id, bool) override
    {
        QString info;
        return VYNCheckStateType(queryCheckOutState(module, id, info));
    }
    bool checkInAll() override
    {
        m_held.clear();
        return true;
    }
    bool syncCheckOutStates() override { return true; }
    bool isCheckedOut(int module, int id) override { return m_held.value(module).contains(id); }
    bool addCheckedOutIds(int module, const QList<int> &ids) override
    {
        for (int id : ids)
            m_held[module].insert(id);
        return true;
    }
    void refresh() override {}
    // Counts on from the largest id of any table of the model.
    int genID(IVYNSQLiteModel *model) override
    {
        QMutexLocker locker(&m_idLock);
        countCall("genID");
        {
            QMutexLocker serverLocker(&checkOutServer().lock);
            if (checkOutServer().refuseIds)
                return -1;
        }
        if (m_lastId < 0 && model) {
            m_lastId = 0;
            const QStringList names = model->getTableNames();
            for (const QString &name : names) {
                if (name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0)
                    continue;
                if (IVYNTable *table = model->findTable(name))
                    m_lastId = qMax(m_lastId, table->getMaxID());
            }
        }
        if (m_lastId < 0)
            return -1;
        ++m_lastId;
        m_generated.insert(m_lastId);
        return m_lastId;
    }
    void removeNewItem(int module, int id) override { m_newItems[module].remove(id); }

    bool isNewItem(int module, int id) const { return m_newItems.value(module).contains(id); }
    bool isHeld(int module, int id) const { return m_held.value(module).contains(id); }

private:
    static bool serverMode()
    {
        QMutexLocker locker(&checkOutServer().lock);
        return checkOutServer().on;
    }
    // A null text when no other user holds the record.
    static QString holderOf(int module, int id)
    {
        QMutexLocker locker(&checkOutServer().lock);
        return checkOutServer().heldByOthers.value(qMakePair(module, id));
    }

    QMutex m_idLock;
    int m_lastId = -1;
    QSet<int> m_generated;
    QHash<int, QSet<int>> m_held;
    QHash<int, QSet<int>> m_newItems;
};

TestIdManager *managerOf(const char *guid)
{
    QMutexLocker locker(&s_managersLock);
    return s_managers.value(QString::fromUtf8(guid)).data();
}

class TestOcr : public VYNCWOCR
{
public:
    bool startOcr(QList<VYNCWOCRParams> files) override { return !files.isEmpty(); }
    void stopOcr() override {}
};

class TestFileService : public VYNCWFileService
{
public:
    bool download(const QString &, const QString &, const QString &, VYNCWFileServiceProgress *) override { return false; }
    // The current archive of the project with that GUID.
    bool download(const QString &, const QString &localFile, const QString &guid) override
    {
        countCall("downloadProject");
        return copyFile(projectArchiveOnServer(guid), localFile);
    }
    bool download(const QString &serverFile, const QString &localFile, VYNCWFileServiceProgress *progress) override
    {
        countCall("download");
        return copyFile(serverPath(serverFile), localFile, progress);
    }
    bool downloadReportFile(const QString &serverFile, const QString &localFile,
                            VYNCWFileServiceProgress *progress) override
    {
        countCall("downloadReportFile");
        return copyFile(serverPath(serverFile), localFile, progress);
    }
    bool upload(const QString &, const QString &, const QString &, QJsonObject &, const bool,
                VYNCWFileServiceProgress *) override
    {
        return false;
    }
    // Without a folder the file becomes the project's archive; a backup into a
    // folder is only noted.
    bool upload(const QString &localFile, const QString &, const QString &guid, const QMap<QString, QVariant> &, int,
                const QString &folder) override
    {
        {
            QMutexLocker locker(&openServer().lock);
            if (!openServer().acceptUploads)
                return false;
            if (!folder.isEmpty()) {
                openServer().lastBackupFolder = folder;
                countCall("backupUploaded");
                return QFileInfo(localFile).isFile();
            }
        }
        countCall("projectArchiveUploaded");
        return copyFile(localFile, projectArchiveOnServer(guid));
    }
    bool upload(const QString &localFile, const QString &serverFile, VYNCWFileServiceProgress *progress) override
    {
        countCall("upload");
        return copyFile(localFile, serverPath(serverFile), progress);
    }
    bool hasUpload(const QString &, const QString &serverFile, int) override
    {
        countCall("hasUpload");
        const QString path = serverPath(serverFile);
        return !path.isEmpty() && QFileInfo(path).isFile();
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

// The result of the next project saves: 1, or a failure code from 2 to 11.
TEST_BACKEND_EXPORT void testBackEndSetSaveResult(int result)
{
    QMutexLocker locker(&s_saveLock);
    s_saveResult = result;
}

// A value the last successful save was given ("Amount", "ProjectFile", ...), as UTF-8.
TEST_BACKEND_EXPORT const char *testBackEndLastSaveInfo(const char *key)
{
    QMutexLocker locker(&s_saveLock);
    s_lastSaveInfoText = s_lastSaveInfo.value(QString::fromUtf8(key)).toString().toUtf8();
    return s_lastSaveInfoText.constData();
}

// Check-out as a server does it; off answers as the cloud and local back ends.
TEST_BACKEND_EXPORT void testBackEndSetCheckOutServer(bool on)
{
    QMutexLocker locker(&checkOutServer().lock);
    checkOutServer().on = on;
    if (!on)
        checkOutServer().heldByOthers.clear();
}

// Another user holds the record; an empty holder frees it again.
TEST_BACKEND_EXPORT void testBackEndHoldByOther(int module, int id, const char *holder)
{
    QMutexLocker locker(&checkOutServer().lock);
    const QPair<int, int> key(module, id);
    if (!holder || !*holder)
        checkOutServer().heldByOthers.remove(key);
    else
        checkOutServer().heldByOthers.insert(key, QString::fromUtf8(holder));
}

// While on, no record id can be had.
TEST_BACKEND_EXPORT void testBackEndRefuseIds(bool refuse)
{
    QMutexLocker locker(&checkOutServer().lock);
    checkOutServer().refuseIds = refuse;
}

// Whether the id manager of the project lists the record among this client's new or held records.
TEST_BACKEND_EXPORT bool testBackEndIsNewItem(const char *guid, int module, int id)
{
    TestIdManager *manager = managerOf(guid);
    return manager && manager->isNewItem(module, id);
}

TEST_BACKEND_EXPORT bool testBackEndIsHeld(const char *guid, int module, int id)
{
    TestIdManager *manager = managerOf(guid);
    return manager && manager->isHeld(module, id);
}

// The code the next lock requests answer: 1 locks, 300 and 302 refuse.
TEST_BACKEND_EXPORT void testBackEndSetLockCode(int code)
{
    QMutexLocker locker(&openServer().lock);
    openServer().lockCode = code;
}

// The status the next open registrations answer: 1 accepts.
TEST_BACKEND_EXPORT void testBackEndSetOpenStatus(int status)
{
    QMutexLocker locker(&openServer().lock);
    openServer().openStatus = status;
}

TEST_BACKEND_EXPORT void testBackEndSetAcceptUploads(bool accept)
{
    QMutexLocker locker(&openServer().lock);
    openServer().acceptUploads = accept;
}

// The server folder of the last backup upload, as UTF-8.
TEST_BACKEND_EXPORT const char *testBackEndLastBackupFolder()
{
    QMutexLocker locker(&openServer().lock);
    openServer().lastBackupFolderText = openServer().lastBackupFolder.toUtf8();
    return openServer().lastBackupFolderText.constData();
}

// What the project's data synchroniser and id manager were last given.
TEST_BACKEND_EXPORT void *testBackEndSynchronizerContext(const char *guid)
{
    QMutexLocker locker(&openServer().lock);
    return openServer().synchronizerContexts.value(QString::fromUtf8(guid));
}

TEST_BACKEND_EXPORT void *testBackEndIdManagerModel(const char *guid)
{
    QMutexLocker locker(&openServer().lock);
    return openServer().idManagerModels.value(QString::fromUtf8(guid));
}

TEST_BACKEND_EXPORT int testBackEndIdManagerMode(const char *guid)
{
    QMutexLocker locker(&openServer().lock);
    return openServer().idManagerModes.value(QString::fromUtf8(guid), -1);
}

// Every login with a user name and a password answers the code (0: logged in);
// loginState then reports the attempts left.
TEST_BACKEND_EXPORT void testBackEndSetLoginRefusal(int code, int attemptsLeft)
{
    QMutexLocker locker(&loginServer().lock);
    loginServer().refusal = code;
    loginServer().attemptsLeft = attemptsLeft;
}

// A machine the server search questions reach by name. With any machine set, names
// not set answer nothing ("uninstalled", no port).
TEST_BACKEND_EXPORT void testBackEndSetLoginHost(const char *name, const char *state, const char *ip, const char *port)
{
    QMutexLocker locker(&loginServer().lock);
    loginServer().hosts.insert(QString::fromUtf8(name),
                               {QString::fromUtf8(state), QString::fromUtf8(ip), QString::fromUtf8(port)});
}

// The logins that reached the server with a user name and a password.
TEST_BACKEND_EXPORT int testBackEndLoginCount()
{
    QMutexLocker locker(&loginServer().lock);
    return loginServer().logins;
}

// Adds a named group to the kind's list; later groups come after earlier ones.
TEST_BACKEND_EXPORT void testBackEndAddProjectGroup(const char *kind, int id, const char *name)
{
    QMutexLocker locker(&groupTable().lock);
    groupTable().groups[QString::fromUtf8(kind)].append({id, QString::fromUtf8(name), {}});
}

TEST_BACKEND_EXPORT void testBackEndPutInProjectGroup(const char *kind, int id, const char *guid)
{
    QMutexLocker locker(&groupTable().lock);
    for (GroupTable::Group &group : groupTable().groups[QString::fromUtf8(kind)]) {
        if (group.id == id)
            group.members.append(QString::fromUtf8(guid));
    }
}

TEST_BACKEND_EXPORT void testBackEndClearProjectGroups()
{
    QMutexLocker locker(&groupTable().lock);
    groupTable().groups.clear();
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

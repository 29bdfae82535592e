#pragma once

#include "vyncollaboration_global.h"

#include "IVYNSingleton.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QLibrary;
class VYNCWCommon;
class VYNCWFileService;
class VYNCWIDManager;
class VYNCWLogin;
class VYNCWMessage;
class VYNCWOCR;
class VYNCWProjectData;
class VYNCWProjectList;
class VYNCWProjectPermission;
class VYNCWUser;
class VYNGlobalLockMgr;
class VYNInitLoginThread;
class VYNReportTemplateMgr;

// The one door to the collaboration services. It loads the chosen back end
// from the program folder on first need and makes each service through the
// back end's plain-name factory; it owns every service it made.
class VYNCOLLABORATION_EXPORT VYNCollaborator : public QObject, public IVYNSingleton<VYNCollaborator>
{
    Q_OBJECT
    friend class IVYNSingleton<VYNCollaborator>;

public:
    enum CollaborationServer : int { NetServer = 0, CloudServer = 1, LocalServer = 2 };
    // "base/type" of CollaborationType.ini beside this library; 0 when absent.
    using CollaborationType = int;

    static CollaborationType getCollaborationType();
    // The file of a back end inside the program folder. An installation (or a
    // test) may name another build; only a bare file name is accepted.
    static bool setBackEndFileName(CollaborationServer server, const QString &fileName);
    static QString backEndFileName(CollaborationServer server);

    // Refused once a back end is loaded.
    bool setCollaborationServer(CollaborationServer server);
    CollaborationServer getCollaborationServer() const;

    // Starts the login thread, once per collaborator.
    void initLoginManager();
    bool unInitLoginManager();
    // Polls every 50 ms, at least once, for the login thread's result.
    bool checkLoginManagerInited(int ms);
    // Waits while the login thread runs; null when no login service was made
    // or the login thread was never started.
    VYNCWLogin *loginManager();
    VYNCWUser *userManager();
    VYNReportTemplateMgr *reportTemplateMgr();
    VYNGlobalLockMgr *globalLockMgr();
    VYNCWProjectList *projectListManager();
    VYNCWProjectPermission *projectPermissionManager();
    VYNCWProjectData *projectDataSynchronizer(const QString &projectGuid);
    VYNCWIDManager *idManager(const QString &projectGuid);
    VYNCWOCR *ocrer();
    VYNCWFileService *fileService();
    VYNCWMessage *messager();
    VYNCWCommon *common();

    // Releases one project's services; with false also the global ones.
    void reset(bool keepGlobal, const QString &projectGuid);
    void resetAll(bool keepGlobal);

protected slots:
    void onInitFinish(VYNCWLogin *pLogin);

private:
    VYNCollaborator();
    ~VYNCollaborator() override;

    bool loadDll();
    bool loadDynamicDll();
    void releaseNetwork();
    void releaseGlobalServices();
    template <typename Service>
    Service *lazyService(std::unique_ptr<Service> &member, const char *factory);
    QFunctionPointer resolve(const char *symbol);

    QLibrary *m_library = nullptr;
    CollaborationServer m_server = NetServer;
    std::atomic<VYNCWLogin *> m_login{nullptr};
    std::unique_ptr<VYNCWUser> m_user;
    std::unique_ptr<VYNReportTemplateMgr> m_reportTemplateMgr;
    std::unique_ptr<VYNGlobalLockMgr> m_globalLockMgr;
    std::unique_ptr<VYNCWProjectList> m_projectList;
    std::unique_ptr<VYNCWProjectPermission> m_permission;
    QHash<QString, VYNCWProjectData *> m_projectData;
    QHash<QString, VYNCWIDManager *> m_idManagers;
    std::unique_ptr<VYNCWOCR> m_ocr;
    std::unique_ptr<VYNCWFileService> m_fileService;
    std::unique_ptr<VYNCWMessage> m_message;
    std::unique_ptr<VYNCWCommon> m_common;
    // 0 not started, 1 login thread running, 2 result delivered.
    std::atomic<int> m_loginState{0};
    QPointer<VYNInitLoginThread> m_loginThread;
};

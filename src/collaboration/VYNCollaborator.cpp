#include "VYNCollaborator.h"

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
#include "VYNGlobalLockMgr.h"
#include "VYNInitLoginThread.h"
#include "VYNLog.h"
#include "VYNReportTemplateMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QSettings>
#include <QThread>

#include <dlfcn.h>

namespace {

QMutex s_fileNamesLock;

QString &fileNameSlot(VYNCollaborator::CollaborationServer server)
{
    static QString names[] = {
        QStringLiteral("libVYNNetCollaboration.so"),
        QStringLiteral("libVYNCloudCollaboration.so"),
        QStringLiteral("libVYNLocalCollaboration.so"),
    };
    return names[server];
}

bool isKnownServer(int server)
{
    return server >= VYNCollaborator::NetServer && server <= VYNCollaborator::LocalServer;
}

// The folder of this library, found from the address of one of its functions.
QString ownFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ownFolder), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().absolutePath();
}

} // namespace

VYNCollaborator::VYNCollaborator()
    : m_loginThread(new VYNInitLoginThread(this))
{
    qRegisterMetaType<VYNCWLogin *>("VYNCWLogin*");
    connect(m_loginThread.data(), &VYNInitLoginThread::initFinish, this, &VYNCollaborator::onInitFinish);
    connect(m_loginThread.data(), &QThread::finished, m_loginThread.data(), &QObject::deleteLater);
}

VYNCollaborator::~VYNCollaborator()
{
    if (m_loginThread)
        m_loginThread->wait();
    releaseGlobalServices();
    qDeleteAll(m_idManagers);
    m_idManagers.clear();
    qDeleteAll(m_projectData);
    m_projectData.clear();
    m_ocr.reset();
    m_message.reset();
    // The library stays loaded: objects of the back end may outlive us.
}

VYNCollaborator::CollaborationType VYNCollaborator::getCollaborationType()
{
    const QString folder = ownFolder();
    if (folder.isEmpty())
        return 0;
    const QString path = folder + QStringLiteral("/CollaborationType.ini");
    if (!QFile::exists(path))
        return 0;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("base/type")).toInt();
}

bool VYNCollaborator::setBackEndFileName(CollaborationServer server, const QString &fileName)
{
    if (!isKnownServer(server) || fileName.isEmpty() || fileName == QLatin1String(".")
        || fileName == QLatin1String("..") || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')) || fileName.contains(QChar(0))) {
        VYN_LOG_ERROR(QStringLiteral("Back-end file name refused: %1").arg(fileName));
        return false;
    }
    QMutexLocker locker(&s_fileNamesLock);
    fileNameSlot(server) = fileName;
    return true;
}

QString VYNCollaborator::backEndFileName(CollaborationServer server)
{
    if (!isKnownServer(server))
        return QString();
    QMutexLocker locker(&s_fileNamesLock);
    return fileNameSlot(server);
}

bool VYNCollaborator::setCollaborationServer(CollaborationServer server)
{
    if (m_library)
        return false;
    m_server = server;
    return true;
}

VYNCollaborator::CollaborationServer VYNCollaborator::getCollaborationServer() const
{
    return m_server;
}

void VYNCollaborator::initLoginManager()
{
    if (m_loginState.load() != 0 || !m_loginThread)
        return;
    VYNInitLoginThread::InitLoginManager function = nullptr;
    if (loadDll())
        function = reinterpret_cast<VYNInitLoginThread::InitLoginManager>(resolve("initLoginManager"));
    m_loginThread->setInitFunction(function, thread());
    m_loginState.store(1);
    m_loginThread->start(QThread::InheritPriority);
}

bool VYNCollaborator::unInitLoginManager()
{
    return false;
}

bool VYNCollaborator::checkLoginManagerInited(int ms)
{
    const int polls = qMax(1, ms / 50);
    const bool ownThread = QThread::currentThread() == thread();
    for (int i = 0; i < polls; ++i) {
        // In our own thread the result arrives as a queued call that only we can deliver.
        if (ownThread)
            QCoreApplication::processEvents();
        if (m_loginState.load() == 2)
            return true;
        QThread::msleep(50);
    }
    return false;
}

VYNCWLogin *VYNCollaborator::loginManager()
{
    while (!m_login.load() && m_loginState.load() == 1) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!m_login.load() && m_loginState.load() == 1)
            QThread::msleep(5);
    }
    return m_login.load();
}

VYNCWUser *VYNCollaborator::userManager()
{
    return lazyService(m_user, "initUserManager");
}

VYNReportTemplateMgr *VYNCollaborator::reportTemplateMgr()
{
    return lazyService(m_reportTemplateMgr, "initReportTemplateMgr");
}

VYNGlobalLockMgr *VYNCollaborator::globalLockMgr()
{
    return lazyService(m_globalLockMgr, "initGlobalLockMgr");
}

VYNCWProjectList *VYNCollaborator::projectListManager()
{
    return lazyService(m_projectList, "initProjectGroupListManager");
}

VYNCWProjectPermission *VYNCollaborator::projectPermissionManager()
{
    return lazyService(m_permission, "initProjectPermissionManager");
}

VYNCWProjectData *VYNCollaborator::projectDataSynchronizer(const QString &projectGuid)
{
    if (!m_projectData.contains(projectGuid) && loadDll()) {
        using Factory = void (*)(VYNCWProjectData **);
        if (auto factory = reinterpret_cast<Factory>(resolve("initProjectDataSynchronizer"))) {
            VYNCWProjectData *synchronizer = nullptr;
            factory(&synchronizer);
            if (synchronizer) {
                synchronizer->initProjectGUID(projectGuid);
                m_projectData.insert(projectGuid, synchronizer);
            }
        }
    }
    return m_projectData.value(projectGuid, nullptr);
}

VYNCWIDManager *VYNCollaborator::idManager(const QString &projectGuid)
{
    if (!m_idManagers.contains(projectGuid) && loadDll()) {
        using Factory = void (*)(VYNCWIDManager **);
        if (auto factory = reinterpret_cast<Factory>(resolve("initIdManager"))) {
            VYNCWIDManager *manager = nullptr;
            factory(&manager);
            if (manager) {
                manager->setProjectGuid(projectGuid);
                m_idManagers.insert(projectGuid, manager);
            }
        }
    }
    return m_idManagers.value(projectGuid, nullptr);
}

VYNCWOCR *VYNCollaborator::ocrer()
{
    return lazyService(m_ocr, "initOcr");
}

VYNCWFileService *VYNCollaborator::fileService()
{
    return lazyService(m_fileService, "initFileService");
}

VYNCWMessage *VYNCollaborator::messager()
{
    return lazyService(m_message, "initMessage");
}

VYNCWCommon *VYNCollaborator::common()
{
    return lazyService(m_common, "initCommon");
}

void VYNCollaborator::reset(bool keepGlobal, const QString &projectGuid)
{
    if (!keepGlobal)
        releaseGlobalServices();
    if (VYNCWIDManager *manager = m_idManagers.take(projectGuid))
        manager->deleteLater();
    if (VYNCWProjectData *synchronizer = m_projectData.take(projectGuid))
        synchronizer->deleteLater();
    if (!keepGlobal)
        releaseNetwork();
}

void VYNCollaborator::resetAll(bool keepGlobal)
{
    if (!keepGlobal)
        releaseGlobalServices();
    for (VYNCWIDManager *manager : qAsConst(m_idManagers))
        manager->deleteLater();
    m_idManagers.clear();
    for (VYNCWProjectData *synchronizer : qAsConst(m_projectData))
        synchronizer->deleteLater();
    m_projectData.clear();
    if (!keepGlobal)
        releaseNetwork();
}

void VYNCollaborator::onInitFinish(VYNCWLogin *pLogin)
{
    m_login.store(pLogin);
    m_loginState.store(2);
}

bool VYNCollaborator::loadDll()
{
    return loadDynamicDll();
}

bool VYNCollaborator::loadDynamicDll()
{
    if (m_library)
        return true;
    const QString fileName = backEndFileName(m_server);
    if (fileName.isEmpty() || !QCoreApplication::instance())
        return false;
    // Only the program folder, never the search path or the working folder. The
    // back end finds its own dependencies through its run path, so collaboration
    // type 1 needs no library search folder here.
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(fileName);
    // QLibrary would go on to try other prefixes and suffixes of a missing file
    // and report the last of them.
    if (!QFileInfo(path).isFile()) {
        VYN_LOG_WARN(QStringLiteral("Collaboration back end not found: %1").arg(path));
        return false;
    }
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        VYN_LOG_WARN(QStringLiteral("Collaboration back end not loaded: %1").arg(library->errorString()));
        return false;
    }
    library->setParent(this);
    m_library = library.release();
    return true;
}

void VYNCollaborator::releaseNetwork()
{
    if (!loadDll())
        return;
    using Release = void (*)();
    if (auto release = reinterpret_cast<Release>(resolve("releaseNetwork")))
        release();
}

void VYNCollaborator::releaseGlobalServices()
{
    delete m_login.exchange(nullptr);
    m_user.reset();
    m_reportTemplateMgr.reset();
    m_globalLockMgr.reset();
    m_projectList.reset();
    m_permission.reset();
    m_fileService.reset();
    m_common.reset();
}

template <typename Service>
Service *VYNCollaborator::lazyService(std::unique_ptr<Service> &member, const char *factory)
{
    if (!member && loadDll()) {
        using Factory = void (*)(Service **);
        if (auto make = reinterpret_cast<Factory>(resolve(factory))) {
            Service *made = nullptr;
            make(&made);
            member.reset(made);
        }
    }
    return member.get();
}

QFunctionPointer VYNCollaborator::resolve(const char *symbol)
{
    return m_library ? m_library->resolve(symbol) : nullptr;
}

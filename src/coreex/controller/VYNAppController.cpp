#include "VYNAppController.h"

#include "IVYNProject.h"
#include "VYNAppInfo.h"
#include "VYNCWFileService.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWProjectData.h"
#include "VYNCheckInOutDelegate.h"
#include "VYNCollaborator.h"
#include "VYNException.h"
#include "VYNInnerRLProjectConsts.h"
#include "VYNInnerRLProjectMgr.h"
#include "VYNLaunchFrame.h"
#include "VYNLog.h"
#include "VYNMessageBox.h"
#include "VYNProject.h"
#include "VYNProjectFileMgr.h"
#include "VYNProjectInfo.h"
#include "VYNProjectStatusFacade.h"
#include "VYNSpellChecker.h"
#include "VYNUpgradeHelper.h"
#include "VYNUser.h"
#include "vynfileutils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSplashScreen>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>

#include <memory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

VYNCWProjectList *projectList()
{
    return VYNCollaborator::getInstance()->projectListManager();
}

QString appInfo(VYNAppInfoType key)
{
    return VYNAppInfo::getInstance()->appInfoData(key);
}

bool isProjectKind(IVYNProject *project, projectinfo::VYNProjectKind kind)
{
    return project && project->projectKind() == kind;
}

bool isResourceOrBQLibrary(IVYNProject *project)
{
    return isProjectKind(project, projectinfo::pkResourceLibrary) || isProjectKind(project, projectinfo::pkBQLibrary);
}

QString masterGuidOf(IVYNProject *project)
{
    IVYNProject *master = project->masterProject();
    return (master ? master : project)->projectGUID();
}

// Whether the file lies below the folder, both taken with links and ".." resolved.
bool isInsideFolder(const QString &file, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(file).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

QString upgradeText(const char *text)
{
    return QCoreApplication::translate("VYNUpgrade", text);
}

enum UpgradeKind { LibraryKind, InnerRLKind, OtherKind };

void reportUpgradeResult(UpgradeKind kind, VYNUpgradeHelper::VYNUpgradeResult result)
{
    static const char *const logs[3][3] = {
        {"upgrade library project failed.", "upgread library project lower version",
         "not allowed upgrade library project"},
        {"upgrade inner resource library project failed.", "upgrade inner resource library project lower version",
         "not allowed upgrade inner resource library project"},
        {"upgrade project failed.", "upgread project lower version", "not allowed upgrade project"}};
    static const char *const messages[3][3] = {
        {"该library升级失败，请及时联系技术人员修复。", "服务器库版本高于软件版本，请升级软件后重试。",
         "当前工程不兼容此版本，请更换低版本软件后重试。"},
        {"该library升级失败，请及时联系技术人员修复。", "服务器库版本高于软件版本，请升级软件后重试。",
         "当前工程不兼容此版本，请更换低版本软件后重试。"},
        {"工程升级失败，请联系技术人员修复。", "当前工程版本高于软件版本，请升级软件后重试。",
         "当前工程不兼容此版本，请更换低版本软件后重试。"}};
    int column;
    switch (result) {
    case VYNUpgradeHelper::UpgradeFailed:
        column = 0;
        break;
    case VYNUpgradeHelper::UpgradeDBNewer:
        column = 1;
        break;
    case VYNUpgradeHelper::UpgradeNotAllowed:
        column = 2;
        break;
    default:
        return;
    }
    VYN_LOG_INFO(QString::fromLatin1(logs[kind][column]));
    VYNMessageBox::information(upgradeText(messages[kind][column]), VYNMessageBox::InfoIcon, QString(), nullptr);
}

} // namespace

VYNAppController::VYNAppController() = default;

// The current and the library projects are closed through the shell, never here.
VYNAppController::~VYNAppController()
{
    delete m_innerRLProjectMgr;
    m_innerRLProjectMgr = nullptr;
    m_rlProjects.clear();
    m_tenderDates.clear();
    m_currentModule.clear();
}

bool VYNAppController::login(const PXNProductType &productType, bool showSplash, const QString &versionText)
{
    std::unique_ptr<VYNLaunchFrame> launch(new VYNLaunchFrame(productType, versionText, nullptr));
    std::unique_ptr<QSplashScreen> splash;
    if (showSplash) {
        const QPixmap picture(QStringLiteral(":/image/image/login/SplashScreen.png"));
        // Without its picture a splash screen would be an empty window: go straight on.
        if (!picture.isNull()) {
            splash.reset(new QSplashScreen(picture));
            splash->show();
            QElapsedTimer shown;
            shown.start();
            while (shown.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            splash->finish(launch.get());
        }
    }
    const bool accepted = launch->exec() == QDialog::Accepted;
    if (accepted)
        VYNCollaborator::getInstance()->projectListManager();
    return accepted;
}

bool VYNAppController::logout()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    if (!user)
        return false;
    return login->logout(user->email());
}

bool VYNAppController::showProjectListForm(const PXNProductType &, VYNCWProjectList::TProjectsType &,
                                           QString &fileName, QString &password, QString &guid, IVYNProject *)
{
    VYN_LOG_INFO(QStringLiteral("showProjectListForm"));
    // The project list window needs the start-page panels, which are not part of this program yet.
    VYN_LOG_ERROR(QStringLiteral("VYNAppController::showProjectListForm: the project list window is not built yet"));
    fileName.clear();
    password.clear();
    guid.clear();
    return false;
}

void VYNAppController::closeProjectListForm()
{
    if (m_currProject) {
        if (m_currProject->isNeedSave())
            saveCurrentProject(true);
        closeProject(m_currProject);
    }
}

IVYNProject *VYNAppController::getCurrProject() const
{
    return m_currProject;
}

bool VYNAppController::bUpdatedProject() const
{
    return m_updatedProject;
}

QString VYNAppController::downloadCachePath(const QString &namePart, const QString &guid) const
{
    const QString cache = appInfo(aitDownloadCachePath);
    // The GUID comes from the server and names one file of the cache folder.
    if (cache.isEmpty() || !isPlainFileName(guid))
        return QString();
    const QString file = QDir::cleanPath(slash(cache) + VYNProject::compositeFilePath(namePart, guid, projectinfo::pkProject));
    if (!file.startsWith(QDir::cleanPath(cache) + QLatin1Char('/')) || checkDirectory(QFileInfo(file).absolutePath()).isEmpty())
        return QString();
    return file;
}

QString VYNAppController::workFolderName(const QString &projectName, const QString &guid) const
{
    const QString root = appInfo(aitProjectsPath);
    const QString name = generateIncompleteName(projectName, guid, root, 50) + guid;
    if (root.isEmpty() || !isPlainFileName(guid) || !isPlainFileName(name))
        return QString();
    return slash(root) + name;
}

IVYNProject *VYNAppController::createProject(const QString &archivePath, IVYNProgressBarOpt *progress,
                                             const QString &workFolder, bool attachmentFlag, bool secondFlag)
{
    if (!QFileInfo(archivePath).isFile()) {
        VYN_LOG_INFO(QStringLiteral("createProject: %1 is not exist.").arg(archivePath));
        return nullptr;
    }
    try {
        return new VYNProject(archivePath, progress, workFolder, attachmentFlag, secondFlag, true);
    } catch (const VYNException &error) {
        VYN_LOG_ERROR(QStringLiteral("createProject: %1 cannot be opened: %2")
                          .arg(archivePath, QString::fromLocal8Bit(error.what())));
        return nullptr;
    }
}

IVYNProject *VYNAppController::openProject(const QString &projectName, const QString &guid, bool checkPassword,
                                           const QString &password, IVYNProgressBarOpt *progress,
                                           const QString &limitCode, int *resultCode, bool keepCurrent)
{
    VYN_LOG_INFO(QStringLiteral("VYNAppController::openProject. projectName=%1, guid=%2").arg(projectName, guid));
    QString archivePath;
    const int upgraded = upgradeProject(projectName, guid, archivePath, true);
    if (upgraded != 1) {
        VYN_LOG_WARN(QStringLiteral("upgrade project failed. ErrorCode=%1").arg(upgraded));
        if (resultCode)
            *resultCode = upgraded;
        return nullptr;
    }
    VYNCWProjectList *list = projectList();
    const int status = list ? list->openProject(guid, limitCode) : 0;
    if (resultCode)
        *resultCode = status;
    if (status != 1) {
        VYN_LOG_WARN(QStringLiteral("Set project open status failed"));
        return nullptr;
    }
    IVYNProject *project = openTempProject(archivePath, projectName, guid, checkPassword, password, progress,
                                           limitCode, resultCode);
    if (!project) {
        VYN_LOG_WARN(QStringLiteral("openTempProject failed, project is null."));
        list->closeProject(guid);
    } else if (VYNCWProjectData *synchronizer =
                   VYNCollaborator::getInstance()->projectDataSynchronizer(masterGuidOf(project))) {
        synchronizer->setContext(project->DatabaseModel());
    }
    if (!keepCurrent)
        m_currProject = project;
    if (project && m_updatedProject && !isResourceOrBQLibrary(project) && !isLibraryProject(project))
        project->saveAndUpload();
    if (project)
        VYNSpellChecker::getInstance()->reLoadIgnoreWordsFromUserInfo(project->projectGUID());
    VYNProjectStatusFacade::getInstance()->notify(m_currProject);
    if (project)
        VYN_LOG_INFO(QStringLiteral("VYNAppController::openProject successed."));
    return project;
}

IVYNProject *VYNAppController::openTempProject(const QString &archivePath, const QString &projectName,
                                               const QString &guid, bool checkPassword, const QString &password,
                                               IVYNProgressBarOpt *progress, const QString &, int *)
{
    VYN_LOG_INFO(QStringLiteral("VYNAppController::openTempProject. projectFile=%1, guid=%2").arg(archivePath, guid));
    if (guid.isEmpty())
        return nullptr;
    if (m_libraryProject) {
        if (IVYNProject *held = m_libraryProject->getOrCreateVirtualProject(guid))
            return held;
    }
    QString file = archivePath;
    if (!QFileInfo(file).isFile()) {
        file = downloadCachePath(archivePath, guid);
        if (!downloadProject(projectName, guid, file))
            return nullptr;
    }
    IVYNProject *project = innertOpenProject(file, projectName, guid, checkPassword, password, progress);
    // Only our own downloads are removed; a caller's archive elsewhere is never touched.
    if (isInsideFolder(file, appInfo(aitDownloadCachePath)))
        QFile::remove(file);
    return project;
}

IVYNProject *VYNAppController::innertOpenProject(const QString &archivePath, const QString &projectName, QString guid,
                                                 bool checkPassword, const QString &password,
                                                 IVYNProgressBarOpt *progress)
{
    VYN_LOG_INFO(QStringLiteral("innertOpenProject. projectFile=%1").arg(archivePath));
    const QString workFolder = workFolderName(projectName, guid);
    if (workFolder.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("innertOpenProject: no work folder for guid=%1").arg(guid));
        return nullptr;
    }
    IVYNProject *project = createProject(archivePath, progress, workFolder, false, false);
    if (!project)
        return nullptr;
    if (checkPassword && project->password().compare(password, Qt::CaseInsensitive) != 0) {
        delete project;
        VYN_LOG_INFO(QStringLiteral("Incorrect password, innertOpenProject failed."));
        return nullptr;
    }
    if (VYNCWIDManager *ids = VYNCollaborator::getInstance()->idManager(masterGuidOf(project))) {
        ids->setMode(project->projectType());
        ids->load(project->DatabaseModel());
    }
    return project;
}

IVYNProject *VYNAppController::openDBProject(const QString &databasePath)
{
    return new VYNProject(databasePath, true);
}

IVYNProject *VYNAppController::openDBProject(const QString &databasePath, bool createDelegates,
                                             bool setUpCalculators, bool inMemory)
{
    return new VYNProject(databasePath, createDelegates, setUpCalculators, inMemory);
}

bool VYNAppController::downloadProject(const QString &projectName, const QString &guid, const QString &localFile)
{
    if (localFile.isEmpty())
        return false;
    if (QFileInfo::exists(localFile))
        QFile::remove(localFile);
    VYNCWFileService *files = VYNCollaborator::getInstance()->fileService();
    return files && files->download(projectName, localFile, guid);
}

bool VYNAppController::saveProject(IVYNProject *project, bool save)
{
    VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject: save=%1").arg(save ? 1 : 0));
    bool result = true;
    if (project && project->isNeedSave()) {
        if (save) {
            result = project->saveAndUpload();
            VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject.saveAndUpload: result=%1").arg(result ? 1 : 0));
            VYNCWProjectList *list = projectList();
            if (result && isResourceOrBQLibrary(project) && list) {
                if (VYNProjectInfo *info = list->getProjectInfoByGUID(project->projectGUID())) {
                    VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject.UpdateProjectInfo"));
                    info->setModifiedTime(QDateTime::currentDateTime());
                    list->updateProject(info);
                }
            }
        }
        VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject.autoOperateCheckin"));
        project->autoOperateCheckin(ostAll, false);
        if (VYNCheckInOutDelegate *checkInOut = project->checkInOutDelegate()) {
            checkInOut->checkIn(ProjectSettingModule, 2);
            QString holder;
            if (checkInOut->queryCheckOutState(ProjectSettingModule, 1, holder) == CheckedOutBySelf)
                checkInOut->checkIn(ProjectSettingModule, 1);
        }
        if (result && (isResourceOrBQLibrary(project) || isLibraryProject(project))) {
            VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject.clearCacheData"));
            project->clearCacheData();
        }
    }
    VYN_LOG_INFO(QStringLiteral("VYNAppController.SaveProject: Result=%1").arg(result ? 1 : 0));
    return result;
}

bool VYNAppController::saveCurrentProject(bool save)
{
    if (!m_currProject)
        return true;
    VYN_LOG_INFO(QStringLiteral("save current project."));
    const bool result = saveProject(m_currProject, save);
    if (!result || isLibraryProject(m_currProject))
        return result;
    VYN_LOG_INFO(QStringLiteral("save library project."));
    return saveProject(m_libraryProject, save);
}

void VYNAppController::saveLibraryProject()
{
    saveProject(m_libraryProject, true);
}

bool VYNAppController::closeProject(IVYNProject *project)
{
    VYN_LOG_INFO(QStringLiteral("VYNAppController.closeProject"));
    if (!project)
        return false;
    const QString guid = project->projectGUID();
    if (m_currProject && m_currProject->projectGUID() == guid) {
        VYN_LOG_INFO(QStringLiteral("Is current project."));
        m_currProject = nullptr;
    } else {
        VYN_LOG_INFO(QStringLiteral("Is not current project."));
    }
    bool result = true;
    const bool innerRL = VYNInnerRLProjectConsts::isInnerRLProject(guid);
    if (innerRL) {
        VYN_LOG_INFO(QStringLiteral("Close inner resource project without collaborator"));
    } else {
        project->autoOperateCheckin(ostAll, false);
        if (VYNCheckInOutDelegate *checkInOut = project->checkInOutDelegate())
            checkInOut->checkIn(ProjectSettingModule, 2);
        VYNCWProjectList *list = projectList();
        result = list && list->closeProject(guid) == 1;
        VYN_LOG_INFO(QStringLiteral("Close project on server: Result=%1").arg(result ? 1 : 0));
    }
    if (project->isVirtualProject() || innerRL)
        project->clearCacheData();
    else
        delete project;
    return result;
}

void VYNAppController::closeLibraryProject()
{
    closeProject(m_libraryProject);
    m_libraryProject = nullptr;
    if (m_innerRLProjectMgr)
        m_innerRLProjectMgr->closeAllInnerRLProject();
}

bool VYNAppController::checkinAllBillElemt()
{
    if (!m_currProject || isLibraryProject(m_currProject))
        return false;
    VYN_LOG_INFO(QStringLiteral("checkIn current project bill and element when close project."));
    VYNCheckInOutDelegate *checkInOut = m_currProject->checkInOutDelegate();
    return checkInOut && checkInOut->checkIn(BQModule);
}

bool VYNAppController::checkinSORSubcAndItems()
{
    if (!m_currProject)
        return false;
    VYN_LOG_INFO(QStringLiteral("checkIn current project SOR subcategory and unit rate items when close project."));
    VYNCheckInOutDelegate *checkInOut = m_currProject->checkInOutDelegate();
    return checkInOut && checkInOut->checkIn(SORModule);
}

int VYNAppController::upgradeProject(const QString &projectName, const QString &guid, QString &archivePath,
                                     bool showMessages)
{
    m_updatedProject = false;
    int result = UpgradeError;
    if (m_libraryProject && m_libraryProject->getOrCreateVirtualProject(guid))
        return 1;
    VYNCWProjectList *list = projectList();
    if (!list) {
        VYN_LOG_ERROR(QStringLiteral("upgradeProject: the back end has no project list service"));
        return result;
    }
    VYN_LOG_INFO(QStringLiteral("lock project"));
    const int lock = list->lockProject(guid, true);
    if (lock == 1) {
        VYN_LOG_INFO(QStringLiteral("lock project ok."));
        archivePath = downloadCachePath(archivePath, guid);
        const QString workFolder = workFolderName(projectName, guid);
        if (!workFolder.isEmpty() && downloadProject(projectName, guid, archivePath)) {
            try {
                VYNProjectFileMgr files(archivePath, workFolder);
                if (files.open() == VYNProjectFileMgr::pfsOpened) {
                    const QString database = files.getFileFullName(QStringLiteral("project.db"), QString());
                    VYN_LOG_INFO(QStringLiteral("upgrade project"));
                    const QFileInfo archive(archivePath);
                    const UpgradeKind kind = isLibraryProjectGUID(guid) ? LibraryKind
                                             : isInnerRLProjectGUID(guid) ? InnerRLKind
                                                                          : OtherKind;
                    QString backup = archive.absolutePath()
                                     + (kind == OtherKind ? QStringLiteral("/BackProj/") : QStringLiteral("/BackLibDbs/"))
                                     + archive.fileName();
                    backupSrcFile(archivePath, backup);
                    VYNUpgradeHelper *helper = VYNUpgradeHelper::getInstance();
                    const VYNUpgradeHelper::VYNUpgradeResult upgraded =
                        kind == LibraryKind   ? helper->upgradeLibraryProjecDB(database)
                        : kind == InnerRLKind ? helper->upgradeInnerRLProjecDB(database, guid)
                                              : helper->upgradeProjecDB(database, dbUpgrade::UpgradeProjectDB);
                    if (showMessages)
                        reportUpgradeResult(kind, upgraded);
                    switch (upgraded) {
                    case VYNUpgradeHelper::UpgradeSuccess:
                        VYN_LOG_INFO(QStringLiteral("upgrade project successed."));
                        if (files.save() && uploadProject(QString(), guid, archivePath)) {
                            result = 1;
                            m_updatedProject = true;
                        }
                        if (!backup.isEmpty()) {
                            const QString version = getDBVersion(backup);
                            uploadBKProject(QString(), guid, backup,
                                            kind == OtherKind ? QStringLiteral("ProjBackup/") : QStringLiteral("LibDbs/"),
                                            version);
                        }
                        break;
                    case VYNUpgradeHelper::UpgradeNotNeeded:
                        VYN_LOG_INFO(QStringLiteral("project not need to upgrade."));
                        result = 1;
                        break;
                    case VYNUpgradeHelper::UpgradeDBNewer:
                        VYN_LOG_INFO(QStringLiteral("cur version is lower then project/server"));
                        result = 0;
                        break;
                    case VYNUpgradeHelper::UpgradeNotAllowed:
                        VYN_LOG_INFO(QStringLiteral("not allowed upgrade"));
                        result = 0;
                        break;
                    default:
                        break;
                    }
                }
                files.close();
            } catch (const VYNException &error) {
                VYN_LOG_ERROR(QStringLiteral("upgradeProject: %1 cannot be unpacked: %2")
                                  .arg(archivePath, QString::fromLocal8Bit(error.what())));
                result = UpgradeError;
            }
        }
    } else if (lock == UpgradeLockedByOther) {
        result = UpgradeLockedByOther;
    } else if (lock == 300) {
        archivePath = downloadCachePath(archivePath, guid);
        result = downloadProject(projectName, guid, archivePath) ? 1 : UpgradeError;
    }
    list->lockProject(guid, false);
    VYN_LOG_INFO(QStringLiteral("unlock project ok."));
    return result;
}

bool VYNAppController::uploadProject(const QString &, const QString &guid, const QString &localFile)
{
    VYNCWFileService *files = VYNCollaborator::getInstance()->fileService();
    return files && files->upload(localFile, QString(), guid, QMap<QString, QVariant>(), -1, QString());
}

bool VYNAppController::uploadBKProject(const QString &, const QString &guid, const QString &localFile,
                                       const QString &folder, const QString &version)
{
    VYNCWFileService *files = VYNCollaborator::getInstance()->fileService();
    return files && files->upload(localFile, QString(), guid, QMap<QString, QVariant>(), -1, folder + version);
}

QString VYNAppController::getDBVersion(const QString &archivePath)
{
    QString version;
    const QString folder = createTempDirectory(QString());
    if (folder.isEmpty())
        return version;
    try {
        VYNProjectFileMgr files(archivePath, slash(folder));
        if (files.open() == VYNProjectFileMgr::pfsOpened) {
            const QString database = files.getFileFullName(QStringLiteral("project.db"), QString());
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), database);
                db.setDatabaseName(database);
                if (db.open()) {
                    QSqlQuery query(db);
                    if (query.exec(QStringLiteral("SELECT * FROM %1").arg(QStringLiteral("DatabaseInfo")))
                        && query.next())
                        version = query.value(QStringLiteral("DBVersion")).toString();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(database);
        }
        files.close();
    } catch (const VYNException &error) {
        VYN_LOG_ERROR(QStringLiteral("getDBVersion: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    ForceDelDirectory(folder);
    return version;
}

void VYNAppController::backupSrcFile(QString &source, QString &target)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        checkDirectory(folder);
    // A backup of an earlier run is replaced by this one, and kept when the copy fails.
    QFile in(source);
    QSaveFile out(target);
    bool copied = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    if (!copied || !out.commit()) {
        VYN_LOG_ERROR(QStringLiteral("backupSrcFile: %1 cannot be copied to %2").arg(source, target));
        target.clear();
    }
}

IVYNProject *VYNAppController::getOrOpenLibraryProject()
{
    if (m_libraryProject)
        return m_libraryProject;
    const QString name = appInfo(aitLibraryProjectName);
    const QString guid = appInfo(aitLibraryProjectGuid);
    VYN_LOG_INFO(QStringLiteral("Open Library Project: projectName=%1, guid=%2").arg(name, guid));
    int code = 0;
    m_libraryProject = openProject(name, guid, false, QString(), nullptr, QString(), &code, true);
    return m_libraryProject;
}

IVYNProject *VYNAppController::getResourceLibraryProject()
{
    const QString guid = appInfo(aitResourceLibraryGuid);
    IVYNProject *library = getOrOpenLibraryProject();
    return library ? library->getOrCreateVirtualProject(guid) : nullptr;
}

IVYNProject *VYNAppController::getOrOpenInnerRLProject(const QString &guid, bool keepCurrent)
{
    VYNCWProjectList *list = projectList();
    VYNProjectInfo *info = list ? list->getProjectInfoByGUID(guid) : nullptr;
    if (!info)
        return nullptr;
    if (!m_innerRLProjectMgr)
        m_innerRLProjectMgr = new VYNInnerRLProjectMgr;
    const QString name = info->name();
    IVYNProject *project = m_innerRLProjectMgr->getInnerRLProject(guid);
    if (!project) {
        QString archivePath;
        const int upgraded = upgradeProject(name, guid, archivePath, true);
        if (upgraded != 1) {
            VYN_LOG_ERROR(QStringLiteral("Upgrade inner resource library project failed. ErrorCode = %1").arg(upgraded));
            return nullptr;
        }
        project = openTempProject(archivePath, name, guid, false, QString(), nullptr);
        if (!project) {
            VYN_LOG_ERROR(QStringLiteral("Open inner resource library project failed, project is null."));
            return nullptr;
        }
        m_innerRLProjectMgr->appendInnerRLProject(guid, project);
    }
    if (!keepCurrent)
        m_currProject = project;
    VYNProjectStatusFacade::getInstance()->notify(m_currProject);
    VYN_LOG_INFO(QStringLiteral("Open Inner Library Project: projectName = %1, guid = %2").arg(name, guid));
    return project;
}

bool VYNAppController::isLibraryProject(IVYNProject *project)
{
    if (!project || !m_libraryProject)
        return false;
    IVYNProject *master = project->masterProject();
    return (master ? master : project)->projectGUID() == m_libraryProject->projectGUID();
}

bool VYNAppController::isLibraryProjectGUID(const QString &guid)
{
    return guid.compare(appInfo(aitLibraryProjectGuid), Qt::CaseInsensitive) == 0;
}

bool VYNAppController::isInnerRLProjectGUID(const QString &guid)
{
    return VYNInnerRLProjectConsts::isInnerRLProject(guid);
}

IVYNProject *VYNAppController::getCurrentRLProject()
{
    return m_rlProjects.value(m_currentModule, nullptr);
}

void VYNAppController::setCurrentRLProject(IVYNProject *project)
{
    if (!m_currentModule.isEmpty() && m_rlProjects.contains(m_currentModule))
        m_rlProjects[m_currentModule] = project;
}

void VYNAppController::resetCurrentRLProject()
{
    for (auto it = m_rlProjects.begin(); it != m_rlProjects.end(); ++it) {
        if (it.value() != m_libraryProject)
            it.value() = getOrOpenLibraryProject();
    }
}

void VYNAppController::setCurrentModule(const QString &moduleKey)
{
    m_currentModule = moduleKey;
    if (!m_rlProjects.contains(moduleKey))
        m_rlProjects.insert(moduleKey, getOrOpenLibraryProject());
}

QDateTime VYNAppController::getProjectTenderDate(const QString &guid)
{
    const auto cached = m_tenderDates.constFind(guid);
    if (cached != m_tenderDates.constEnd())
        return cached.value();
    VYNCWProjectList *list = projectList();
    // The back end keeps the entry it answers with.
    VYNProjectInfo *info = list ? list->getProjInfoEx(guid) : nullptr;
    if (!info)
        return QDateTime();
    QDateTime date = info->tenderDate();
    if (!date.isValid())
        date = info->createdTime();
    m_tenderDates.insert(guid, date);
    return date;
}

QJsonObject VYNAppController::getProjectAddtionalInfo(const QString &guid, const VYNCWProjectList::TProjectsType &type)
{
    VYNCWProjectList *list = projectList();
    VYNProjectInfo *info = list ? list->getProjectInfo(guid, type) : nullptr;
    return info ? info->addtionalInfo() : QJsonObject();
}

void VYNAppController::setProjectAddtionalInfo(const QString &guid, const VYNCWProjectList::TProjectsType &,
                                               const QJsonObject &info)
{
    if (VYNCWProjectList *list = projectList())
        list->updateProjectAdditionalInfo(guid, info);
}

void VYNAppController::setLoginUserInfo()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    // The e-mail names one folder below the user data folder, and only once.
    if (!user || !isPlainFileName(user->email()))
        return;
    const QString email = slash(user->email()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    VYNAppInfo *info = VYNAppInfo::getInstance();
    QString folder = info->appInfoData(aitCurrentUserPath);
    if (!folder.endsWith(QLatin1Char('/') + email) && folder != email)
        folder += email;
    info->setAppInfoData(aitCurrentUserPath, folder);
    checkDirectory(folder);
}

#pragma once

#include "vyncoreex_global.h"

#include "IVYNSingleton.h"
#include "VYNCWProjectList.h"
#include "VYNProjectConsts.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>

class IVYNProject;
class IVYNProgressBarOpt;
class VYNInnerRLProjectMgr;
class VYNProjectFrame;

// The one place through which the program and its modules reach the open project:
// it owns the current project and the library projects, and opens, upgrades and
// closes server projects against the collaboration back end. GUI thread only.
class VYNCOREEX_EXPORT VYNAppController : public IVYNSingleton<VYNAppController>
{
    friend class IVYNSingleton<VYNAppController>;
    // Lets tests put a library project in place without a server copy of it.
    friend class VYNAppControllerTestAccess;

public:
    // Codes of upgradeProject besides 1 (may be opened) and 0 (program too old or not allowed).
    enum { UpgradeLockedByOther = 302, UpgradeError = 329 };

    bool login(const PXNProductType &productType, bool showSplash, const QString &version);
    bool logout();
    bool showProjectListForm(const PXNProductType &productType, VYNCWProjectList::TProjectsType &type,
                             QString &fileName, QString &password, QString &guid, IVYNProject *project);
    void closeProjectListForm();

    // The project open in the program; null when none is. Never opens anything.
    IVYNProject *getCurrProject() const;
    bool bUpdatedProject() const;

    IVYNProject *createProject(const QString &archivePath, IVYNProgressBarOpt *progress, const QString &workFolder,
                               bool attachmentFlag, bool secondFlag);
    // The result code is the upgrade's code when that is not 1, else the server's open status.
    IVYNProject *openProject(const QString &projectName, const QString &guid, bool checkPassword,
                             const QString &password, IVYNProgressBarOpt *progress, const QString &limitCode,
                             int *resultCode, bool keepCurrent);
    // The archive is deleted after opening when it lies in the download cache folder.
    IVYNProject *openTempProject(const QString &archivePath, const QString &projectName, const QString &guid,
                                 bool checkPassword, const QString &password, IVYNProgressBarOpt *progress,
                                 const QString &unused = QString(), int *unusedCode = nullptr);
    IVYNProject *openDBProject(const QString &databasePath);
    IVYNProject *openDBProject(const QString &databasePath, bool createDelegates, bool setUpCalculators,
                               bool inMemory);

    bool closeProject(IVYNProject *project);
    bool saveCurrentProject(bool save);
    void saveLibraryProject();
    void closeLibraryProject();
    bool checkinAllBillElemt();
    bool checkinSORSubcAndItems();

    int upgradeProject(const QString &projectName, const QString &guid, QString &archivePath, bool showMessages);

    IVYNProject *getOrOpenLibraryProject();
    IVYNProject *getResourceLibraryProject();
    IVYNProject *getOrOpenInnerRLProject(const QString &guid, bool keepCurrent);
    bool isLibraryProject(IVYNProject *project);
    IVYNProject *getCurrentRLProject();
    void setCurrentRLProject(IVYNProject *project);
    void resetCurrentRLProject();
    void setCurrentModule(const QString &moduleKey);

    QDateTime getProjectTenderDate(const QString &guid);
    QJsonObject getProjectAddtionalInfo(const QString &guid, const VYNCWProjectList::TProjectsType &type);
    void setProjectAddtionalInfo(const QString &guid, const VYNCWProjectList::TProjectsType &type,
                                 const QJsonObject &info);

protected:
    IVYNProject *innertOpenProject(const QString &archivePath, const QString &projectName, QString guid,
                                   bool checkPassword, const QString &password, IVYNProgressBarOpt *progress);
    bool downloadProject(const QString &projectName, const QString &guid, const QString &localFile);
    bool saveProject(IVYNProject *project, bool save);
    bool uploadProject(const QString &unused, const QString &guid, const QString &localFile);
    bool uploadBKProject(const QString &unused, const QString &guid, const QString &localFile, const QString &folder,
                         const QString &version);
    QString getDBVersion(const QString &archivePath);
    void backupSrcFile(QString &source, QString &target);
    bool isLibraryProjectGUID(const QString &guid);
    bool isInnerRLProjectGUID(const QString &guid);
    void setLoginUserInfo();

private:
    VYNAppController();
    ~VYNAppController();

    QString downloadCachePath(const QString &namePart, const QString &guid) const;
    QString workFolderName(const QString &projectName, const QString &guid) const;

    IVYNProject *m_currProject = nullptr;
    IVYNProject *m_libraryProject = nullptr;
    VYNProjectFrame *m_projectListForm = nullptr;
    VYNInnerRLProjectMgr *m_innerRLProjectMgr = nullptr;
    QMap<QString, IVYNProject *> m_rlProjects;
    QMap<QString, QDateTime> m_tenderDates;
    QString m_currentModule;
    bool m_updatedProject = false;
};

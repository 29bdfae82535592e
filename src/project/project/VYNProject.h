#pragma once

#include "vynproject_global.h"

#include "IVYNProject.h"
#include "VYNBaseProject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class IVYNProjectDelegate;
class VYNTableGenIDEventHandler;

// The open project: a project archive (or bare database) with its delegates,
// its check-in/check-out delegate and its record-id handler. It reads its
// identity, kind, type, state and lock from its own tables, hands out virtual
// projects for the further projects of its database and saves a collaborative
// project through the back end.
class VYNPROJECT_EXPORT VYNProject : public VYNBaseProject, public IVYNProject
{
public:
    // Throws a VYNException when the archive cannot be opened (see VYNBaseProject).
    VYNProject(const QString &projectFile, IVYNProgressBarOpt *progress, const QString &workFolder, bool noLoad,
               bool unused, bool inMemory);
    VYNProject(const QString &databaseFile, bool inMemory);
    VYNProject(const QString &databaseFile, bool createDelegates, bool setUpCalculators, bool inMemory);
    ~VYNProject() override;

    // The file name of a project archive: line breaks become blanks and the name is
    // cut so that name, suffix and extension stay within 150 characters.
    static QString compositeFilePath(const QString &name, const QString &suffix, projectinfo::VYNProjectKind kind);
    // How many addendum links lead from the project back to its first version.
    static int addendumNo(const QString &guid, projectinfo::VYNProjectKind kind);
    // Whether a typed password opens a bill of quantities locked with the stored value.
    static bool lockPasswordMatches(const QString &storedValue, const QString &typedPassword);

    QString projectGUID() override;
    bool prevProjectGuid(QString &name, QString &guid) override;
    int projAddendumNo(const QString &guid) override;
    int isOrginProject(const QString &guid) override;
    void setProjectGuid(const QString &guid) override;
    void setProjectGuidEx(const QString &guid) override;
    QString projectName() override;
    void setProjectName(const QString &name) override;

    int projectID() override;
    bool hasCheckOutItems() override;
    IVYNProjectDelegates *projectDelegates() override;
    bool isHistoryProject() override;
    bool isPublished() override;
    bool isLessEqualPublishedVersion(const QString &version) override;
    bool isTenderSubmission() override;
    projectinfo::VYNProjectType projectType() override;
    projectinfo::VYNProjectKind projectKind() override;
    projectinfo::VYNProjectState projectState() override;
    void setProjectState(const projectinfo::VYNProjectState &state) override;
    bool saveAndUpload() override;
    VYNProductTerritoryType projectTerritoryType() override;
    VYNCheckInOutDelegate *checkInOutDelegate() override;
    QString projectAmount() override;
    bool showRLAndSOR() override;
    QString contractParentGuid() override;
    IVYNProject *getOrCreateVirtualProject(const QString &guid) override;
    bool containsProject(const QString &guid) override;
    bool isVirtualProject() override;
    IVYNRecordPtr getProjectInfoRecord() override;
    IVYNRecordPtr getTenderDocumentInfoRecord() override;
    IVYNRecordPtr getContractProjectInfoRecord() override;
    IVYNProject *masterProject() override;
    void autoOperateCheckin(VYNOperateSyncType type, bool mark) override;
    QString getOrginReportVersion() override;
    void setReportVersion(const QString &version) override;
    bool isInternalVersionProject() override;
    bool locked(QString &password) override;
    void lock(const QString &password) override;
    bool unlock() override;
    bool contractDocumentUploaded() override;
    void setContractDocumentUpload(bool uploaded) override;
    bool isContractProject() override;
    bool isPageCooperate() override;
    bool isHKorTLDProject() override;

    // Sums the project amount into "ProjectAmount" as one undoable step.
    void updateProjectAmount();

protected:
    bool doDataProcessing(IVYNSQLiteModel *model) override;
    void onAboutToSaveProject(bool &proceed);
    bool hasSameCodePricingItem();
    bool renameSameCodeRecord();
    bool getRepeatPricingItemRecord(QStringList &codes, QMap<QString, QList<std::shared_ptr<IVYNRecord>>> &repeats);

private:
    void createServices(bool createDelegates, bool setUpCalculators);
    IVYNProjectDelegate *projectDelegate();
    void showError(int code);
    void clearVirtualProject();
    bool initIDHandler(const QString &guid);
    static int conversionProjectKind(const projectinfo::VYNProjectKind &kind);

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
    std::unique_ptr<VYNCheckInOutDelegate> m_checkInOut;
    QMap<QString, IVYNProject *> m_virtualProjects;
    std::unique_ptr<VYNTableGenIDEventHandler> m_idHandler;
    QMap<VYNOperateSyncType, bool> m_pendingCheckIns;
};

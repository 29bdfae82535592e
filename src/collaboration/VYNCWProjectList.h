#pragma once

#include "vyncollaboration_global.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QReadWriteLock>

class VYNProjectGroupInfo;
class VYNProjectInfo;
class VYNProjectItemInfo;

// The client's copy of the projects known to the collaboration server, filed by
// kind, and the project and group operations of the server. The back end fills
// the table under the write lock; the lookups here read it under the read lock.
class VYNCOLLABORATION_EXPORT VYNCWProjectList : public QObject
{
    Q_OBJECT

public:
    enum TProjectsType : int {
        ptProject = 0,
        ptStdlib = 1,
        ptRateLibrary = 2,
        ptBQLibrary = 3,
        ptResourceLibrary = 4,
    };

    using ProjectMap = QMap<QString, QList<VYNProjectInfo *>>;
    using ItemMap = QMap<QString, QList<VYNProjectItemInfo *>>;

    VYNCWProjectList();
    // Destroys every description of the table.
    ~VYNCWProjectList() override;

    ProjectMap projectGroups(TProjectsType kind, bool withRateLibraries, bool allVersions);
    static QString getProjectType(const TProjectsType &kind);
    VYNProjectInfo *getAddendumSrcProjectByGuid(const QString &guid);
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const;

    virtual QString genProjectGroupName();
    virtual bool newProjectGroup(VYNProjectItemInfo *&group);
    virtual bool removeProjectGroup(const int &groupId);
    virtual bool renameProjectGroup(const int &groupId, const QString &name);
    virtual bool dragProjectToGroup(const QString &projectGuid, const int &fromGroup, const int &toGroup);
    virtual ItemMap getGroupItemInfos(TProjectsType kind, bool withRateLibraries, bool allVersions);
    // The groups of every kind; removeProject takes a removed description out of them.
    virtual ItemMap getGroupItemInfos();
    virtual VYNProjectGroupInfo *getProjectGroupInfoByID(const QString &kindName, int groupId);
    virtual VYNProjectGroupInfo *getProjectGroupInfoByProject(const QString &kindName, const QString &projectGuid);
    virtual QString genProjectName() = 0;
    virtual int newProject(int type, const QString &name, const QString &guid, int bidStatus,
                           QJsonObject &projectInfo, double *statusCode, const QString &text) = 0;
    virtual int addendumProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                                const QString &text) = 0;
    virtual int newVersionProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode) = 0;
    virtual int newTypedProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                                int bidStatus) = 0;
    // Takes the description out of the table and every group, then destroys it.
    virtual bool removeProject(const QString &guid);
    virtual int modifyPassword(const QString &password) = 0;
    virtual bool updateProject(VYNProjectInfo *info) = 0;
    virtual bool renameProject(const QString &oldName, const QString &newName, const QString &unused,
                               double *statusCode);
    virtual bool renameProjectOnServer(const QString &oldName, const QString &newName, const QString &guid,
                                       double *statusCode) = 0;
    virtual bool existsProject(const QString &name);
    virtual int existsTenderProject(const QString &first, const QString &second, QString &third, QString &fourth);
    virtual int openProject(const QString &guid, const QString &text) = 0;
    virtual int closeProject(const QString &guid) = 0;
    virtual int lockProject(const QString &guid, int release) = 0;
    virtual QList<VYNProjectInfo *> getSortedProjAddendumInfoLst(const QString &guid);
    virtual VYNProjectInfo *getProjInfoEx(const QString &guid);
    virtual QList<QString> onlineEditors(QString guid, bool flag);
    virtual QList<QString> onlineEditors(const QString &guid) = 0;
    virtual VYNProjectInfo *getProjectInfoByGUID(const QString &guid);
    // Looks in the list of the kind first, then in every list.
    virtual VYNProjectInfo *getProjectInfo(const QString &guid, TProjectsType kind);
    virtual int updateProjectAdditionalInfo(const QString &guid, const QJsonObject &info) = 0;
    virtual int updateProjectInfo(const QString &guid, const QJsonObject &info) = 0;
    virtual int syncProjectGroups() = 0;
    virtual bool allProjects(ProjectMap &projects) = 0;
    virtual QList<VYNProjectInfo *> getInternalVersionProjects(const QString &guid, bool flag);
    virtual QJsonObject getProjectJson(const QString &guid) = 0;

signals:
    void changed();
    void beginChanged();
    void nameChanged();
    void curProjectNameChanged(const QString &title);
    void projectRemoved(const QString &projectGUID);
    void projectPermissionRemoved(const QString &projectGUID);
    void projCloseByPermRemoved(const QString &projectGUID);
    void permissionChanged(const QString &projectGUID, QMap<int, QPair<int, int>> &PermMap);
    void change2Unpublish(const QString &projectGUID);
    void projectOrPermNew(const QString &projectGUID, bool createByUser);
    void projectSaved(const QString &projectGUID);
    void projectClosed();
    void serverConnectionMessage(const QString &message);

protected:
    virtual bool clearProject(const QString &guid);

    // Owns the descriptions; guarded by m_lock.
    ProjectMap m_projects;
    QReadWriteLock m_lock;

private:
    VYNProjectInfo *findByGuid(const QString &guid) const;
    void takeOutOfGroups(VYNProjectInfo *info);

    int m_updateDepth = 0;
};

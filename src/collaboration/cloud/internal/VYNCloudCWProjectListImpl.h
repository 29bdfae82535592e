#pragma once

#include "VYNCWProjectList.h"

#include <QSet>

class VYNUser;

// The signed-in user's cloud projects, loaded from the data API's "/projects"
// resource on creation and on every syncProjectGroups.
class VYNCloudCWProjectListImpl : public VYNCWProjectList
{
public:
    // Loads the list at once; a failed load leaves it empty.
    VYNCloudCWProjectListImpl();
    ~VYNCloudCWProjectListImpl() override;

    QString genProjectName() override;
    int newProject(int type, const QString &name, const QString &guid, int bidStatus, QJsonObject &projectInfo,
                   double *statusCode, const QString &text) override;
    int addendumProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                        const QString &text) override;
    int newVersionProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode) override;
    int newTypedProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                        int bidStatus) override;
    // Deleted on the server; a project opened or closed since the load keeps its record.
    bool removeProject(const QString &guid) override;
    int modifyPassword(const QString &password) override;
    bool updateProject(VYNProjectInfo *info) override;
    // The third argument is the project's GUID.
    bool renameProject(const QString &oldName, const QString &newName, const QString &guid,
                       double *statusCode) override;
    bool renameProjectOnServer(const QString &oldName, const QString &newName, const QString &guid,
                               double *statusCode) override;
    bool existsProject(const QString &name) override;
    int openProject(const QString &guid, const QString &text) override;
    int closeProject(const QString &guid) override;
    int lockProject(const QString &guid, int release) override;
    QList<QString> onlineEditors(const QString &guid) override;
    using VYNCWProjectList::onlineEditors;
    int updateProjectAdditionalInfo(const QString &guid, const QJsonObject &info) override;
    int updateProjectInfo(const QString &guid, const QJsonObject &info) override;
    int syncProjectGroups() override;
    bool allProjects(ProjectMap &projects) override;
    QJsonObject getProjectJson(const QString &guid) override;

    // The fixed mailbox of the product's own account, written into the built-in records.
    static QString productMailbox();

protected:
    bool clearProject(const QString &guid) override;

private:
    // A record from a project object, its creator a member with the creator's permissions.
    static VYNProjectInfo *makeRecord(const QJsonObject &object);
    static VYNUser currentUser();
    // Files the record under its type text; the caller holds the write lock.
    void fileRecord(VYNProjectInfo *info);
    bool fetchProject(const QString &guid);
    void markOpened(const QString &guid, int status);
    void notifyChanged();

    // GUIDs of projects opened or closed since creation; only the keys matter.
    QSet<QString> m_openedProjects;
};

#pragma once

#include "VYNCWProjectList.h"

#include <QHash>

class IVYNSQLiteModel;
class IVYNTable;

// The project list of the local back end, kept in the "Project" table of the
// local server database. Each change of a row is one transaction; when it
// fails the answer is false and the list in memory stays as it was.
class VYNLocalCWProjectListImpl : public VYNCWProjectList
{
    Q_OBJECT

public:
    VYNLocalCWProjectListImpl();
    ~VYNLocalCWProjectListImpl() override;

    QString genProjectName() override;
    int newProject(int type, const QString &name, const QString &guid, int bidStatus, QJsonObject &projectInfo,
                   double *statusCode, const QString &text) override;
    int addendumProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                        const QString &text) override;
    int newVersionProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode) override;
    int newTypedProject(const int &type, VYNProjectInfo *info, const int &kind, double *statusCode,
                        int bidStatus) override;
    bool removeProject(const QString &guid) override;
    int modifyPassword(const QString &password) override;
    bool updateProject(VYNProjectInfo *info) override;
    // A taken name is refused with the status code 301.
    bool renameProject(const QString &oldName, const QString &newName, const QString &guid,
                       double *statusCode) override;
    bool renameProjectOnServer(const QString &oldName, const QString &newName, const QString &guid,
                               double *statusCode) override;
    bool existsProject(const QString &name) override;
    int openProject(const QString &guid, const QString &text) override;
    int closeProject(const QString &guid) override;
    int lockProject(const QString &guid, int release) override;
    using VYNCWProjectList::onlineEditors;
    QList<QString> onlineEditors(const QString &guid) override;
    int updateProjectAdditionalInfo(const QString &guid, const QJsonObject &info) override;
    int updateProjectInfo(const QString &guid, const QJsonObject &info) override;
    int syncProjectGroups() override;
    bool allProjects(ProjectMap &projects) override;
    QJsonObject getProjectJson(const QString &guid) override;

protected:
    bool clearProject(const QString &guid) override;

private:
    IVYNTable *projectTable() const;
    bool nameTaken(const QString &name) const;
    void setStatus(const QString &guid, int status);
    void emitChanged();

    // Projects opened or closed through this list; only the keys are read.
    QHash<QString, VYNProjectInfo *> m_openedProjects;
    IVYNSQLiteModel *m_database = nullptr;
};

#pragma once

#include "vyncollaboration_global.h"

#include "VYNProjectItemInfo.h"

#include <QList>
#include <QMutex>
#include <QPair>

// The description of one collaboration project: identity, links, state, the
// descriptive fields and the members with their permission levels and grades.
class VYNCOLLABORATION_EXPORT VYNProjectInfo : public VYNProjectItemInfo
{
public:
    enum Status : int { Opened = 0, Closed = 2 };
    enum BidStatusType : int { InProgress = 0, Won = 1, NotWon = 2, OnHold = 3, NoResponse = 4, Declined = 5 };
    enum ProjectVersionType : int { NormalVersion = 0, InternalVersion = 1 };
    enum ProjectPermissionType : int { ProjectRW = 0, Money = 1, Addendum = 2, Report = 3 };
    // The server's grade of a member; every value but LeadGrade is an ordinary grade.
    enum UserInProjectGradeType : int { LeadGrade = 1 };

    using PermissionMap = QMap<ProjectPermissionType, int>;
    using UserPermissionList = QList<QPair<VYNUser, PermissionMap>>;
    using UserGradeList = QList<QPair<VYNUser, UserInProjectGradeType>>;

    VYNProjectInfo(const QString &name, const QString &type, Status status, const QDateTime &createdTime);
    // Copies every member but the lock.
    VYNProjectInfo(const VYNProjectInfo &other);
    VYNProjectInfo &operator=(const VYNProjectInfo &) = delete;
    ~VYNProjectInfo() override;

    virtual void setAmount(QString amount);
    // The project object; "users" is written as null and the status, grades and
    // additional information are not written.
    virtual QJsonObject toJson();
    virtual QJsonObject projInfoToJson();

    // A new description, owned by the caller, from a project object of the cloud
    // service. "ProjectState" and "ProjectType" may be texts or numbers.
    static VYNProjectInfo *fromJson(const QJsonObject &object);

    QString guid() const;
    void setGuid(const QString &guid);
    QString addendumGuid() const;
    void setAddendumGuid(const QString &guid);
    QString originalProjectGuid() const;
    void setOriginalProjectGuid(const QString &guid);
    QString tenderProjectGuid() const;
    void setTenderProjectGuid(const QString &guid);
    Status status() const;
    void status(Status status);
    QString amount() const;

    // Members are found by e-mail, case-sensitively.
    void addCollaborator(const VYNUser &user);
    void removeCollaborator(const VYNUser &user);
    QList<VYNUser> collaborators() const;
    // -1 when the user is no member; 0 when the member has no level for the kind.
    int permission(const VYNUser &user, ProjectPermissionType kind) const;
    void setPermission(const VYNUser &user, ProjectPermissionType kind, int level);
    UserPermissionList userPermissions() const;
    void setUserPermissions(UserPermissionList permissions);
    void addOrUpdateUserGrade(const VYNUser &user, UserInProjectGradeType grade);
    UserGradeList usersGrade() const;
    void setUsersGrade(UserGradeList grades);

    int logVersion() const;
    void setLogVersion(int logVersion);
    QString type() const;
    void setType(const QString &type);
    int projectState() const;
    void setProjectState(const int &projectState);
    int id() const;
    int projectType() const;
    void setProjectType(const int &projectType);
    QJsonObject addtionalInfo() const;
    void setAddtionalInfo(const QJsonObject &info);
    BidStatusType bidStatus() const;
    void setBidStatus(int bidStatus);
    void setDefaultBidStatus();
    ProjectVersionType projectVersionType() const;
    void setProjectVersionType(ProjectVersionType type);
    int internalVersionNo() const;
    void setInternalVersionNo(int number);
    QString parentProjectGuid() const;
    void setParentProjectGuid(QString guid);
    int recId() const;
    void setRecId(int recId);

protected:
    void setProjectInfoPermission(const QJsonObject &permission, VYNUser &member);

private:
    int indexOfMember(const QString &email) const;
    int indexOfGrade(const QString &email) const;

    QString m_guid;
    QString m_addendumGuid;
    QString m_originalProjectGuid;
    QString m_tenderProjectGuid;
    Status m_status;
    QString m_amount;
    UserPermissionList m_userPermissions;
    UserGradeList m_usersGrade;
    int m_logVersion = -1;
    QString m_type;
    int m_projectState = 0;
    int m_id = -1;
    int m_projectType = 1;
    QJsonObject m_additionalInfo;
    // Guards the two member lists while they change.
    mutable QMutex m_lock;
    ProjectVersionType m_projectVersionType = NormalVersion;
    int m_internalVersionNo = 0;
    QString m_parentProjectGuid;
    int m_recId = 0;
};

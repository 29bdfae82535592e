#pragma once

#include "vyncoreex_global.h"

#include "VYNProjectConsts.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The data of a project about to be created, or whose basic information is edited.
// Plain storage: setters keep what they are given, checks belong to the forms.
class VYNCOREEX_EXPORT VYNNewProjectInfo
{
public:
    // True makes a post-contract project (type 5), false a tender project (type 1).
    explicit VYNNewProjectInfo(bool isContractProject = false);
    VYNNewProjectInfo(const QString &name, const QString &type, const QString &code, const QString &supervisor,
                      double floorArea, double cfa, const QDateTime &tenderDate, const QString &password,
                      int projectType, const QString &guid, int projectKind, const QString &addendumGuid,
                      int projectState);
    ~VYNNewProjectInfo();

    QString proName() const { return m_proName; }
    void setProName(const QString &value) { m_proName = value; }
    QString proType() const { return m_proType; }
    void setProType(const QString &value) { m_proType = value; }
    QString proCode() const { return m_proCode; }
    void setProCode(const QString &value) { m_proCode = value; }
    QString proSupervisor() const { return m_proSupervisor; }
    void setProSupervisor(const QString &value) { m_proSupervisor = value; }
    QString proOwner() const { return m_proOwner; }
    void setProOwner(const QString &value) { m_proOwner = value; }
    QString proProfession() const { return m_proProfession; }
    void setProProfession(const QString &value) { m_proProfession = value; }
    double proFloorArea() const { return m_proFloorArea; }
    void setProFloorArea(double value) { m_proFloorArea = value; }
    double proCFA() const { return m_proCFA; }
    void setProCFA(double value) { m_proCFA = value; }
    double proAmount() const { return m_proAmount; }
    void setProAmount(const double &value) { m_proAmount = value; }
    QDateTime proReceiveDate() const { return m_proReceiveDate; }
    void setProReceiveDate(const QDateTime &value) { m_proReceiveDate = value; }
    QDateTime proTenderDate() const { return m_proTenderDate; }
    void setProTenderDate(const QDateTime &value) { m_proTenderDate = value; }
    QString proPassword() const { return m_proPassword; }
    void setProPassword(const QString &value) { m_proPassword = value; }
    int projectType() const { return m_projectType; }
    void setProjectType(const int &value) { m_projectType = value; }
    QString proGuid() const { return m_proGuid; }
    void setProGuid(const QString &value) { m_proGuid = value; }
    int projectKind() const { return m_projectKind; }
    void setProjectKind(const int &value) { m_projectKind = value; }
    QString projectArea() const { return m_projectArea; }
    void setProjectArea(const QString &value) { m_projectArea = value; }
    VYNProductTerritoryType productTerritoryType() const { return m_productTerritoryType; }
    void setProductTerritoryType(const VYNProductTerritoryType &value) { m_productTerritoryType = value; }
    QString addendumGuid() const { return m_addendumGuid; }
    void setAddendumGuid(const QString &value) { m_addendumGuid = value; }
    int projectState() const { return m_projectState; }
    void setProjectState(const int &value) { m_projectState = value; }
    QString proContractSum() const { return m_proContractSum; }
    void setContractSum(const QString &value) { m_proContractSum = value; }
    QString paymentType() const { return m_paymentType; }
    void setPaymentType(const QString &value) { m_paymentType = value; }
    QDateTime commencementDate() const { return m_commencementDate; }
    void setCommencementDate(const QDateTime &value) { m_commencementDate = value; }
    QDateTime completionDate() const { return m_completionDate; }
    void setCompletionDate(const QDateTime &value) { m_completionDate = value; }
    QString parentProjectGuid() const { return m_parentProjectGuid; }
    void setParentProjectGuid(const QString &value) { m_parentProjectGuid = value; }
    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString contractTitle() const { return m_contractTitle; }
    void setContractTitle(const QString &value) { m_contractTitle = value; }
    QString LOANo() const { return m_LOANo; }
    void setLOANo(const QString &value) { m_LOANo = value; }
    QString employerInfo() const { return m_employerInfo; }
    void setEmployerInfo(const QString &value) { m_employerInfo = value; }
    QDateTime dateAwarded() const { return m_dateAwarded; }
    void setDateAwarded(const QDateTime &value) { m_dateAwarded = value; }
    QDateTime cutoffDate() const { return m_cutoffDate; }
    void setCutoffDate(const QDateTime &value) { m_cutoffDate = value; }
    QString proRetentionSum() const { return m_proRetentionSum; }
    void setRetentionSum(const QString &value) { m_proRetentionSum = value; }
    QString proMaximumRetentionSum() const { return m_proMaximumRetentionSum; }
    void setMaximumRetentionSum(const QString &value) { m_proMaximumRetentionSum = value; }
    QString progressClaimInterval() const { return m_progressClaimInterval; }
    void setProgressClaimInterval(const QString &value) { m_progressClaimInterval = value; }

    // The basic information as the collaboration back end takes it: ten string members.
    QJsonObject toJson() const;

private:
    QString m_proName;
    QString m_proType;
    QString m_proCode;
    QString m_proSupervisor;
    QString m_proOwner;
    QString m_proProfession;
    double m_proFloorArea = 0.0;
    double m_proCFA = 0.0;
    double m_proAmount = 0.0;
    QDateTime m_proReceiveDate;
    QDateTime m_proTenderDate;
    QString m_proPassword;
    int m_projectType = 1;
    QString m_proGuid;
    int m_projectKind = 1;
    QString m_projectArea;
    // -1: no territory until a producer sets one.
    VYNProductTerritoryType m_productTerritoryType = static_cast<VYNProductTerritoryType>(-1);
    QString m_addendumGuid;
    int m_projectState = 0;
    QString m_proContractSum;
    QString m_paymentType;
    QDateTime m_commencementDate;
    QDateTime m_completionDate;
    QString m_parentProjectGuid;
    int m_id = -1;
    QString m_contractTitle;
    QString m_LOANo;
    QString m_employerInfo;
    QDateTime m_dateAwarded;
    QDateTime m_cutoffDate;
    QString m_proRetentionSum;
    QString m_proMaximumRetentionSum;
    QString m_progressClaimInterval;
};

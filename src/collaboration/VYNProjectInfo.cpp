#include "VYNProjectInfo.h"

#include <kvdcommon.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace {

int truncatedInt(double value)
{
    const qint64 number = itrunc(value);
    return int(qBound<qint64>(std::numeric_limits<int>::min(), number, std::numeric_limits<int>::max()));
}

// A code written as decimal text by the service, or as a number by toJson.
int codeValue(const QJsonValue &value, int emptyValue)
{
    if (value.isDouble())
        return truncatedInt(value.toDouble());
    const QString text = value.toString();
    if (text.isEmpty())
        return emptyValue;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

const struct
{
    const char *key;
    VYNProjectInfo::ProjectPermissionType kind;
} s_permissionKeys[] = {
    {"ProjectRW", VYNProjectInfo::ProjectRW},
    {"Money", VYNProjectInfo::Money},
    {"Addendum", VYNProjectInfo::Addendum},
    {"Report", VYNProjectInfo::Report},
};

const QString s_bidStatusKey = QStringLiteral("BidStatus");

} // namespace

VYNProjectInfo::VYNProjectInfo(const QString &name, const QString &type, Status status, const QDateTime &createdTime)
    : VYNProjectItemInfo(name, createdTime, ProjectItemType)
    , m_status(status)
    , m_type(type)
{
}

VYNProjectInfo::VYNProjectInfo(const VYNProjectInfo &other)
    : VYNProjectItemInfo(other)
    , m_guid(other.m_guid)
    , m_addendumGuid(other.m_addendumGuid)
    , m_originalProjectGuid(other.m_originalProjectGuid)
    , m_tenderProjectGuid(other.m_tenderProjectGuid)
    , m_status(other.m_status)
    , m_amount(other.m_amount)
    , m_logVersion(other.m_logVersion)
    , m_type(other.m_type)
    , m_projectState(other.m_projectState)
    , m_id(other.m_id)
    , m_projectType(other.m_projectType)
    , m_additionalInfo(other.m_additionalInfo)
    , m_projectVersionType(other.m_projectVersionType)
    , m_internalVersionNo(other.m_internalVersionNo)
    , m_parentProjectGuid(other.m_parentProjectGuid)
    , m_recId(other.m_recId)
{
    QMutexLocker locker(&other.m_lock);
    m_userPermissions = other.m_userPermissions;
    m_usersGrade = other.m_usersGrade;
}

VYNProjectInfo::~VYNProjectInfo() = default;

void VYNProjectInfo::setAmount(QString amount)
{
    m_amount = amount;
}

QJsonObject VYNProjectInfo::toJson()
{
    QJsonObject object;
    const VYNUser creator = createUser();
    const VYNUser editor = lastEditor();
    object.insert(QLatin1String("Description"), name());
    object.insert(QLatin1String("CreatorName"), creator.name());
    object.insert(QLatin1String("CreatorEmail"), creator.email());
    object.insert(QLatin1String("CreateDate"), dateToText(createdTime()));
    object.insert(QLatin1String("LastModifyDate"), dateToText(modifiedTime()));
    object.insert(QLatin1String("LogVersion"), m_logVersion);
    object.insert(QLatin1String("LastEditorName"), editor.name());
    object.insert(QLatin1String("LastEditorEmail"), editor.email());
    object.insert(QLatin1String("ProjectGUID"), m_guid);
    object.insert(QLatin1String("AddendumProjectGUID"), m_addendumGuid);
    object.insert(QLatin1String("OriginalProjectGUID"), m_originalProjectGuid);
    object.insert(QLatin1String("TenderProjectGUID"), m_tenderProjectGuid);
    object.insert(QLatin1String("ProjectState"), m_projectState);
    object.insert(QLatin1String("ProjectType"), m_projectType);
    object.insert(QLatin1String("Amount"), m_amount);
    object.insert(QLatin1String("Type"), m_type);
    object.insert(QLatin1String("users"), QJsonValue());
    object.insert(QLatin1String("ProjectInfo"), projInfoToJson());
    return object;
}

QJsonObject VYNProjectInfo::projInfoToJson()
{
    const projectInformation info = getProjInfo();
    QJsonObject object;
    object.insert(QLatin1String("ProjectCode"), info.code);
    object.insert(QLatin1String("TypeDescription"), info.typeDec);
    object.insert(QLatin1String("FloorArea"), areaToText(info.GFA));
    object.insert(QLatin1String("CFA"), areaToText(info.CFA));
    object.insert(QLatin1String("Supervisor"), info.supervisor);
    object.insert(QLatin1String("Owner"), info.owner);
    object.insert(QLatin1String("Sector"), info.sector);
    object.insert(QLatin1String("RecieveTime"), dateToText(info.revDate));
    object.insert(QLatin1String("TenderDate"), dateToText(info.tenderDate));
    object.insert(QLatin1String("ProjectArea"), info.location);
    return object;
}

VYNProjectInfo *VYNProjectInfo::fromJson(const QJsonObject &object)
{
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    const QString description = text("Description");
    const QString creatorName = text("CreatorName");
    const QString creatorEmail = text("CreatorEmail");
    const QDateTime createDate = textToDate(text("CreateDate"));
    const QDateTime modifyDate = textToDate(text("LastModifyDate"));
    const int logVersion = truncatedInt(object.value(QLatin1String("LogVersion")).toDouble());
    const QString editorName = text("LastEditorName");
    const QString editorEmail = text("LastEditorEmail");
    const QString guid = text("ProjectGUID");
    const QString addendumGuid = text("AddendumProjectGUID");
    const QString originalGuid = text("OriginalProjectGUID");
    const QString tenderGuid = text("TenderProjectGUID");
    const int projectState = codeValue(object.value(QLatin1String("ProjectState")), 0);
    const int projectType = codeValue(object.value(QLatin1String("ProjectType")), 1);
    const QString amount = text("Amount");
    const QJsonArray users = object.value(QLatin1String("users")).toArray();
    const QString type = text("Type");
    const QJsonObject additionalInfo = QJsonDocument::fromJson(text("AdditionalInfo").toUtf8()).object();

    auto *info = new VYNProjectInfo(description, type, Closed, createDate);
    for (const QJsonValue &element : users) {
        const QJsonObject userObject = element.toObject();
        VYNUser user(userObject.value(QLatin1String("Name")).toString(),
                     userObject.value(QLatin1String("Email")).toString());
        info->addCollaborator(user);
        const QJsonArray permissions = userObject.value(QLatin1String("Permission")).toArray();
        for (const QJsonValue &permission : permissions)
            info->setProjectInfoPermission(permission.toObject(), user);
    }
    info->setGuid(guid);
    info->setAddendumGuid(addendumGuid);
    info->setOriginalProjectGuid(originalGuid);
    info->setTenderProjectGuid(tenderGuid);
    info->setProjectState(projectState);
    info->setName(description);
    info->setCreateUser(creatorName, creatorEmail);
    info->setLastEditor(editorName, editorEmail);
    info->setModifiedTime(modifyDate);
    info->setLogVersion(logVersion);
    info->setAmount(amount);
    info->setAddtionalInfo(additionalInfo);
    info->setProjectType(projectType);
    return info;
}

void VYNProjectInfo::setProjectInfoPermission(const QJsonObject &permission, VYNUser &member)
{
    for (const auto &entry : s_permissionKeys) {
        const QJsonValue value = permission.value(QLatin1String(entry.key));
        if (value.isUndefined())
            continue;
        setPermission(member, entry.kind, truncatedInt(value.toDouble()));
        return;
    }
}

QString VYNProjectInfo::guid() const
{
    return m_guid;
}

void VYNProjectInfo::setGuid(const QString &guid)
{
    m_guid = guid;
}

QString VYNProjectInfo::addendumGuid() const
{
    return m_addendumGuid;
}

void VYNProjectInfo::setAddendumGuid(const QString &guid)
{
    m_addendumGuid = guid;
}

QString VYNProjectInfo::originalProjectGuid() const
{
    return m_originalProjectGuid;
}

void VYNProjectInfo::setOriginalProjectGuid(const QString &guid)
{
    m_originalProjectGuid = guid;
}

QString VYNProjectInfo::tenderProjectGuid() const
{
    return m_tenderProjectGuid;
}

void VYNProjectInfo::setTenderProjectGuid(const QString &guid)
{
    m_tenderProjectGuid = guid;
}

VYNProjectInfo::Status VYNProjectInfo::status() const
{
    return m_status;
}

void VYNProjectInfo::status(Status status)
{
    m_status = status;
}

QString VYNProjectInfo::amount() const
{
    return m_amount;
}

int VYNProjectInfo::indexOfMember(const QString &email) const
{
    for (int i = 0; i < m_userPermissions.size(); ++i) {
        if (m_userPermissions.at(i).first.email() == email)
            return i;
    }
    return -1;
}

int VYNProjectInfo::indexOfGrade(const QString &email) const
{
    for (int i = 0; i < m_usersGrade.size(); ++i) {
        if (m_usersGrade.at(i).first.email() == email)
            return i;
    }
    return -1;
}

void VYNProjectInfo::addCollaborator(const VYNUser &user)
{
    QMutexLocker locker(&m_lock);
    if (indexOfMember(user.email()) < 0)
        m_userPermissions.append(qMakePair(user, PermissionMap()));
}

void VYNProjectInfo::removeCollaborator(const VYNUser &user)
{
    QMutexLocker locker(&m_lock);
    const int index = indexOfMember(user.email());
    if (index >= 0)
        m_userPermissions.removeAt(index);
}

QList<VYNUser> VYNProjectInfo::collaborators() const
{
    QList<VYNUser> users;
    for (const auto &entry : m_userPermissions)
        users.append(entry.first);
    return users;
}

int VYNProjectInfo::permission(const VYNUser &user, ProjectPermissionType kind) const
{
    const int index = indexOfMember(user.email());
    if (index < 0)
        return -1;
    return m_userPermissions.at(index).second.value(kind, 0);
}

void VYNProjectInfo::setPermission(const VYNUser &user, ProjectPermissionType kind, int level)
{
    QMutexLocker locker(&m_lock);
    const int index = indexOfMember(user.email());
    if (index < 0)
        return;
    PermissionMap levels = m_userPermissions.at(index).second;
    levels.insert(kind, level);
    m_userPermissions[index] = qMakePair(user, levels);
}

VYNProjectInfo::UserPermissionList VYNProjectInfo::userPermissions() const
{
    return m_userPermissions;
}

void VYNProjectInfo::setUserPermissions(UserPermissionList permissions)
{
    QMutexLocker locker(&m_lock);
    m_userPermissions = permissions;
}

void VYNProjectInfo::addOrUpdateUserGrade(const VYNUser &user, UserInProjectGradeType grade)
{
    QMutexLocker locker(&m_lock);
    const int index = indexOfGrade(user.email());
    if (index >= 0)
        m_usersGrade[index].second = grade;
    else
        m_usersGrade.append(qMakePair(user, grade));
}

VYNProjectInfo::UserGradeList VYNProjectInfo::usersGrade() const
{
    return m_usersGrade;
}

void VYNProjectInfo::setUsersGrade(UserGradeList grades)
{
    QMutexLocker locker(&m_lock);
    m_usersGrade = grades;
}

int VYNProjectInfo::logVersion() const
{
    return m_logVersion;
}

void VYNProjectInfo::setLogVersion(int logVersion)
{
    m_logVersion = logVersion;
}

QString VYNProjectInfo::type() const
{
    return m_type;
}

void VYNProjectInfo::setType(const QString &type)
{
    m_type = type;
}

int VYNProjectInfo::projectState() const
{
    return m_projectState;
}

void VYNProjectInfo::setProjectState(const int &projectState)
{
    m_projectState = projectState;
}

int VYNProjectInfo::id() const
{
    return m_id;
}

int VYNProjectInfo::projectType() const
{
    return m_projectType;
}

void VYNProjectInfo::setProjectType(const int &projectType)
{
    m_projectType = projectType;
}

QJsonObject VYNProjectInfo::addtionalInfo() const
{
    return m_additionalInfo;
}

void VYNProjectInfo::setAddtionalInfo(const QJsonObject &info)
{
    m_additionalInfo = info;
}

VYNProjectInfo::BidStatusType VYNProjectInfo::bidStatus() const
{
    const QJsonValue value = m_additionalInfo.value(s_bidStatusKey);
    return BidStatusType(value.isDouble() ? truncatedInt(value.toDouble()) : 0);
}

void VYNProjectInfo::setBidStatus(int bidStatus)
{
    m_additionalInfo.insert(s_bidStatusKey, bidStatus);
}

void VYNProjectInfo::setDefaultBidStatus()
{
    setBidStatus(InProgress);
}

VYNProjectInfo::ProjectVersionType VYNProjectInfo::projectVersionType() const
{
    return m_projectVersionType;
}

void VYNProjectInfo::setProjectVersionType(ProjectVersionType type)
{
    m_projectVersionType = type;
}

int VYNProjectInfo::internalVersionNo() const
{
    return m_internalVersionNo;
}

void VYNProjectInfo::setInternalVersionNo(int number)
{
    m_internalVersionNo = number;
}

QString VYNProjectInfo::parentProjectGuid() const
{
    return m_parentProjectGuid;
}

void VYNProjectInfo::setParentProjectGuid(QString guid)
{
    m_parentProjectGuid = guid;
}

int VYNProjectInfo::recId() const
{
    return m_recId;
}

void VYNProjectInfo::setRecId(int recId)
{
    m_recId = recId;
}

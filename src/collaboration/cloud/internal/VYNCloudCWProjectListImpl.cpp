#include "VYNCloudCWProjectListImpl.h"

#include "VYNCWLogin.h"
#include "VYNCloudApi.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrl>

namespace {

const QString ProjectsPath = QStringLiteral("/projects");

QString dateText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

VYNCloudCWProjectListImpl::VYNCloudCWProjectListImpl()
{
    syncProjectGroups();
}

VYNCloudCWProjectListImpl::~VYNCloudCWProjectListImpl() = default;

QString VYNCloudCWProjectListImpl::productMailbox()
{
    return QStringLiteral("vyn@veltrane.com");
}

VYNUser VYNCloudCWProjectListImpl::currentUser()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    return user ? *user : VYNUser();
}

VYNProjectInfo *VYNCloudCWProjectListImpl::makeRecord(const QJsonObject &object)
{
    VYNProjectInfo *info = VYNProjectInfo::fromJson(object);
    const VYNUser creator = info->createUser();
    info->addCollaborator(creator);
    info->setPermission(creator, VYNProjectInfo::ProjectRW, 0);
    info->setPermission(creator, VYNProjectInfo::Money, 3);
    return info;
}

void VYNCloudCWProjectListImpl::fileRecord(VYNProjectInfo *info)
{
    m_projects[info->type()].append(info);
}

void VYNCloudCWProjectListImpl::notifyChanged()
{
    if (!isUpdating())
        emit changed();
}

QString VYNCloudCWProjectListImpl::genProjectName()
{
    QJsonObject answer;
    const int status = VYNCloudApi::request(VYNNetworkGet, ProjectsPath + QStringLiteral("/generate"), QString(),
                                            answer);
    if (status != 200 || !answer.contains(QStringLiteral("data")))
        return QString();
    return answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("Description")).toString();
}

int VYNCloudCWProjectListImpl::newProject(int type, const QString &name, const QString &guid, int, QJsonObject &,
                                          double *, const QString &)
{
    const VYNUser user = currentUser();
    const QString now = dateText();
    QJsonObject project{{QStringLiteral("service"), QStringLiteral("newproject")},
                        {QStringLiteral("Description"), name},
                        {QStringLiteral("ProjectGUID"), guid},
                        {QStringLiteral("CreatorName"), user.name()},
                        {QStringLiteral("CreatorEmail"), user.email()},
                        {QStringLiteral("Email"), user.email()},
                        {QStringLiteral("LastEditorName"), user.name()},
                        {QStringLiteral("LastEditorEmail"), user.email()},
                        {QStringLiteral("CreateDate"), now},
                        {QStringLiteral("LastModifyDate"), now},
                        {QStringLiteral("Amount"), QStringLiteral("0.00")},
                        {QStringLiteral("LogVersion"), -1}};
    if (type == ptProject)
        project.insert(QStringLiteral("Type"), QStringLiteral("Project"));
    else if (type == ptStdlib)
        project.insert(QStringLiteral("Type"), QStringLiteral("Stdlib"));

    QJsonObject answer;
    const int status = VYNCloudApi::requestJson(VYNNetworkPost, ProjectsPath, project, answer);
    if (status != 200 || int(answer.value(QStringLiteral("code")).toDouble()) != 1)
        return false;

    // Built from what was sent, not from the answer.
    VYNProjectInfo *info = makeRecord(project);
    {
        QWriteLocker locker(&m_lock);
        fileRecord(info);
    }
    notifyChanged();
    return true;
}

int VYNCloudCWProjectListImpl::addendumProject(const int &type, VYNProjectInfo *info, const int &,
                                               double *statusCode, const QString &)
{
    if (!info)
        return false;
    const VYNUser user = currentUser();
    QJsonObject addendum{
        {QStringLiteral("service"), QStringLiteral("addendumproject")},
        {QStringLiteral("Type"), getProjectType(static_cast<TProjectsType>(type))},
        {QStringLiteral("Name"), info->name()},
        {QStringLiteral("ProjectGUID"), info->guid()},
        {QStringLiteral("CreatorName"), user.name()},
        {QStringLiteral("CreatorEmail"), user.email()},
        {QStringLiteral("Email"), user.email()},
        {QStringLiteral("Amount"), info->amount()},
        {QStringLiteral("ProjectState"), 0},
        {QStringLiteral("BidStatus"), static_cast<int>(info->bidStatus())}};
    QJsonObject answer;
    VYNCloudApi::serviceRequest(addendum, answer);
    const int result = answer.value(QStringLiteral("statuscode")).toInt();
    if (statusCode)
        *statusCode = result;
    if (result != 1)
        return false;
    return fetchProject(info->guid());
}

bool VYNCloudCWProjectListImpl::fetchProject(const QString &guid)
{
    QJsonObject answer;
    if (VYNCloudApi::request(VYNNetworkGet, ProjectsPath + QLatin1Char('/') + guid, QString(), answer) != 200)
        return false;
    VYNProjectInfo *info = makeRecord(answer.value(QStringLiteral("data")).toObject());
    QWriteLocker locker(&m_lock);
    fileRecord(info);
    return true;
}

int VYNCloudCWProjectListImpl::newVersionProject(const int &, VYNProjectInfo *, const int &, double *)
{
    return false;
}

int VYNCloudCWProjectListImpl::newTypedProject(const int &, VYNProjectInfo *, const int &, double *, int)
{
    return false;
}

bool VYNCloudCWProjectListImpl::removeProject(const QString &guid)
{
    QJsonObject answer;
    if (VYNCloudApi::request(VYNNetworkDelete, ProjectsPath + QLatin1Char('/') + guid, QString(), answer) != 200)
        return false;
    // An opened project keeps its record until the next load.
    if (getProjectInfoByGUID(guid) && !m_openedProjects.contains(guid))
        VYNCWProjectList::removeProject(guid);
    notifyChanged();
    return true;
}

int VYNCloudCWProjectListImpl::modifyPassword(const QString &)
{
    return true;
}

bool VYNCloudCWProjectListImpl::updateProject(VYNProjectInfo *)
{
    notifyChanged();
    return true;
}

bool VYNCloudCWProjectListImpl::renameProject(const QString &, const QString &newName, const QString &guid,
                                              double *)
{
    VYNProjectInfo *info = getProjectInfoByGUID(guid);
    if (!info)
        return false;
    QJsonObject project = info->toJson();
    project.insert(QStringLiteral("Description"), newName);
    QJsonObject answer;
    if (VYNCloudApi::requestJson(VYNNetworkPut, ProjectsPath + QLatin1Char('/') + guid, project, answer) != 200)
        return false;

    info = getProjectInfoByGUID(guid);
    if (info) {
        {
            QWriteLocker locker(&m_lock);
            info->setName(newName);
        }
        emit nameChanged();
        notifyChanged();
    }
    return true;
}

bool VYNCloudCWProjectListImpl::renameProjectOnServer(const QString &, const QString &, const QString &, double *)
{
    return false;
}

bool VYNCloudCWProjectListImpl::existsProject(const QString &name)
{
    if (VYNCWProjectList::existsProject(name))
        return true;
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
    QJsonObject answer;
    if (VYNCloudApi::request(VYNNetworkGet, ProjectsPath + QStringLiteral("/exist?description=") + encoded, QString(), answer)
        != 200)
        return false;
    return int(answer.value(QStringLiteral("code")).toDouble()) == 0;
}

void VYNCloudCWProjectListImpl::markOpened(const QString &guid, int status)
{
    VYNProjectInfo *info = getProjectInfoByGUID(guid);
    if (!info)
        return;
    QWriteLocker locker(&m_lock);
    m_openedProjects.insert(guid);
    info->status(static_cast<VYNProjectInfo::Status>(status));
}

int VYNCloudCWProjectListImpl::openProject(const QString &guid, const QString &)
{
    markOpened(guid, VYNProjectInfo::Opened);
    return true;
}

int VYNCloudCWProjectListImpl::closeProject(const QString &guid)
{
    VYNCollaborator::getInstance()->reset(true, guid);
    markOpened(guid, VYNProjectInfo::Closed);
    return true;
}

int VYNCloudCWProjectListImpl::lockProject(const QString &, int)
{
    return 1;
}

QList<QString> VYNCloudCWProjectListImpl::onlineEditors(const QString &)
{
    return {};
}

int VYNCloudCWProjectListImpl::updateProjectAdditionalInfo(const QString &, const QJsonObject &)
{
    return true;
}

int VYNCloudCWProjectListImpl::updateProjectInfo(const QString &, const QJsonObject &)
{
    return true;
}

int VYNCloudCWProjectListImpl::syncProjectGroups()
{
    {
        // Readers on other threads wait for the whole reload.
        QWriteLocker locker(&m_lock);
        QJsonObject answer;
        if (VYNCloudApi::request(VYNNetworkGet, ProjectsPath, QString(), answer) != 200)
            return false;

        beginUpdate();
        for (QList<VYNProjectInfo *> &list : m_projects)
            qDeleteAll(list);
        m_projects.clear();

        const QJsonArray rows = answer.value(QStringLiteral("data")).toArray();
        for (const QJsonValue &row : rows)
            fileRecord(makeRecord(row.toObject()));

        const QString userEmail = currentUser().email();
        const QString now = dateText();
        const QList<QPair<QString, QString>> builtIns{
            {QStringLiteral("RateLibraryProject"), QStringLiteral("{4bc795a6-8ab1-4745-ab5b-2c3ec3fa6d85}")},
            {QStringLiteral("VYNInnerRateLibrary"), QStringLiteral("{5e7c38ff-98c8-46ca-b40b-9397f7bc0a8f}")}};
        for (const auto &builtIn : builtIns) {
            const QJsonObject object{{QStringLiteral("Description"), builtIn.first},
                                     {QStringLiteral("ProjectGUID"), builtIn.second},
                                     {QStringLiteral("Type"), QStringLiteral("RateLibrary")},
                                     {QStringLiteral("CreatorName"), QStringLiteral("vyn")},
                                     {QStringLiteral("CreatorEmail"), userEmail},
                                     {QStringLiteral("Email"), productMailbox()},
                                     {QStringLiteral("LastEditorName"), QStringLiteral("vyn")},
                                     {QStringLiteral("LastEditorEmail"), productMailbox()},
                                     {QStringLiteral("CreateDate"), now},
                                     {QStringLiteral("LastModifyDate"), now},
                                     {QStringLiteral("Amount"), QStringLiteral("0.00")},
                                     {QStringLiteral("LogVersion"), -1}};
            fileRecord(makeRecord(object));
        }
        endUpdate();
    }
    notifyChanged();
    return true;
}

bool VYNCloudCWProjectListImpl::allProjects(ProjectMap &)
{
    return false;
}

QJsonObject VYNCloudCWProjectListImpl::getProjectJson(const QString &)
{
    return QJsonObject();
}

bool VYNCloudCWProjectListImpl::clearProject(const QString &guid)
{
    // The base's removal takes the write lock itself; this one must not send a DELETE.
    return VYNCWProjectList::removeProject(guid);
}

#include "VYNLocalCWProjectListImpl.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNLocalStore.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"

#include <QDateTime>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

const QString kProjectTable = QStringLiteral("Project");

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// A project from a row or request object, with its creator as a member who may
// read, write and see the money.
VYNProjectInfo *projectFromJson(const QJsonObject &object)
{
    VYNProjectInfo *info = VYNProjectInfo::fromJson(object);
    const VYNUser creator = info->createUser();
    info->addCollaborator(creator);
    info->setPermission(creator, VYNProjectInfo::ProjectRW, 0);
    info->setPermission(creator, VYNProjectInfo::Money, 3);
    return info;
}

QJsonObject builtInLibrary(const QString &name, const QString &guid, const QString &time)
{
    const QString mailbox = QStringLiteral("service@veltrane.com");
    QJsonObject object;
    object.insert(QStringLiteral("Description"), name);
    object.insert(QStringLiteral("ProjectGUID"), guid);
    object.insert(QStringLiteral("Type"), QStringLiteral("RateLibrary"));
    object.insert(QStringLiteral("CreatorName"), QStringLiteral("vyn"));
    object.insert(QStringLiteral("CreatorEmail"), QString());
    object.insert(QStringLiteral("Email"), mailbox);
    object.insert(QStringLiteral("CreateDate"), time);
    object.insert(QStringLiteral("LastModifyDate"), time);
    object.insert(QStringLiteral("LastEditorName"), QStringLiteral("vyn"));
    object.insert(QStringLiteral("LastEditorEmail"), mailbox);
    object.insert(QStringLiteral("Amount"), QStringLiteral("0.00"));
    object.insert(QStringLiteral("LogVersion"), -1);
    return object;
}

VYNUser loggedInUser()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    return user ? *user : VYNUser();
}

} // namespace

VYNLocalCWProjectListImpl::VYNLocalCWProjectListImpl()
    : m_database(VYNLocalStore::serverDatabase())
{
    syncProjectGroups();
}

VYNLocalCWProjectListImpl::~VYNLocalCWProjectListImpl() = default;

IVYNTable *VYNLocalCWProjectListImpl::projectTable() const
{
    if (!m_database || !m_database->hasTable(kProjectTable))
        return nullptr;
    return m_database->findTable(kProjectTable);
}

bool VYNLocalCWProjectListImpl::nameTaken(const QString &name) const
{
    IVYNTable *table = projectTable();
    return table && VYNLocalStore::findRow(table, QStringLiteral("Description"), name);
}

void VYNLocalCWProjectListImpl::emitChanged()
{
    if (!isUpdating())
        emit changed();
}

QString VYNLocalCWProjectListImpl::genProjectName()
{
    IVYNTable *table = projectTable();
    if (!table)
        return QString();
    int n = table->recordsCount();
    QString candidate = QStringLiteral("Project-%1").arg(n);
    while (nameTaken(candidate))
        candidate = QStringLiteral("Project-%1").arg(++n);
    return candidate;
}

int VYNLocalCWProjectListImpl::newProject(int type, const QString &name, const QString &guid, int, QJsonObject &,
                                          double *, const QString &)
{
    IVYNTable *table = projectTable();
    if (!table)
        return false;
    const VYNUser user = loggedInUser();
    QJsonObject object;
    object.insert(QStringLiteral("service"), QStringLiteral("newproject"));
    if (type == ptProject || type == ptStdlib)
        object.insert(QStringLiteral("Type"), getProjectType(static_cast<TProjectsType>(type)));
    object.insert(QStringLiteral("Description"), name);
    object.insert(QStringLiteral("ProjectGUID"), guid);
    object.insert(QStringLiteral("CreatorName"), user.name());
    object.insert(QStringLiteral("CreatorEmail"), user.email());
    object.insert(QStringLiteral("Email"), user.email());
    const QString time = now();
    object.insert(QStringLiteral("LastEditorName"), user.name());
    object.insert(QStringLiteral("LastEditorEmail"), user.email());
    object.insert(QStringLiteral("CreateDate"), time);
    object.insert(QStringLiteral("LastModifyDate"), time);
    object.insert(QStringLiteral("Amount"), QStringLiteral("0.00"));
    object.insert(QStringLiteral("LogVersion"), -1);

    const bool written = VYNLocalStore::inTransaction(m_database, kProjectTable, [&] {
        auto row = table->newRecord();
        if (!row)
            return false;
        return VYNLocalStore::writeJsonToRow(table, row, object) && table->appendRecord(row);
    });
    if (!written)
        return false;

    VYNProjectInfo *info = projectFromJson(object);
    {
        QWriteLocker locker(&m_lock);
        m_projects[info->type()].append(info);
    }
    emitChanged();
    return true;
}

int VYNLocalCWProjectListImpl::addendumProject(const int &, VYNProjectInfo *, const int &, double *, const QString &)
{
    return true;
}

int VYNLocalCWProjectListImpl::newVersionProject(const int &, VYNProjectInfo *, const int &, double *)
{
    return false;
}

int VYNLocalCWProjectListImpl::newTypedProject(const int &, VYNProjectInfo *, const int &, double *, int)
{
    return true;
}

bool VYNLocalCWProjectListImpl::removeProject(const QString &guid)
{
    IVYNTable *table = projectTable();
    if (!table)
        return false;
    const bool written = VYNLocalStore::inTransaction(m_database, kProjectTable, [&] {
        auto row = VYNLocalStore::findRow(table, QStringLiteral("ProjectGUID"), guid);
        return !row || table->removeRecord(row);
    });
    if (!written)
        return false;
    // An opened project stays listed until the next refresh.
    if (getProjectInfoByGUID(guid) && !m_openedProjects.contains(guid))
        VYNCWProjectList::removeProject(guid);
    emitChanged();
    return true;
}

int VYNLocalCWProjectListImpl::modifyPassword(const QString &)
{
    return true;
}

bool VYNLocalCWProjectListImpl::updateProject(VYNProjectInfo *info)
{
    IVYNTable *table = projectTable();
    if (!table || !info)
        return false;
    const QJsonObject object = info->toJson();
    const bool written = VYNLocalStore::inTransaction(m_database, kProjectTable, [&] {
        auto row = VYNLocalStore::findRow(table, QStringLiteral("ProjectGUID"), info->guid());
        return !row || VYNLocalStore::writeJsonToRow(table, row, object);
    });
    if (!written)
        return false;
    emitChanged();
    return true;
}

bool VYNLocalCWProjectListImpl::renameProject(const QString &, const QString &newName, const QString &guid,
                                              double *statusCode)
{
    IVYNTable *table = projectTable();
    if (!table)
        return false;
    if (nameTaken(newName)) {
        if (statusCode)
            *statusCode = 301;
        return false;
    }
    const bool written = VYNLocalStore::inTransaction(m_database, kProjectTable, [&] {
        auto row = VYNLocalStore::findRow(table, QStringLiteral("ProjectGUID"), guid);
        return !row || VYNLocalStore::writeJsonToRow(table, row, {{QStringLiteral("Description"), newName}});
    });
    if (!written)
        return false;
    if (VYNProjectInfo *info = getProjectInfoByGUID(guid)) {
        {
            QWriteLocker locker(&m_lock);
            info->setName(newName);
        }
        emit nameChanged();
        emitChanged();
    }
    return true;
}

bool VYNLocalCWProjectListImpl::renameProjectOnServer(const QString &, const QString &, const QString &, double *)
{
    return false;
}

bool VYNLocalCWProjectListImpl::existsProject(const QString &name)
{
    return VYNCWProjectList::existsProject(name) || nameTaken(name);
}

void VYNLocalCWProjectListImpl::setStatus(const QString &guid, int status)
{
    VYNProjectInfo *info = getProjectInfoByGUID(guid);
    if (!info)
        return;
    QWriteLocker locker(&m_lock);
    m_openedProjects.insert(guid, info);
    info->status(static_cast<VYNProjectInfo::Status>(status));
}

int VYNLocalCWProjectListImpl::openProject(const QString &guid, const QString &)
{
    setStatus(guid, VYNProjectInfo::Opened);
    return true;
}

int VYNLocalCWProjectListImpl::closeProject(const QString &guid)
{
    VYNCollaborator::getInstance()->reset(true, guid);
    setStatus(guid, VYNProjectInfo::Closed);
    return true;
}

int VYNLocalCWProjectListImpl::lockProject(const QString &, int)
{
    return 1;
}

QList<QString> VYNLocalCWProjectListImpl::onlineEditors(const QString &)
{
    return QList<QString>();
}

int VYNLocalCWProjectListImpl::updateProjectAdditionalInfo(const QString &, const QJsonObject &)
{
    return true;
}

int VYNLocalCWProjectListImpl::updateProjectInfo(const QString &, const QJsonObject &)
{
    return true;
}

int VYNLocalCWProjectListImpl::syncProjectGroups()
{
    IVYNTable *table = projectTable();
    {
        QWriteLocker locker(&m_lock);
        beginUpdate();
        for (QList<VYNProjectInfo *> &list : m_projects)
            qDeleteAll(list);
        m_projects.clear();
        if (table) {
            const int count = table->recordsCount();
            for (int i = 0; i < count; ++i) {
                VYNProjectInfo *info = projectFromJson(VYNLocalStore::rowToJson(table, table->getRecord(i)));
                m_projects[info->type()].append(info);
            }
        }
        const QString time = now();
        const QJsonObject libraries[] = {
            builtInLibrary(QStringLiteral("RateLibraryProject"), QStringLiteral("{4bc795a6-8ab1-4745-ab5b-2c3ec3fa6d85}"),
                           time),
            builtInLibrary(QStringLiteral("VYNInnerRateLibrary"),
                           QStringLiteral("{5e7c38ff-98c8-46ca-b40b-9397f7bc0a8f}"), time),
        };
        for (const QJsonObject &library : libraries) {
            VYNProjectInfo *info = projectFromJson(library);
            m_projects[info->type()].append(info);
        }
        endUpdate();
    }
    emitChanged();
    return table != nullptr;
}

bool VYNLocalCWProjectListImpl::allProjects(ProjectMap &)
{
    return false;
}

QJsonObject VYNLocalCWProjectListImpl::getProjectJson(const QString &)
{
    return QJsonObject();
}

bool VYNLocalCWProjectListImpl::clearProject(const QString &guid)
{
    return VYNCWProjectList::removeProject(guid);
}

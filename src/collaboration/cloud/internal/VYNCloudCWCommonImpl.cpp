#include "VYNCloudCWCommonImpl.h"
#include "vyncloudtables.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelMgr.h"
#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"
#include "IVYNSimpleTableSchema.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNFieldSchema.h"
#include "VYNCWLogin.h"
#include "VYNCloudApi.h"
#include "VYNCloudServerInfo.h"
#include "VYNCollaborator.h"
#include "VYNUser.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const int ReportSeconds = 300;

QString tablePath(const QString &tableName)
{
    return QStringLiteral("/tables/") + tableName.toLower();
}

} // namespace

VYNCloudCWCommonImpl::VYNCloudCWCommonImpl()
    : m_lastActivity(QTime::currentTime())
{
}

VYNCloudCWCommonImpl::~VYNCloudCWCommonImpl()
{
    for (IVYNSimpleTable *table : qAsConst(m_tables))
        delete table;
}

bool VYNCloudCWCommonImpl::updateTable(IVYNSimpleTable *table, int)
{
    if (!table)
        return false;
    QJsonArray rows;
    for (int i = 0; i < table->count(); ++i)
        rows.append(table->records(i)->toJson());
    const QString body = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));

    QJsonObject answer;
    if (VYNCloudApi::request(VYNNetworkPut, tablePath(table->name()), body, answer) != 200)
        return false;

    // A different table cached under the name may still be held by a caller;
    // it is left to that caller rather than destroyed under it.
    m_tables.insert(table->name(), table);
    return true;
}

IVYNSimpleTable *VYNCloudCWCommonImpl::getTable(const QString &tableName)
{
    if (!VYNCloudServerInfo::getInstance()->isConfigured())
        return nullptr;
    QJsonObject answer;
    if (VYNCloudApi::request(VYNNetworkGet, tablePath(tableName), QString(), answer) != 200)
        return nullptr;

    IVYNSimpleTable *result = nullptr;
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (data.isArray() && !data.toArray().isEmpty()) {
        const QJsonArray rows = data.toArray();
        result = IVYNSimpleTable::create(tableName);
        IVYNSimpleTableSchema *schema = result->schema();
        for (const QString &field : rows.first().toObject().keys()) {
            if (!schema->hasField(field))
                schema->addField(field);
        }
        for (const QJsonValue &row : rows) {
            const QJsonObject object = row.toObject();
            IVYNSimpleRecord *record = result->newRecord();
            for (int f = 0; f < schema->fieldCount(); ++f) {
                const QString field = schema->fields(f);
                record->setValue(field, object.value(field).toVariant());
            }
            result->append(record);
        }
    } else {
        result = localDictionaryTable(tableName);
    }

    IVYNSimpleTable *old = m_tables.take(tableName);
    if (old != result)
        delete old;
    m_tables.insert(tableName, result);
    return result;
}

IVYNSimpleTable *VYNCloudCWCommonImpl::localDictionaryTable(const QString &tableName)
{
    IVYNSQLiteModel *model = SQLiteModelMgr()->findModel(QStringLiteral("SysInfo.db"));
    if (!model)
        return nullptr;
    IVYNTable *local = model->findTable(tableName + QStringLiteral("Dict"));
    if (!local)
        return nullptr;

    return vyncloudtables::toSimpleTable(local, tableName);
}

IVYNSimpleTable *VYNCloudCWCommonImpl::cachedTable(const QString &tableName)
{
    IVYNSimpleTable *table = m_tables.value(tableName);
    return table ? table : getTable(tableName);
}

void VYNCloudCWCommonImpl::recordActivity()
{
    recordActivityAt(QTime::currentTime());
}

void VYNCloudCWCommonImpl::recordActivityAt(const QTime &now)
{
    // A count that arrives while a report is being sent is dropped.
    if (!m_activityLock.tryLock())
        return;
    const int seconds = m_lastActivity.secsTo(now);
    if (seconds > ReportSeconds) {
        m_activeSeconds = 0;
    } else {
        m_activeSeconds += seconds;
        if (m_activeSeconds >= ReportSeconds) {
            reportWorkingTime(m_activeSeconds / 60);
            m_activeSeconds = 0;
        }
    }
    m_lastActivity = now;
    m_activityLock.unlock();
}

void VYNCloudCWCommonImpl::reportWorkingTime(int minutes)
{
    if (!VYNCloudServerInfo::getInstance()->isConfigured())
        return;
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    if (!user)
        return;
    QJsonObject body{{QStringLiteral("service"), QStringLiteral("logworkingtime")},
                     {QStringLiteral("email"), user->email()},
                     {QStringLiteral("workingTime"), minutes}};
    QJsonObject answer;
    VYNCloudApi::requestJson(VYNNetworkPost, QStringLiteral("/workingtime"), body, answer);
}

int VYNCloudCWCommonImpl::comResourceVersion(const QString &, int, QString &)
{
    return 0;
}

int VYNCloudCWCommonImpl::downloadComResource(const QString &, const QString &, int)
{
    return 1;
}

IVYNSimpleTable *VYNCloudCWCommonImpl::getAllTrades()
{
    return nullptr;
}

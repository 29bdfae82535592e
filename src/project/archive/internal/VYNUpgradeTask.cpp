#include "VYNUpgradeTask.h"

#include "VYNInnerRLProjectConsts.h"
#include "VYNLog.h"
#include "vynupgradesql.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>

using vynupgradesql::quoteName;

namespace {

constexpr int RateLibraryProjectType = 4;
constexpr int TenderSubmissionProjectType = 3;

} // namespace

VYNUpgradeTask::VYNUpgradeTask() = default;

VYNUpgradeTask::VYNUpgradeTask(const VYNUpgradeTask &other) = default;

VYNUpgradeTask &VYNUpgradeTask::operator=(const VYNUpgradeTask &other) = default;

VYNUpgradeTask::~VYNUpgradeTask() = default;

bool VYNUpgradeTask::upgrade(const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    Q_UNUSED(db)
    Q_UNUSED(templateDb)
    m_db.transaction();
    const bool done = updateValue();
    if (done) {
        if (m_db.commit())
            return true;
        // A step whose work cannot be committed has not done it.
        m_lastError = m_db.lastError().text();
        m_db.rollback();
    } else {
        m_lastError = m_db.lastError().text();
        m_db.rollback();
    }
    VYN_LOG_ERROR(QStringLiteral("VYNUpgrade From %1 Upgrade Fail!").arg(version()));
    return false;
}

bool VYNUpgradeTask::updateValue()
{
    return true;
}

QStringList VYNUpgradeTask::getTableKeyFields(const QString &table)
{
    Q_UNUSED(table)
    return {QStringLiteral("ItemID")};
}

VYNFlags<dbUpgrade::VYNUpgradeType> VYNUpgradeTask::getUpgradeTypes() const
{
    return m_upgradeTypes;
}

VYNFlags<dbUpgrade::VYNUpgradeType> VYNUpgradeTask::curUpgradeTypes() const
{
    return m_curUpgradeTypes;
}

void VYNUpgradeTask::setCurUpgradeTypes(VYNFlags<dbUpgrade::VYNUpgradeType> types)
{
    m_curUpgradeTypes = types;
}

const QString &VYNUpgradeTask::getLastError() const
{
    return m_lastError;
}

void VYNUpgradeTask::loadDatabase(QSqlDatabase db, QSqlDatabase templateDb)
{
    m_db = db;
    m_templateDB = templateDb;
    m_query = QSqlQuery(m_db);
    m_templateQuery = QSqlQuery(m_templateDB);
}

void VYNUpgradeTask::releaseDatabase()
{
    m_query = QSqlQuery();
    m_templateQuery = QSqlQuery();
    m_db = QSqlDatabase();
    m_templateDB = QSqlDatabase();
}

bool VYNUpgradeTask::upgradeFile(const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    VYN_LOG_INFO(QStringLiteral("VYNUpgradeTask : ") + version());
    return upgrade(db, templateDb);
}

bool VYNUpgradeTask::AlterTable(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    if (table.isEmpty() || !db.isOpen() || !templateDb.isOpen())
        return false;
    bool ok = false;
    const QString definition = vynupgradesql::tableDefinition(templateDb, table, &ok);
    if (!ok)
        return false;
    QString error;
    const QStringList templateColumns = vynupgradesql::columnNames(templateDb, table, &error);
    if (!error.isEmpty())
        return false;
    vynupgradesql::tableDefinition(db, table, &ok);
    if (!ok)
        return false;
    QSqlQuery present(db);
    present.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND tbl_name = ?"));
    present.addBindValue(table);
    if (!present.exec() || !present.next())
        return false;
    const bool hasTable = present.value(0).toInt() > 0;
    present.finish();
    if (!hasTable)
        return vynupgradesql::exec(db, definition, &m_lastError);
    const QString temp = table + QStringLiteral("_temp");
    if (!vynupgradesql::renameTable(db, table, temp, &m_lastError) || !vynupgradesql::exec(db, definition, &m_lastError))
        return false;
    const QStringList oldColumns = vynupgradesql::columnNames(db, temp, &error);
    return !oldColumns.isEmpty()
           && vynupgradesql::copyCommonColumns(db, table, templateColumns, temp, oldColumns, &m_lastError)
           && vynupgradesql::exec(db, QStringLiteral("DROP TABLE %1").arg(quoteName(temp)), &m_lastError);
}

bool VYNUpgradeTask::addRecordsFromTemplateTable(const QString &table, QString condition)
{
    const QStringList columns = getTablefields(table);
    QString select = QStringLiteral("SELECT * FROM %1").arg(quoteName(table));
    if (!condition.isEmpty())
        select += QStringLiteral(" where ") + condition;
    if (!m_templateQuery.exec(select))
        return false;
    if (columns.isEmpty())
        return false;
    QVector<QVariantList> values(columns.size());
    bool collected = false;
    const QStringList keyFields = getTableKeyFields(table);
    while (m_templateQuery.next()) {
        const QSqlRecord row = m_templateQuery.record();
        if (isRecordExisted(table, keyFields, getTableKeyFieldValues(row, keyFields)))
            continue;
        for (int i = 0; i < columns.size(); ++i)
            values[i].append(row.value(columns.at(i)));
        collected = true;
    }
    m_templateQuery.finish();
    if (!collected)
        return true;
    QSqlQuery insert(m_db);
    if (!insert.prepare(QStringLiteral("insert into %1(%2) values (%3)")
                            .arg(quoteName(table), vynupgradesql::quoteNames(columns), getSqlMarks(columns))))
        return false;
    for (const QVariantList &column : qAsConst(values))
        insert.addBindValue(column);
    if (insert.execBatch())
        return true;
    m_lastError = insert.lastError().text();
    return false;
}

bool VYNUpgradeTask::isRecordExisted(const QString &table, const QString &field, const QString &value)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(quoteName(table), quoteName(field), value)))
        return false;
    return query.next() && query.value(0).toInt() > 0;
}

bool VYNUpgradeTask::isRecordExisted(const QString &table, QStringList keyFields, QStringList keyValues)
{
    if (keyFields.isEmpty() || keyFields.size() != keyValues.size())
        return false;
    // The key values are data of the template: bound, never spliced into the statement.
    QStringList condition;
    for (const QString &field : qAsConst(keyFields))
        condition.append(QStringLiteral("%1 = ?").arg(quoteName(field)));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                      .arg(quoteName(table), condition.join(QLatin1String(" AND "))));
    for (const QString &value : qAsConst(keyValues))
        query.addBindValue(value);
    if (!query.exec())
        return false;
    return query.next() && query.value(0).toInt() > 0;
}

QStringList VYNUpgradeTask::getTablefields(const QString &table)
{
    QStringList fields;
    if (!m_templateQuery.exec(QStringLiteral("pragma table_info(%1)").arg(quoteName(table))))
        return fields;
    while (m_templateQuery.next())
        fields.append(m_templateQuery.value(1).toString());
    m_templateQuery.finish();
    return fields;
}

QString VYNUpgradeTask::getSqlMarks(QStringList fields)
{
    QStringList marks;
    for (int i = 0; i < fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1String(" ,"));
}

QStringList VYNUpgradeTask::getTableKeyFieldValues(const QSqlRecord &record, QStringList keyFields)
{
    QStringList values;
    for (const QString &field : qAsConst(keyFields))
        values.append(record.value(field).toString());
    return values;
}

bool VYNUpgradeTask::isTriggerExisted(const QString &name)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

int VYNUpgradeTask::curProductRuleType()
{
    if (!m_query.exec(QStringLiteral("SELECT ProductRuleType FROM ProjectInfo")) || !m_query.next())
        return -1;
    const int type = m_query.value(0).toInt();
    m_query.finish();
    return type;
}

projectinfo::VYNProjectState VYNUpgradeTask::curProjectState()
{
    if (!m_query.exec(QStringLiteral("SELECT ProjectState FROM ProjectInfo")) || !m_query.next())
        return projectinfo::psNone;
    const auto state = projectinfo::VYNProjectState(m_query.value(0).toInt());
    m_query.finish();
    return state;
}

QString VYNUpgradeTask::optimizeString(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1String("''"));
}

int VYNUpgradeTask::projectTypeAndGuid(QString *guid)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT * FROM ProjectInfo LIMIT 1")) || !query.next())
        return -1;
    if (guid)
        *guid = query.value(QStringLiteral("ProjectGuid")).toString();
    return query.value(QStringLiteral("ProjectType")).toInt();
}

bool VYNUpgradeTask::isRLProject()
{
    return projectTypeAndGuid(nullptr) == RateLibraryProjectType;
}

bool VYNUpgradeTask::isTenderSubmission()
{
    return projectTypeAndGuid(nullptr) == TenderSubmissionProjectType;
}

bool VYNUpgradeTask::isInnerRLProject()
{
    QString guid;
    return projectTypeAndGuid(&guid) == RateLibraryProjectType && VYNInnerRLProjectConsts::isInnerRLProject(guid);
}

bool VYNUpgradeTask::updateRecno(const QString &table, const QString &keyField)
{
    QSqlQuery select(m_db);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT %1, recno FROM %2 ORDER BY recno ASC").arg(quoteName(keyField), quoteName(table))))
        return false;
    QVariantList numbers;
    QVariantList keys;
    while (select.next()) {
        numbers.append(numbers.size());
        keys.append(select.value(0).toLongLong());
    }
    select.finish();
    QSqlQuery update(m_db);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?").arg(quoteName(table), quoteName(keyField))))
        return false;
    update.addBindValue(numbers);
    update.addBindValue(keys);
    return update.execBatch();
}

int VYNUpgradeTask::getRecordCount(const QString &table)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoteName(table))) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool VYNUpgradeTask::isPublishOrAddendum()
{
    if (!m_query.exec(QStringLiteral("select OrginReportPublishVersion from ProjectInfo")))
        return false;
    QString version;
    while (m_query.next())
        version = m_query.value(0).toString();
    m_query.finish();
    return !version.isEmpty() && version.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0;
}

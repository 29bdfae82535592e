#include "VYNLocalCWCommonImpl.h"

#include "IVYNFieldSchema.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"
#include "IVYNSimpleTableSchema.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNLocalStore.h"
#include "vyncloudtables.h"

#include <QJsonValue>

#include <algorithm>

VYNLocalCWCommonImpl::VYNLocalCWCommonImpl()
    : m_database(VYNLocalStore::serverDatabase())
{
}

VYNLocalCWCommonImpl::~VYNLocalCWCommonImpl()
{
    qDeleteAll(m_cache);
}

IVYNSimpleTable *VYNLocalCWCommonImpl::readTable(const QString &databaseTable, const QString &name) const
{
    if (!m_database || !m_database->hasTable(databaseTable))
        return nullptr;
    IVYNTable *source = m_database->findTable(databaseTable);
    if (!source)
        return nullptr;
    return vyncloudtables::toSimpleTable(source, name);
}

bool VYNLocalCWCommonImpl::updateTable(IVYNSimpleTable *table, int)
{
    if (!table || !m_database)
        return false;
    const QString name = table->name();
    if (m_database->hasTable(name)) {
        IVYNTable *target = m_database->findTable(name);
        if (!target)
            return false;
        const bool written = VYNLocalStore::inTransaction(m_database, name, [&] {
            const int count = target->recordsCount();
            IVYNTable::RecordList rows;
            for (int i = 0; i < count; ++i)
                rows.append(target->getRecord(i));
            if (!target->removeRecords(rows))
                return false;
            IVYNSimpleTableSchema *fields = table->schema();
            for (int i = 0; i < table->count(); ++i) {
                IVYNSimpleRecord *record = table->records(i);
                QJsonObject object;
                for (int field = 0; field < fields->fieldCount(); ++field) {
                    const QString column = fields->fields(field);
                    if (const QVariant *value = record->value(column))
                        object.insert(column, QJsonValue::fromVariant(*value));
                }
                auto row = target->newRecord();
                if (!row)
                    return false;
                if (!VYNLocalStore::writeJsonToRow(target, row, object) || !target->appendRecord(row))
                    return false;
            }
            return true;
        });
        if (!written)
            return false;
    }
    // The old cached table may still be in a caller's hands.
    m_cache.remove(name);
    m_cache.insert(name, table);
    return true;
}

IVYNSimpleTable *VYNLocalCWCommonImpl::getTable(const QString &tableName)
{
    if (!m_database || !m_database->hasTable(tableName))
        return nullptr;
    IVYNTable *table = m_database->findTable(tableName);
    if (!table)
        return nullptr;
    IVYNSimpleTable *result = table->recordsCount() > 0
                                  ? readTable(tableName, tableName)
                                  : readTable(tableName + QStringLiteral("Dict"), tableName);
    delete m_cache.take(tableName);
    m_cache.insert(tableName, result);
    return result;
}

IVYNSimpleTable *VYNLocalCWCommonImpl::cachedTable(const QString &tableName)
{
    if (IVYNSimpleTable *table = m_cache.value(tableName))
        return table;
    return getTable(tableName);
}

void VYNLocalCWCommonImpl::recordActivity()
{
}

int VYNLocalCWCommonImpl::comResourceVersion(const QString &, int, QString &)
{
    return 0;
}

int VYNLocalCWCommonImpl::downloadComResource(const QString &, const QString &, int)
{
    return true;
}

IVYNSimpleTable *VYNLocalCWCommonImpl::getAllTrades()
{
    return nullptr;
}

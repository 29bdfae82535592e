#include "VYNTable.h"

#include "IVYNFieldCalculator.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNViewFilter.h"
#include "VYNFieldSchema.h"
#include "VYNModelException.h"
#include "VYNOwnTransaction.h"
#include "VYNRecord.h"
#include "VYNRowLayout.h"
#include "VYNSQLiteModel.h"
#include "VYNSQLiteModelCommand_AddRecord.h"
#include "VYNSQLiteModelCommand_ClearCalculatorField.h"
#include "VYNSQLiteModelCommand_ClearCalculatorFields.h"
#include "VYNSQLiteModelCommand_SetField.h"
#include "VYNSqlCondition.h"
#include "VYNTableRecordStore.h"
#include "VYNTableSchema.h"
#include "VYNTableStaticView.h"
#include "VYNTableView.h"
#include "vynrecordlist.h"
#include "vynrowblock.h"
#include "vynsqltext.h"

#include "VYNLog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QThread>

namespace {

bool isCalculated(IVYNFieldSchema *field)
{
    return field && (field->getFieldType() == ftCalc || field->getFieldType() == ftNullCalc);
}

// Turns the model's cache switch off for a scope and puts back what it was.
class CacheSwitchOff
{
public:
    explicit CacheSwitchOff(VYNSQLiteModel *model)
        : m_model(model)
        , m_previous(model->getCacheCalculatorValue())
    {
        m_model->setCacheCalculatorValue(false);
    }
    ~CacheSwitchOff() { m_model->setCacheCalculatorValue(m_previous); }

private:
    VYNSQLiteModel *m_model;
    bool m_previous;
};

} // namespace

VYNTable::VYNTable(VYNSQLiteModel *model, const QString &name)
    : VYNTableEvent(model)
    , m_name(name)
    , m_schema(nullptr)
    , m_store(nullptr)
{
    m_schema = new VYNTableSchema(this);
    m_store = new VYNTableRecordStore(model, m_schema, this);
}

VYNTable::~VYNTable()
{
    delete m_store;
    delete m_schema;
    if (m_newLayout)
        m_newLayout->deref();
}

void VYNTable::initializeTable()
{
    m_schema->initialize();
    for (int i = 0; i < m_schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = m_schema->getFieldSchema(i);
        if (field->getFieldType() == ftForeignKey)
            m_store->registerForeignKeyIndex(field);
    }
    // The rows are read when something first needs them.
}

QString VYNTable::quoted(const QString &name) const
{
    return vynsqltext::identifier(getDatabase().driver(), name);
}

QSqlDatabase VYNTable::getDatabase() const
{
    return m_model->getDatabase();
}

bool VYNTable::onForeignThread() const
{
    return QCoreApplication::instance() && QThread::currentThread() != m_model->ownerThread();
}

bool VYNTable::isRecording() const
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    return center->logCommandEnabled() && !center->inUndoRedo();
}

// ---------------------------------------------------------------- records

vynrowblock::Block *VYNTable::newRow()
{
    QMutexLocker locker(&m_bufferMutex);
    // The layout holds while every field keeps its kind; compared in place, as this runs per record.
    const int fieldCount = m_schema->fieldCount(false);
    bool sameKinds = m_newLayout && fieldCount == m_bufferSignature.size();
    for (int i = 0; sameKinds && i < fieldCount; ++i)
        sameKinds = m_bufferSignature.at(i) == m_schema->fieldAt(i)->getFieldAttrType();
    if (!sameKinds) {
        QVector<int> signature;
        signature.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            signature.append(m_schema->getFieldSchema(i)->getFieldAttrType());
        auto *layout = new VYNRowLayout;
        QVector<QPair<int, QVariant>> defaults;
        for (int i = 0; i < m_schema->fieldCount(false); ++i) {
            VYNFieldSchema *schema = m_schema->fieldAt(i);
            if (schema->getFieldAttrType() == faVirtual)
                continue;
            const QVariant::Type type = QVariant::Type(schema->getFieldDataType());
            if (schema->hasDefaultValue())
                defaults.append({layout->count(), schema->getDefaultValue()});
            // Calculated fields without a column never reach an INSERT.
            layout->append(schema->getFieldName(), type, schema->isDatabaseColumn(), QVariant(type));
        }
        layout->ref();
        if (m_newLayout)
            m_newLayout->deref();
        m_newLayout = layout;
        m_newDefaults = defaults;
        m_bufferSignature = signature;
    }
    // Room for the values a new record is usually given, so that filling it seldom grows it.
    vynrowblock::Block *row
        = vynrowblock::create(m_newLayout, qMax(m_newDefaults.size(), qMin(m_newLayout->count(), 8)));
    for (const auto &value : qAsConst(m_newDefaults))
        vynrowblock::set(row, value.first, value.second);
    return row;
}

QSqlRecord VYNTable::newRecordBuffer()
{
    vynrowblock::Block *row = newRow();
    QSqlRecord buffer = row->layout->emptyRecord();
    for (int i = 0; i < buffer.count(); ++i)
        buffer.setValue(i, vynrowblock::value(row, i));
    vynrowblock::destroy(row);
    return buffer;
}

IVYNRecord *VYNTable::doCreateRecord(const QSqlRecord &row)
{
    return nullptr;
}

IVYNRecord *VYNTable::doCreateRecord()
{
    return nullptr;
}

VYNTable::RecordPtr VYNTable::createRecord()
{
    if (IVYNRecord *record = doCreateRecord())
        return RecordPtr(record);
    // The record and its counts in one allocation: one malloc and one free fewer per row.
    return std::make_shared<VYNRecord>(this);
}

VYNTable::RecordPtr VYNTable::createRecord(const QSqlRecord &row)
{
    IVYNRecord *record = doCreateRecord(row);
    return RecordPtr(record ? record : new VYNRecord(this, row));
}

VYNTable::RecordPtr VYNTable::newRecord()
{
    return createRecord();
}

void VYNTable::restoreRecordRow(const RecordPtr &record, const QSqlRecord &row)
{
    if (auto *target = dynamic_cast<VYNRecord *>(record.get()))
        m_store->restoreRowValues(target, row);
}

// ---------------------------------------------------------------- events

bool VYNTable::canInsertRecord(RecordPtr record)
{
    return askBeforeInsert(record);
}

bool VYNTable::canDeleteRecord(RecordPtr record, const RecordList &removedTogether)
{
    return askBeforeDelete(record, removedTogether);
}

bool VYNTable::canMoveRecord(const IVYNTable *table, int from, int to)
{
    return askBeforeMove(table, from, to);
}

bool VYNTable::canUpdateField(const RecordPtr &record, IVYNFieldSchema *field, QVariant newValue)
{
    return askBeforeUpdate(record, field->getFieldName(), newValue);
}

// ---------------------------------------------------------------- inserts

bool VYNTable::insertRecord(int position, RecordPtr record, bool commandFlag)
{
    if (onForeignThread())
        return m_model->exec_insertRecord(this, position, record);
    if (!record || record->table() != this)
        return false;
    if (!canInsertRecord(record))
        return false;
    if (!doInsertRecordToTable(position, record, false, commandFlag))
        return false;
    notifyAfterInsertRecord(record);
    return true;
}

bool VYNTable::appendRecord(RecordPtr record)
{
    return insertRecord(-1, std::move(record), false);
}

bool VYNTable::insertRecordEx(int position, RecordPtr record)
{
    if (onForeignThread())
        return m_model->exec_insertRecord(this, position, record);
    if (!record || record->table() != this)
        return false;
    if (!doInsertRecordToTable(position, record, true, false))
        return false;
    notifyAfterInsertRecord(record);
    return true;
}

bool VYNTable::doInsertRecordToTable(int position, const RecordPtr &record, bool exact, bool commandFlag)
{
    return m_store->doInsertRecordToTable(position, record, exact, commandFlag);
}

bool VYNTable::batchAppendRecords(const RecordList &records)
{
    for (const RecordPtr &record : records) {
        if (!record || record->table() != this)
            return false;
    }
    if (!m_store->doBatchInsertRecordsToTable(records))
        return false;
    // Appended rows are undoable like any insert.
    if (isRecording()) {
        for (const RecordPtr &record : records) {
            const int position = record->recno();
            int prevId = -1;
            if (position > 0) {
                if (const RecordPtr previous = m_store->getRecord(position - 1))
                    prevId = previous->id();
            }
            m_model->addCommand(
                new VYNSQLiteModelCommand_AddRecord(m_name, record->id(), prevId, false,
                                                    static_cast<VYNRecord *>(record.get())->storedCopy()));
        }
    }
    for (const RecordPtr &record : records)
        notifyAfterInsertRecord(record);
    return true;
}

bool VYNTable::doBatchInsertRecordsToTable(const RecordList &records)
{
    return m_store->doBatchInsertRecordsToTable(records);
}

bool VYNTable::copyRecord(const RecordPtr &source)
{
    if (!source)
        return false;
    RecordPtr copy;
    if (!m_store->doCopyRecord2Table(source, copy) || !copy)
        return false;
    notifyAfterInsertRecord(copy);
    return true;
}

bool VYNTable::doCopyRecord2Table(const RecordPtr &source, RecordPtr &out)
{
    return m_store->doCopyRecord2Table(source, out);
}

// ---------------------------------------------------------------- lookups

VYNTable::RecordPtr VYNTable::findByID(int id)
{
    return m_store->findByID(id);
}

int VYNTable::recordsCount()
{
    return m_store->recordsCount();
}

VYNTable::RecordPtr VYNTable::getRecord(int position)
{
    return m_store->getRecord(position);
}

VYNTable::RecordPtr VYNTable::firstRecord()
{
    return m_store->anyRecord();
}

int VYNTable::getMaxID()
{
    if (m_schema->getKeyFieldName().isEmpty())
        return -1;
    QSqlQuery query(getDatabase());
    if (!m_model->execQuery(query, QStringLiteral("SELECT MAX(%1) FROM %2")
                                       .arg(quoted(m_schema->getKeyFieldName()), quoted(m_name)))
        || !query.next())
        return -1;
    return int(query.value(0).toLongLong());
}

int VYNTable::getRangeMaxID(int low, int high)
{
    if (m_schema->getKeyFieldName().isEmpty())
        return -1;
    QSqlQuery query(getDatabase());
    const QString key = quoted(m_schema->getKeyFieldName());
    if (!m_model->execQuery(query, QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 > %3 AND %1 <= %4")
                                       .arg(key, quoted(m_name))
                                       .arg(low)
                                       .arg(high))
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

int VYNTable::getFieldIndex(const QString &fieldName)
{
    IVYNFieldSchema *field = m_schema->findFieldSchema(fieldName);
    return field ? field->getFieldIndex() : -1;
}

VYNTable::RecordList VYNTable::indexedRecords(const VYNSqlCondition &equality, bool sorted, bool &usedIndex)
{
    usedIndex = false;
    VYNSqlConditionPrivate *node = equality.getImpl();
    if (node->type != sctField || node->value.type() != QVariant::Int)
        return RecordList();
    IVYNFieldSchema *field = m_schema->findFieldSchema(node->fieldName);
    if (!field || !m_store->hasForeignKeyIndex(field))
        return RecordList();
    usedIndex = true;
    return m_store->detailRecordsFromIndex(field, node->value.toInt(), sorted);
}

VYNTable::RecordList VYNTable::recordQuery(const VYNSqlCondition *condition, bool inPositionOrder)
{
    RecordList result;
    if (m_schema->getKeyFieldName().isEmpty())
        return result;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted(m_schema->getKeyFieldName()), quoted(m_name));
    if (condition && condition->isHasConition())
        sql += QStringLiteral(" WHERE ") + condition->toSql(m_schema, getDatabase().driver());
    if (inPositionOrder && m_schema->hasRecnoField())
        sql += QStringLiteral(" ORDER BY recno");
    QSqlQuery query(getDatabase());
    if (!m_model->execQuery(query, sql))
        return result;
    while (query.next()) {
        if (const RecordPtr record = findByID(query.value(0).toInt()))
            result.append(record);
    }
    return result;
}

VYNTable::RecordPtr VYNTable::findByCondition(const VYNSqlCondition &condition)
{
    bool usedIndex = false;
    const RecordList indexed = indexedRecords(condition, true, usedIndex);
    if (usedIndex)
        return indexed.isEmpty() ? RecordPtr() : indexed.first();
    if (m_schema->getKeyFieldName().isEmpty())
        return RecordPtr();
    QSqlQuery query(getDatabase());
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(quoted(m_schema->getKeyFieldName()), quoted(m_name),
                                 condition.toSql(m_schema, getDatabase().driver()));
    if (!m_model->execQuery(query, sql) || !query.next())
        return RecordPtr();
    return findByID(query.value(0).toInt());
}

VYNTable::RecordList VYNTable::findRecordsByCondition(const VYNSqlCondition &condition)
{
    return recordQuery(&condition, false);
}

VYNTable::RecordList VYNTable::createRecordList(const VYNSqlCondition &condition, bool sorted)
{
    VYNSqlConditionPrivate *node = condition.getImpl();
    bool usedIndex = false;
    switch (node->type) {
    case sctNone: {
        RecordList all = m_store->allRecords();
        if (sorted)
            sortRecordListRecno(all);
        return all;
    }
    case sctField: {
        const RecordList indexed = indexedRecords(condition, sorted, usedIndex);
        if (usedIndex)
            return indexed;
        break;
    }
    case sctAnd: {
        const VYNSqlCondition *left = node->left;
        const VYNSqlCondition *right = node->right;
        if (!left || !right)
            break;
        const VYNSqlCondition *equality = nullptr;
        const VYNSqlCondition *rest = nullptr;
        if (left->getImpl()->type == sctField) {
            equality = left;
            rest = right;
        } else if (right->getImpl()->type == sctField) {
            equality = right;
            rest = left;
        }
        if (!equality)
            break;
        const RecordList indexed = indexedRecords(*equality, sorted, usedIndex);
        if (!usedIndex)
            break;
        RecordList result;
        for (const RecordPtr &record : indexed) {
            if (rest->acceptRecord(record))
                result.append(record);
        }
        return result;
    }
    default:
        break;
    }
    return recordQuery(&condition);
}

VYNTable::RecordList VYNTable::createRecordList(const QString &fieldName, int value, bool sorted)
{
    IVYNFieldSchema *field = m_schema->findFieldSchema(fieldName);
    if (field && m_store->hasForeignKeyIndex(field))
        return m_store->detailRecordsFromIndex(field, value, sorted);
    return createRecordList(VYNSqlCondition(fieldName, QVariant(value)), sorted);
}

VYNTable::RecordList VYNTable::getRecordDetailRecords(int id, IVYNTable *detailTable, IVYNFieldSchema *foreignKey,
                                                      bool directOnly, bool sorted)
{
    auto *detail = detailTable ? dynamic_cast<VYNTable *>(detailTable) : this;
    if (!detail || !foreignKey || foreignKey->getFieldType() != ftForeignKey
        || foreignKey->getForeignTableName() != m_name
        || foreignKey->getForeignFieldName() != m_schema->getKeyFieldName() || m_schema->getKeyFieldName().isEmpty())
        return RecordList();
    RecordList result = detail->m_store->detailRecordsFromIndex(foreignKey, id, sorted);
    if (directOnly || result.isEmpty())
        return result;

    IVYNFieldSchema *selfLink = nullptr;
    if (detail == this) {
        selfLink = foreignKey;
    } else {
        VYNTableSchema *schema = detail->m_schema;
        for (int i = 0; i < schema->fieldCount(false) && !selfLink; ++i) {
            IVYNFieldSchema *field = schema->getFieldSchema(i);
            if (field->getFieldType() == ftForeignKey && field->getForeignTableName() == detail->m_name
                && field->getForeignFieldName() == schema->getKeyFieldName())
                selfLink = field;
        }
    }
    if (!selfLink)
        return result;
    // Breadth first; a cycle of parent links ends at the first repeated id.
    QSet<int> seen;
    if (detail == this)
        seen.insert(id);
    for (const RecordPtr &record : qAsConst(result))
        seen.insert(record->id());
    for (int i = 0; i < result.size(); ++i) {
        const RecordList children = detail->m_store->detailRecordsFromIndex(selfLink, result.at(i)->id(), sorted);
        for (const RecordPtr &child : children) {
            if (seen.contains(child->id()))
                continue;
            seen.insert(child->id());
            result.append(child);
        }
    }
    return result;
}

VYNTable::RecordList VYNTable::getRecordDetailRecords(VYNRecord *record, const QString &detailTableName,
                                                      const QString &foreignKeyName, bool directOnly, bool sorted)
{
    if (!record)
        return RecordList();
    VYNTable *detail = detailTableName.isEmpty() ? this : dynamic_cast<VYNTable *>(m_model->findTable(detailTableName));
    if (!detail)
        return RecordList();
    IVYNFieldSchema *field = detail->m_schema->findFieldSchema(foreignKeyName);
    if (!field) {
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].").arg(detail->m_name, foreignKeyName));
        return RecordList();
    }
    return getRecordDetailRecords(record->id(), detail, field, directOnly, sorted);
}

// ---------------------------------------------------------------- removal

bool VYNTable::removeRecord(RecordPtr record)
{
    if (!record)
        return false;
    // The list is made only for handlers to be told of it.
    if (hasHandlers(BeforeDeleteEvent) && !canDeleteRecord(record, RecordList{record}))
        return false;
    return m_store->removeRecord(record, true);
}

bool VYNTable::removeRecords(const RecordList &records)
{
    if (records.isEmpty())
        return true;
    if (onForeignThread())
        return m_model->exec_removeRecords(this, records);
    for (const RecordPtr &record : records) {
        if (!canDeleteRecord(record, records))
            return false;
    }
    return m_store->removeRecords(records);
}

bool VYNTable::batchRemoveRecords_Direct(const RecordList &records)
{
    for (const RecordPtr &record : records) {
        if (!canDeleteRecord(record, records))
            return false;
    }
    return m_store->batchRemoveRecords_Direct(records);
}

bool VYNTable::deleteRecord(int id)
{
    const RecordPtr record = findByID(id);
    return record ? removeRecord(record) : false;
}

void VYNTable::clear()
{
    doClear();
}

void VYNTable::doClear()
{
    VYNOwnTransaction transaction(m_model);
    if (m_store->batchRemoveRecords_Direct(m_store->allRecords()))
        transaction.commit();
}

// ---------------------------------------------------------------- move and positions

bool VYNTable::move(int from, int to)
{
    if (!canMoveRecord(this, from, to))
        return false;
    if (!doMoveRecordInTable(from, to))
        return false;
    notifyAfterMoveRecord(this, from, to);
    return true;
}

bool VYNTable::doMoveRecordInTable(int from, int to)
{
    return m_store->doMoveRecordInTable(from, to);
}

bool VYNTable::batchSetRecordsRecno(const QMap<int, int> &positions)
{
    return m_store->batchSetRecordsRecno(positions);
}

void VYNTable::batchMoveRecordsRecno(int from, int to, bool up)
{
    m_store->batchMoveRecordsRecno(from, to, up);
}

// ---------------------------------------------------------------- accessors and views

IVYNSQLiteModel *VYNTable::model()
{
    return m_model;
}

const QString &VYNTable::getTableName() const
{
    return m_name;
}

IVYNTableSchema *VYNTable::getTableSchema()
{
    return m_schema;
}

std::shared_ptr<IVYNTableView> VYNTable::createView(const VYNSqlCondition &condition, IVYNViewFilter *filter,
                                                    bool ownsFilter)
{
    return std::make_shared<VYNTableView>(this, condition, filter, ownsFilter);
}

std::shared_ptr<IVYNTableView> VYNTable::createView(IVYNViewFilter *filter, bool ownsFilter)
{
    return std::make_shared<VYNTableView>(this, filter, ownsFilter);
}

std::shared_ptr<IVYNTableView> VYNTable::createView()
{
    return std::make_shared<VYNTableView>(this);
}

std::shared_ptr<IVYNTableStaticView> VYNTable::createStaticView(IVYNViewFilter *filter)
{
    auto view = std::make_shared<VYNTableStaticView>(this);
    if (!filter)
        return view;
    const RecordList records = recordQuery(nullptr);
    for (const RecordPtr &record : records) {
        if (filter->acceptRecord(record))
            view->addRecord(record);
    }
    return view;
}

std::shared_ptr<IVYNTableStaticView> VYNTable::createStaticView(RecordList records)
{
    return std::make_shared<VYNTableStaticView>(this, records);
}

std::shared_ptr<IVYNTableStaticView> VYNTable::createStaticView(bool empty)
{
    auto view = std::make_shared<VYNTableStaticView>(this);
    if (empty)
        return view;
    const RecordList records = recordQuery(nullptr);
    for (const RecordPtr &record : records)
        view->addRecord(record);
    return view;
}

// ---------------------------------------------------------------- direct SQL

VYNTable::RecordPtr VYNTable::getfirstRecordInSQLModel()
{
    QSqlQuery query(getDatabase());
    if (!m_model->execQuery(query, QStringLiteral("SELECT * FROM %1").arg(quoted(m_name))) || !query.next())
        return RecordPtr();
    return createRecord(query.record());
}

void VYNTable::updateRecordInSQLModel(const QString &fieldName, QVariant value)
{
    if (!m_schema->findFieldSchema(fieldName)) {
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].").arg(m_name, fieldName));
        return;
    }
    // Memory keeps what it held before the statement, as when the rows were read at once.
    m_store->load();
    QSqlQuery query(getDatabase());
    QSqlRecord values;
    values.append(QSqlField(fieldName, value.type()));
    values.setValue(0, value);
    m_model->execQuery(query, QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(m_name), quoted(fieldName)), true,
                       values, QSqlRecord());
}

// ---------------------------------------------------------------- field values

QVariant VYNTable::doGetFieldValue(VYNRecord *record, IVYNFieldSchema *field)
{
    if (!field)
        return QVariant();
    switch (field->getFieldType()) {
    case ftCalc:
        return doGetFieldCacheValue(record, field);
    case ftNullCalc: {
        const QVariant stored = record->storedValue(field->getFieldIndex());
        return stored.isNull() ? doGetFieldCacheValue(record, field) : stored;
    }
    default:
        return record->storedValue(field->getFieldIndex());
    }
}

QVariant VYNTable::doGetFieldValue(VYNRecord *record, int fieldIndex)
{
    return doGetFieldValue(record, m_schema->getFieldSchema(fieldIndex));
}

const QVariant *VYNTable::fieldValueAtHand(VYNRecord *record, IVYNFieldSchema *field)
{
    if (!field)
        return nullptr;
    const VYNFieldType kind = field->getFieldType();
    if (kind != ftCalc) {
        const QVariant *stored = record->storedValueAt(field->getFieldIndex());
        if (kind != ftNullCalc || !stored || !stored->isNull())
            return stored;
    }
    if (!field->getCalculator() || !m_model->getCacheCalculatorValue() || record->isAlone())
        return nullptr;
    return m_store->findCached(record->id(), field);
}

bool VYNTable::isValueCached(VYNRecord *record, IVYNFieldSchema *field)
{
    if (!isCalculated(field))
        return false;
    return m_store->isCached(record->id(), field);
}

QVariant VYNTable::doGetFieldCacheValue(VYNRecord *record, IVYNFieldSchema *field)
{
    IVYNFieldCalculator *calculator = field->getCalculator();
    if (!calculator)
        return QVariant();
    const int id = record->id();
    // A record not yet in its table has no row to cache a value for.
    if (!m_model->getCacheCalculatorValue() || record->isAlone())
        return calculator->calculate(this, findByID(id));
    if (const QVariant *cached = m_store->findCached(id, field))
        return *cached;
    const QVariant value = calculator->calculate(this, findByID(id));
    m_store->storeValue(id, field, value);
    return value;
}

bool VYNTable::doSetFieldValue(VYNRecord *record, IVYNFieldSchema *field, const QVariant &value)
{
    if (!field)
        return false;
    if (field->getFieldName() == QLatin1String("recno"))
        throw VYNModelException(QStringLiteral("cannot set field value on [recno]."));
    const VYNFieldType kind = field->getFieldType();
    // A record not yet in the table only takes the value; it needs no id for that.
    if (kind != ftCalc && !(kind == ftNullCalc && value.isNull()) && record->isAlone()) {
        if (field->getFieldIndex() < record->storedCount())
            record->setStoredValue(field->getFieldIndex(), value);
        return true;
    }
    const int id = record->id();
    const QString &name = field->getFieldName();
    if (kind == ftCalc) {
        m_store->forgetValue(id, field);
        if (!record->isAlone()) {
            if (isRecording())
                m_model->addCommand(new VYNSQLiteModelCommand_ClearCalculatorField(m_name, id, name));
            if (const RecordPtr held = findByID(id))
                notifyAfterUpdateField(held, name);
        }
        return false;
    }
    if (kind == ftNullCalc && value.isNull())
        m_store->forgetValue(id, field);
    if (record->isAlone()) {
        if (field->getFieldIndex() < record->storedCount())
            record->setStoredValue(field->getFieldIndex(), value);
        return true;
    }
    const RecordPtr held = findByID(id);
    auto *heldRow = held ? dynamic_cast<VYNRecord *>(held.get()) : nullptr;
    const QVariant oldValue = heldRow ? heldRow->storedValue(field->getFieldIndex())
                              : held  ? held->record().value(field->getFieldIndex())
                                      : record->storedValue(field->getFieldIndex());
    if (kind != ftNullCalc && VYNTableRecordStore::sameValue(oldValue, value))
        return true;
    // Clearing a derived value that is stored empty changes no row: it forgets the cached value only.
    const bool clearsEmpty = kind == ftNullCalc && oldValue.isNull() && value.isNull() && heldRow == record;
    if (clearsEmpty ? !canUpdateField(held, field, value) : !m_store->doSetFieldValue(record, field, value))
        return false;
    if (isRecording()) {
        if (kind == ftNullCalc && oldValue.isNull() && value.isNull())
            m_model->addCommand(new VYNSQLiteModelCommand_ClearCalculatorField(m_name, id, name));
        else
            m_model->addCommand(new VYNSQLiteModelCommand_SetField(m_name, id, name, oldValue, value));
    }
    // The key itself may have changed.
    if (const RecordPtr updated = findByID(record->id()))
        notifyAfterUpdateField(updated, name);
    return true;
}

void VYNTable::doRecalcFieldValue(VYNRecord *record, IVYNFieldSchema *field)
{
    IVYNFieldCalculator *calculator = field->getCalculator();
    const int id = record->id();
    if (!calculator || !m_store->isCached(id, field))
        return;
    const QVariant fresh = calculator->calculate(this, findByID(id));
    const QVariant cached = m_store->cachedValue(id, field);
    if ((fresh.isNull() && cached.isNull()) || fresh == cached)
        return;
    record->setIsNull(field);
}

void VYNTable::resetCalculatorFieldData(const QString &fieldName)
{
    if (fieldName.isEmpty()) {
        CacheSwitchOff off(m_model);
        for (int i = 0; i < m_schema->fieldCount(false); ++i) {
            IVYNFieldSchema *field = m_schema->getFieldSchema(i);
            if (isCalculated(field))
                doResetCalculatorFieldData(field);
        }
    } else if (IVYNFieldSchema *field = m_schema->findFieldSchema(fieldName)) {
        doResetCalculatorFieldData(field);
    }
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_ClearCalculatorFields(
            m_name, fieldName.isEmpty() ? QStringList() : QStringList{fieldName}));
}

void VYNTable::resetCalculatorFieldData(const QStringList &fieldNames)
{
    {
        CacheSwitchOff off(m_model);
        for (const QString &name : fieldNames) {
            IVYNFieldSchema *field = m_schema->findFieldSchema(name);
            if (isCalculated(field))
                doResetCalculatorFieldData(field);
        }
    }
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_ClearCalculatorFields(m_name, fieldNames));
}

void VYNTable::resetCalculatorFieldData(const QStringList &fieldNames, const RecordList &records)
{
    {
        CacheSwitchOff off(m_model);
        for (const QString &name : fieldNames) {
            IVYNFieldSchema *field = m_schema->findFieldSchema(name);
            if (isCalculated(field))
                doResetCalculatorFieldData(field, records);
        }
    }
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_ClearCalculatorFields(m_name, fieldNames));
}

void VYNTable::doResetCalculatorFieldData(IVYNFieldSchema *field)
{
    if (!field)
        return;
    CacheSwitchOff off(m_model);
    m_store->clearField(field);
}

void VYNTable::doResetCalculatorFieldData(IVYNFieldSchema *field, const RecordList &records)
{
    if (!field)
        return;
    CacheSwitchOff off(m_model);
    m_store->clearFieldForRecords(field, records);
}

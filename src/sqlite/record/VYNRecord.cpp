#include "VYNRecord.h"

#include "IVYNTableSchema.h"
#include "VYNField.h"
#include "VYNModelException.h"
#include "VYNRowCopy.h"
#include "VYNRowLayout.h"
#include "VYNTable.h"
#include "vynrowblock.h"

#include "VYNLog.h"
#include "kvdcommon.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>

namespace {
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
thread_local bool t_loading = false;

// Whether the double's text (QVariant's shortest form) is a decimal fraction or an
// exponent form rather than a plain int: integral values in int range print
// plainly unless they end in six zeros, which print as "1e+06" and the like.
bool isStandardDouble(double value)
{
    if (value != std::floor(value))
        return true;
    if (value < -2147483648.0 || value > 2147483647.0)
        return true;
    const qint64 whole = qint64(value);
    return whole != 0 && whole % 1000000 == 0;
}

// As QVariant::toInt, without its conversion table for the two kinds a key is read as.
int keyOf(const QVariant &key)
{
    switch (key.userType()) {
    case QMetaType::LongLong:
        return int(*static_cast<const qlonglong *>(key.constData()));
    case QMetaType::Int:
        return *static_cast<const int *>(key.constData());
    default:
        return key.toInt();
    }
}

// Integers written through item lists are kept as their text. A plain decimal of up to nine
// digits is what toInt would give; anything else is left to toInt.
bool shortDecimalOf(const QString &text, int &value)
{
    const int size = text.size();
    const QChar *chars = text.constData();
    const int start = size > 0 && chars[0] == QLatin1Char('-') ? 1 : 0;
    if (size - start < 1 || size - start > 9)
        return false;
    int result = 0;
    for (int i = start; i < size; ++i) {
        const ushort c = chars[i].unicode();
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    value = start ? -result : result;
    return true;
}
} // namespace

VYNRecord::LoadScope::LoadScope()
    : m_previous(t_loading)
{
    t_loading = true;
}

VYNRecord::LoadScope::~LoadScope()
{
    t_loading = m_previous;
}

VYNRecord::VYNRecord(IVYNTable *table)
    : m_table(table)
    , m_vynTable(dynamic_cast<VYNTable *>(table))
    , m_alone(true)
{
    if (m_vynTable && !t_loading)
        m_row = m_vynTable->newRow();
    else if (!m_vynTable)
        m_buffer = new QSqlRecord;
}

VYNRecord::VYNRecord(IVYNTable *table, const QSqlRecord &row)
    : m_buffer(new QSqlRecord(row))
    , m_table(table)
    , m_vynTable(dynamic_cast<VYNTable *>(table))
    , m_alone(false)
{
}

VYNRecord::~VYNRecord()
{
    vynrowblock::destroy(m_row);
    delete m_buffer;
    m_table = nullptr;
    m_vynTable = nullptr;
}

void VYNRecord::adoptRow(vynrowblock::Block *row)
{
    vynrowblock::destroy(m_row);
    m_row = row;
    delete m_buffer;
    m_buffer = nullptr;
}

QSqlRecord &VYNRecord::buffer() const
{
    if (!m_buffer) {
        m_buffer = new QSqlRecord(rowCopy());
        vynrowblock::destroy(m_row);
        m_row = nullptr;
    }
    return *m_buffer;
}

QVariant VYNRecord::storedValue(int index) const
{
    return m_row ? vynrowblock::value(m_row, index) : buffer().value(index);
}

const QVariant *VYNRecord::storedValueAt(int index) const
{
    return m_row ? vynrowblock::at(m_row, index) : nullptr;
}

bool VYNRecord::storedIsNull(int index) const
{
    return m_row ? vynrowblock::isNull(m_row, index) : buffer().isNull(index);
}

void VYNRecord::setStoredValue(int index, const QVariant &value)
{
    if (!m_row) {
        buffer().setValue(index, value);
        return;
    }
    if (index < 0 || index >= m_row->layout->count())
        return;
    // A null of the absent kind needs no room of its own.
    const QVariant &absent = m_row->layout->absent(index);
    if (value.isNull() && absent.isNull() && value.userType() == absent.userType())
        vynrowblock::clear(m_row, index);
    else
        vynrowblock::set(m_row, index, value);
}

void VYNRecord::setStoredNull(int index)
{
    if (!m_row) {
        buffer().setNull(index);
        return;
    }
    if (index >= 0 && index < m_row->layout->count())
        setStoredValue(index, QVariant(QVariant::Type(m_row->layout->type(index))));
}

int VYNRecord::storedCount() const
{
    return m_row ? m_row->layout->count() : buffer().count();
}

QString VYNRecord::storedName(int index) const
{
    if (!m_row)
        return buffer().fieldName(index);
    return index >= 0 && index < m_row->layout->count() ? m_row->layout->name(index) : QString();
}

bool VYNRecord::storedGenerated(int index) const
{
    if (!m_row)
        return buffer().isGenerated(index);
    return index >= 0 && index < m_row->layout->count() && m_row->layout->generated(index);
}

const VYNRowLayout *VYNRecord::rowLayout() const
{
    return m_row ? m_row->layout : nullptr;
}

int VYNRecord::storedIndexOf(const QString &name) const
{
    return m_row ? m_row->layout->indexOf(name) : buffer().indexOf(name);
}

QSqlRecord VYNRecord::rowCopy() const
{
    // A record made while its table read rows and never filled has no values.
    if (!m_row)
        return m_buffer ? *m_buffer : QSqlRecord();
    QSqlRecord row = m_row->layout->emptyRecord();
    for (int i = 0; i < row.count(); ++i)
        row.setValue(i, vynrowblock::value(m_row, i));
    return row;
}

VYNRowCopy VYNRecord::storedCopy() const
{
    return m_row ? VYNRowCopy::ofBlock(m_row) : VYNRowCopy(rowCopy());
}

IVYNFieldSchema *VYNRecord::probeFieldSchema(const QString &name) const
{
    if (!m_table || !m_table->getTableSchema())
        return nullptr;
    return m_table->getTableSchema()->findFieldSchema(name);
}

IVYNFieldSchema *VYNRecord::fieldschema(const QString &name) const
{
    IVYNFieldSchema *field = probeFieldSchema(name);
    // A misspelt or missing name would otherwise read as null without a trace.
    if (!field && m_table && m_table->getTableSchema())
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].").arg(m_table->getTableName(), name));
    return field;
}

int VYNRecord::id() const
{
    if (!m_table || !m_table->getTableSchema())
        return 0;
    const int keyIndex = m_table->getTableSchema()->getKeyFieldIndex();
    if (keyIndex < 0)
        return 0;
    // Read in place: ids are asked for on every look-up.
    if (m_row) {
        if (const QVariant *key = vynrowblock::find(m_row, keyIndex))
            return keyOf(*key);
    }
    return keyOf(storedValue(keyIndex));
}

int VYNRecord::recno() const
{
    if (!m_table || !m_table->getTableSchema())
        return -1;
    IVYNFieldSchema *recnoField = m_table->getTableSchema()->getRecnoFieldSchema();
    return recnoField ? asInteger(recnoField, true) : -1;
}

QVariant VYNRecord::asVariantEx(IVYNFieldSchema *schema)
{
    if (!schema || !m_vynTable)
        return QVariant();
    return m_vynTable->doGetFieldValue(this, schema);
}

QVariant VYNRecord::asVariantEx(const QString &name)
{
    return asVariantEx(fieldschema(name));
}

QVariant VYNRecord::asVariantEx(int index)
{
    if (!m_table || !m_table->getTableSchema())
        return QVariant();
    return asVariantEx(m_table->getTableSchema()->getFieldSchema(index));
}

bool VYNRecord::isStandardFloat(const QString &text) const
{
    bool isDouble = false;
    text.toDouble(&isDouble);
    bool isInt = false;
    text.toInt(&isInt, 10);
    if (!isDouble || isInt)
        return false;
    if (text.size() <= 2)
        return false;
    if (text.at(0) == QLatin1Char('0'))
        return text.at(1) == QLatin1Char('.');
    return true;
}

QVariant VYNRecord::asVariant(IVYNFieldSchema *schema)
{
    return presented(asVariantEx(schema));
}

QVariant VYNRecord::presented(const QVariant &raw) const
{
    if (raw.isNull() || !variantTypeIsFloat(raw.userType()))
        return raw;
    if (raw.userType() == QMetaType::Double) {
        const double value = *static_cast<const double *>(raw.constData());
        if (std::isfinite(value))
            return isStandardDouble(value) ? QVariant(variantToString(raw)) : raw;
    }
    if (isStandardFloat(raw.toString()))
        return QVariant(variantToString(raw));
    return raw;
}

QVariant VYNRecord::typedValue(IVYNFieldSchema *schema)
{
    const QVariant raw = asVariantEx(schema);
    if (!raw.isNull() && raw.userType() == QMetaType::Double
        && std::isfinite(*static_cast<const double *>(raw.constData())))
        return raw;
    return presented(raw);
}

QVariant VYNRecord::asVariant(const QString &name)
{
    return asVariant(fieldschema(name));
}

QVariant VYNRecord::asVariant(int index)
{
    if (!m_table || !m_table->getTableSchema())
        return QVariant();
    return asVariant(m_table->getTableSchema()->getFieldSchema(index));
}

const QVariant &VYNRecord::rawValue(IVYNFieldSchema *schema, QVariant &spare) const
{
    if (schema && m_vynTable) {
        if (const QVariant *value = m_vynTable->fieldValueAtHand(const_cast<VYNRecord *>(this), schema))
            return *value;
    }
    spare = const_cast<VYNRecord *>(this)->asVariantEx(schema);
    return spare;
}

int VYNRecord::asInteger(IVYNFieldSchema *schema, bool nullAsZero) const
{
    QVariant spare;
    const QVariant &raw = rawValue(schema, spare);
    if (raw.isNull())
        return nullAsZero ? 0 : -1;
    // What toInt gives for the two integer kinds, without its conversion machinery.
    if (raw.userType() == QMetaType::Int)
        return *static_cast<const int *>(raw.constData());
    if (raw.userType() == QMetaType::LongLong)
        return int(*static_cast<const qlonglong *>(raw.constData()));
    int value = 0;
    if (raw.userType() == QMetaType::QString && shortDecimalOf(*static_cast<const QString *>(raw.constData()), value))
        return value;
    return raw.toInt();
}

int VYNRecord::asInteger(const QString &name, bool nullAsZero) const
{
    return asInteger(fieldschema(name), nullAsZero);
}

double VYNRecord::asDouble(IVYNFieldSchema *schema) const
{
    QVariant spare;
    const QVariant &raw = rawValue(schema, spare);
    // The text a finite double would go through reads back as the same double.
    if (!raw.isNull() && raw.userType() == QMetaType::Double) {
        const double value = *static_cast<const double *>(raw.constData());
        if (std::isfinite(value))
            return value;
    }
    return presented(raw).toDouble();
}

double VYNRecord::asDouble(const QString &name) const
{
    return asDouble(fieldschema(name));
}

bool VYNRecord::asBool(IVYNFieldSchema *schema) const
{
    QVariant spare;
    return rawValue(schema, spare).toBool();
}

bool VYNRecord::asBool(const QString &name) const
{
    return asBool(fieldschema(name));
}

QString VYNRecord::asString(IVYNFieldSchema *schema)
{
    if (!schema)
        return QString();
    const QVariant value = asVariant(schema);
    return value.isNull() ? QString() : value.toString();
}

QString VYNRecord::asString(const QString &name)
{
    return asString(fieldschema(name));
}

QDateTime VYNRecord::asDateTime(IVYNFieldSchema *schema)
{
    return asVariant(schema).toDateTime();
}

QDateTime VYNRecord::asDateTime(const QString &name)
{
    return asDateTime(fieldschema(name));
}

QDateTime VYNRecord::asFormatDateTime(const QString &name)
{
    return QDateTime::fromString(asVariant(name).toString(), DateTimeFormat);
}

void VYNRecord::doSetFieldValue(IVYNFieldSchema *schema, const QVariant &value)
{
    if (!schema || !m_vynTable)
        return;
    m_vynTable->doSetFieldValue(this, schema, value);
}

void VYNRecord::setAsInteger(IVYNFieldSchema *schema, int value)
{
    doSetFieldValue(schema, QVariant(value));
}

void VYNRecord::setAsInteger(const QString &name, int value)
{
    setAsInteger(fieldschema(name), value);
}

void VYNRecord::setAsDouble(IVYNFieldSchema *schema, double value)
{
    doSetFieldValue(schema, QVariant(value));
}

void VYNRecord::setAsDouble(const QString &name, double value)
{
    setAsDouble(fieldschema(name), value);
}

void VYNRecord::setAsBool(IVYNFieldSchema *schema, bool value)
{
    doSetFieldValue(schema, QVariant(value));
}

void VYNRecord::setAsBool(const QString &name, bool value)
{
    setAsBool(fieldschema(name), value);
}

void VYNRecord::setAsString(IVYNFieldSchema *schema, const QString &value)
{
    doSetFieldValue(schema, QVariant(value));
}

void VYNRecord::setAsString(const QString &name, const QString &value)
{
    setAsString(fieldschema(name), value);
}

void VYNRecord::setAsDateTime(IVYNFieldSchema *schema, const QDateTime &value)
{
    doSetFieldValue(schema, QVariant(value));
}

void VYNRecord::setAsDateTime(const QString &name, const QDateTime &value)
{
    setAsDateTime(fieldschema(name), value);
}

void VYNRecord::setAsFormatDateTime(const QString &name, const QDateTime &value)
{
    setAsVariant(name, QVariant(value.toString(DateTimeFormat)));
}

void VYNRecord::setAsVariant(IVYNFieldSchema *schema, const QVariant &value)
{
    doSetFieldValue(schema, value);
}

void VYNRecord::setAsVariant(const QString &name, const QVariant &value)
{
    setAsVariant(fieldschema(name), value);
}

bool VYNRecord::isNull(IVYNFieldSchema *schema)
{
    if (!schema)
        return true;
    if (schema->getFieldType() == ftCalc)
        return true;
    return storedIsNull(schema->getFieldIndex());
}

bool VYNRecord::isNull(const QString &name)
{
    return isNull(fieldschema(name));
}

void VYNRecord::setIsNull(IVYNFieldSchema *schema)
{
    doSetFieldValue(schema, QVariant());
}

void VYNRecord::setIsNull(const QString &name)
{
    setIsNull(fieldschema(name));
}

bool VYNRecord::dataIsNull(IVYNFieldSchema *schema)
{
    if (!schema)
        return true;
    if (schema->getFieldType() == ftCalc || schema->getFieldType() == ftNullCalc)
        return asVariant(schema).isNull();
    return isNull(schema);
}

bool VYNRecord::dataIsNull(const QString &name)
{
    return dataIsNull(fieldschema(name));
}

bool VYNRecord::isValueCached(IVYNFieldSchema *schema)
{
    if (!schema || !m_vynTable)
        return false;
    if (schema->getFieldType() != ftCalc && schema->getFieldType() != ftNullCalc)
        return false;
    return m_vynTable->isValueCached(this, schema);
}

bool VYNRecord::isValueCached(const QString &name)
{
    return isValueCached(fieldschema(name));
}

void VYNRecord::recalcFieldData(IVYNFieldSchema *schema)
{
    if (!schema || !m_vynTable)
        return;
    if (schema->getFieldType() != ftCalc && schema->getFieldType() != ftNullCalc)
        return;
    m_vynTable->doRecalcFieldValue(this, schema);
}

void VYNRecord::recalcFieldData(const QString &name)
{
    recalcFieldData(fieldschema(name));
}

IVYNFieldPtr VYNRecord::createField(const QString &name)
{
    if (!m_table)
        return IVYNFieldPtr();
    const IVYNRecordPtr stored = m_table->findByID(id());
    IVYNFieldSchema *schema = fieldschema(name);
    if (!stored || !schema)
        return IVYNFieldPtr();
    return std::make_shared<VYNField>(stored, schema);
}

IVYNFieldPtr VYNRecord::findField(const QString &name)
{
    return createField(name);
}

bool VYNRecord::hasField(const QString &name)
{
    return probeFieldSchema(name) != nullptr;
}

int VYNRecord::fieldCount() const
{
    return storedCount();
}

IVYNFieldPtr VYNRecord::getField(int index)
{
    if (index < 0 || index >= storedCount())
        return IVYNFieldPtr();
    return createField(storedName(index));
}

IVYNRecordPtr VYNRecord::masterRecord(IVYNFieldSchema *schema)
{
    if (!schema || schema->getFieldType() != ftForeignKey)
        return IVYNRecordPtr();
    IVYNTable *master = schema->getForeignTable();
    if (!master || isNull(schema))
        return IVYNRecordPtr();
    return master->findByID(asInteger(schema, true));
}

IVYNRecordPtr VYNRecord::masterRecord(const QString &name)
{
    return masterRecord(fieldschema(name));
}

int VYNRecord::getLevel(const QString &name)
{
    IVYNFieldSchema *schema = fieldschema(name);
    QSet<int> visited{id()};
    int level = 0;
    IVYNRecordPtr master = masterRecord(schema);
    // A cycle of parent links ends the walk at the first repeated id.
    while (master && !visited.contains(master->id())) {
        visited.insert(master->id());
        ++level;
        master = master->masterRecord(schema);
    }
    return level;
}

bool VYNRecord::isLeaf(const QString &name)
{
    return getDetailRecords(name, QString(), true, true).isEmpty();
}

bool VYNRecord::isRoot(const QString &name)
{
    return isNull(name);
}

QString VYNRecord::getForeignKeyNameToSelf()
{
    if (!m_table || !m_table->getTableSchema())
        return QString();
    IVYNTableSchema *schema = m_table->getTableSchema();
    for (int i = 0; i < schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        if (field->getFieldType() == ftForeignKey && field->getForeignTableName() == m_table->getTableName())
            return field->getFieldName();
    }
    return QString();
}

IVYNRecordList VYNRecord::getDetailRecords(IVYNFieldSchema *detailField, IVYNTable *detailTable,
                                           bool directChildren, bool sort)
{
    if (!m_vynTable)
        return IVYNRecordList();
    return m_vynTable->getRecordDetailRecords(id(), detailTable, detailField, directChildren, sort);
}

IVYNRecordList VYNRecord::getDetailRecords(const QString &detailFieldName, const QString &detailTableName,
                                           bool directChildren, bool sort)
{
    if (!m_vynTable)
        return IVYNRecordList();
    return m_vynTable->getRecordDetailRecords(this, detailTableName, detailFieldName, directChildren, sort);
}

IVYNTable *VYNRecord::table() const
{
    return m_table;
}

bool VYNRecord::isAlone() const
{
    return m_alone;
}

void VYNRecord::setAlone(const bool &alone)
{
    m_alone = alone;
}

QSqlRecord &VYNRecord::record() const
{
    return buffer();
}

void VYNRecord::assign(const IVYNRecordPtr &source, bool withForeignKeys, bool withCalcFields)
{
    assignFields(source, withForeignKeys, true, withCalcFields);
}

void VYNRecord::assign(const IVYNRecordPtr &source, bool withForeignKeys)
{
    assignFields(source, withForeignKeys, false, true);
}

void VYNRecord::assignFields(const IVYNRecordPtr &source, bool withForeignKeys, bool checkCalcFields,
                             bool withCalcFields)
{
    if (!source || !source->table() || !source->table()->getTableSchema())
        return;
    IVYNTableSchema *sourceSchema = source->table()->getTableSchema();
    // The source's buffer fields in order; works for a source still being filled as well.
    const auto *sourceRow = dynamic_cast<const VYNRecord *>(source.get());
    const QSqlRecord row = sourceRow ? sourceRow->rowCopy() : source->record();
    for (int i = 0; i < row.count(); ++i) {
        IVYNFieldSchema *field = sourceSchema->findFieldSchema(row.fieldName(i));
        if (!field)
            continue;
        const VYNFieldType kind = field->getFieldType();
        if (kind == ftPrimaryKey)
            continue;
        if (checkCalcFields) {
            if (kind == ftCalc && !withCalcFields)
                continue;
            if (kind == ftNullCalc && source->isNull(field))
                continue;
        }
        if (kind == ftForeignKey && !withForeignKeys)
            continue;
        if (field->getFieldName() == QLatin1String("recno"))
            continue;
        // A source of another table passes over the fields this table lacks.
        if (!probeFieldSchema(field->getFieldName()))
            continue;
        setAsVariant(field->getFieldName(), source->asVariant(field));
    }
}

bool VYNRecord::checkFieldType(const QString &name, VYNFieldDataType type) const
{
    IVYNFieldSchema *field = probeFieldSchema(name);
    if (!field)
        return false;
    return type == field->getFieldDataType() || (type == QVariant::LongLong && field->getFieldDataType() == QVariant::Int);
}

void VYNRecord::assertFieldType(const QString &name, VYNFieldDataType type) const
{
    const QString tableName = m_table ? m_table->getTableName() : QString();
    if (!probeFieldSchema(name))
        throw VYNModelException(QCoreApplication::translate("VYNSQLiteModel", "表[%1]的字段[%2]不存在。")
                                    .arg(tableName, name));
    if (!checkFieldType(name, type))
        throw VYNModelException(QCoreApplication::translate("VYNSQLiteModel", "表[%1]的字段[%2]类型不匹配。")
                                    .arg(tableName, name));
    if (name.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
        throw VYNModelException(QCoreApplication::translate("VYNSQLiteModel", "表[%1]的字段[%2]为只读。")
                                    .arg(tableName, name));
}

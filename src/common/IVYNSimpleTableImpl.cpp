#include "IVYNSimpleTableImpl.h"

#include "IVYNSimpleRecordImpl.h"
#include "IVYNSimpleTableSchemaImpl.h"
#include "VYNLog.h"
#include "VYNSimpleTableCommandCenter.h"
#include "VYNSimpleTableCommandRecordAppend.h"
#include "VYNSimpleTableCommandRecordClear.h"
#include "VYNSimpleTableCommandRecordMove.h"
#include "VYNSimpleTableCommandRecordRemove.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isNumeric(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double;
}

// Records without a value first, then numeric values, then the others as text.
// Grouping by kind keeps the order strict and weak when a field mixes numbers
// and texts.
int sortGroup(const QVariant *value)
{
    if (!value)
        return 0;
    return isNumeric(*value) ? 1 : 2;
}

// NaN would break the order; it sorts with minus infinity.
double sortNumber(const QVariant &value)
{
    const double number = value.toDouble();
    return std::isnan(number) ? -std::numeric_limits<double>::infinity() : number;
}

} // namespace

IVYNSimpleTable::~IVYNSimpleTable() = default;

IVYNSimpleTable *IVYNSimpleTable::create(const QString &name)
{
    return new IVYNSimpleTableImpl(name);
}

IVYNSimpleTable *IVYNSimpleTable::fromJson(const QJsonObject &object)
{
    const QJsonObject data = object.value(QLatin1String("tabledata")).toObject();
    IVYNSimpleTable *table = create(object.value(QLatin1String("tablename")).toString());
    IVYNSimpleTableSchema *schema = table->schema();
    const QStringList names = data.value(QLatin1String("schema")).toString().split(QLatin1Char(','));
    for (const QString &name : names) {
        if (!name.isEmpty())
            schema->addField(name);
    }
    const QJsonArray records = data.value(QLatin1String("records")).toArray();
    for (const QJsonValue &element : records) {
        const QJsonObject values = element.toObject();
        IVYNSimpleRecord *record = table->newRecord();
        for (int i = 0; i < schema->fieldCount(); ++i) {
            const QString name = schema->fields(i);
            const QJsonValue value = values.value(name);
            record->setValue(name, value.isNull() || value.isUndefined() ? QVariant() : value.toVariant());
        }
        table->append(record);
    }
    table->setDirty(false);
    return table;
}

QJsonObject IVYNSimpleTable::toJson(IVYNSimpleTable *table)
{
    QJsonObject object;
    if (!table)
        return object;
    QJsonArray records;
    for (int i = 0; i < table->count(); ++i)
        records.append(table->records(i)->toJson());
    object.insert(QLatin1String("tablename"), table->name());
    object.insert(QLatin1String("tabledata"), records);
    return object;
}

IVYNSimpleTableImpl::IVYNSimpleTableImpl(const QString &name)
    : m_schema(new IVYNSimpleTableSchemaImpl)
    , m_cmdCenter(new VYNSimpleTableCommandCenter)
{
    m_schema->setName(name);
}

IVYNSimpleTableImpl::~IVYNSimpleTableImpl()
{
    qDeleteAll(m_records);
}

QJsonObject IVYNSimpleTableImpl::toJson(bool onlyDirty)
{
    QJsonArray records;
    if (!onlyDirty || m_dirty) {
        for (int i = 0; i < m_records.size(); ++i) {
            IVYNSimpleRecord *record = m_records.at(i);
            if (onlyDirty && !record->isDirty())
                continue;
            QJsonObject object = record->toJson();
            object.insert(IVYNSimpleRecordImpl::recNoName, i);
            records.append(object);
        }
    }
    QJsonObject object;
    object.insert(QLatin1String("tableName"), name());
    object.insert(QLatin1String("records"), records);
    return object;
}

IVYNSimpleRecord *IVYNSimpleTableImpl::newRecord()
{
    auto *record = new IVYNSimpleRecordImpl;
    record->setSchema(m_schema.get());
    return record;
}

void IVYNSimpleTableImpl::append(IVYNSimpleRecord *record)
{
    insert(record, -1);
}

void IVYNSimpleTableImpl::insert(IVYNSimpleRecord *record, int index)
{
    auto *impl = dynamic_cast<IVYNSimpleRecordImpl *>(record);
    if (!impl) {
        VYN_LOG_ERROR(QStringLiteral("Simple table %1 takes only its own records.").arg(name()));
        return;
    }
    if ((impl->table() && impl->table() != this) || m_records.contains(record)) {
        // A record held twice would be destroyed twice.
        VYN_LOG_ERROR(QStringLiteral("Simple table %1: the record is already held by a table.").arg(name()));
        return;
    }
    impl->setTable(this);
    if (index < 0 || index >= m_records.size())
        m_records.append(record);
    else
        m_records.insert(index + 1, record);
    if (isRecording())
        m_cmdCenter->addCommand(new VYNSimpleTableCommandRecordAppend(record));
    m_dirty = true;
}

void IVYNSimpleTableImpl::remove(IVYNSimpleRecord **record)
{
    if (!record || !*record)
        return;
    IVYNSimpleRecord *target = *record;
    // A record that another table holds, or that a recorded change of this
    // table holds, is not ours to destroy.
    if (!m_records.removeOne(target) && target->table()) {
        VYN_LOG_WARN(QStringLiteral("Simple table %1 was asked to remove a record it does not hold.").arg(name()));
        return;
    }
    if (isRecording())
        m_cmdCenter->addCommand(new VYNSimpleTableCommandRecordRemove(target));
    else
        delete target;
    m_dirty = true;
}

void IVYNSimpleTableImpl::move(int from, int to)
{
    const int size = m_records.size();
    if (from < 0 || from >= size || to < 0 || to >= size)
        return;
    m_records.move(from, to);
    if (isRecording())
        m_cmdCenter->addCommand(new VYNSimpleTableCommandRecordMove(this, from, to));
    for (int i = qMin(from, to); i <= qMax(from, to); ++i)
        m_records.at(i)->setDirty(true);
    m_dirty = true;
}

void IVYNSimpleTableImpl::clear()
{
    if (m_records.isEmpty())
        return;
    if (isRecording())
        m_cmdCenter->addCommand(new VYNSimpleTableCommandRecordClear(this, m_records));
    else
        qDeleteAll(m_records);
    m_records.clear();
    m_dirty = true;
}

void IVYNSimpleTableImpl::copyRecords(IVYNSimpleTable *other)
{
    if (other && other != this) {
        for (int i = 0; i < other->count(); ++i) {
            IVYNSimpleRecord *record = newRecord();
            record->copy(other->records(i));
            append(record);
        }
    }
    m_dirty = true;
}

void IVYNSimpleTableImpl::sort(const QString &field, bool ascending)
{
    std::sort(m_records.begin(), m_records.end(), [&field, ascending](IVYNSimpleRecord *a, IVYNSimpleRecord *b) {
        const QVariant *va = a->value(field);
        const QVariant *vb = b->value(field);
        const int ga = sortGroup(va);
        const int gb = sortGroup(vb);
        if (ga != gb)
            return ga < gb;
        if (ga == 0)
            return false;
        if (ga == 1) {
            const double da = sortNumber(*va);
            const double db = sortNumber(*vb);
            return ascending ? da < db : db < da;
        }
        const QString ta = va->toString();
        const QString tb = vb->toString();
        return ascending ? ta < tb : tb < ta;
    });
}

IVYNSimpleTableSchema *IVYNSimpleTableImpl::schema() const
{
    return m_schema.get();
}

QString IVYNSimpleTableImpl::name() const
{
    return m_schema->name();
}

IVYNSimpleRecord *IVYNSimpleTableImpl::find(const QString &field, const QVariant &value, bool exact) const
{
    const QString text = value.toString();
    for (IVYNSimpleRecord *record : m_records) {
        const QVariant *stored = record->value(field);
        if (!stored)
            continue;
        if (exact ? *stored == value : stored->toString().compare(text, Qt::CaseInsensitive) == 0)
            return record;
    }
    return nullptr;
}

IVYNSimpleRecord *IVYNSimpleTableImpl::records(int index) const
{
    return index >= 0 && index < m_records.size() ? m_records.at(index) : nullptr;
}

int IVYNSimpleTableImpl::count() const
{
    return m_records.size();
}

bool IVYNSimpleTableImpl::isDirty() const
{
    return m_dirty;
}

void IVYNSimpleTableImpl::setDirty(bool dirty)
{
    if (dirty == m_dirty)
        return;
    if (dirty) {
        m_dirty = true;
        return;
    }
    // Clearing marks the records clean; the table keeps its own mark for life.
    for (IVYNSimpleRecord *record : qAsConst(m_records))
        record->setDirty(false);
}

void IVYNSimpleTableImpl::beginTransaction()
{
    ++m_transactionDepth;
    m_cmdCenter->setUndoing(false);
}

void IVYNSimpleTableImpl::endTransaction()
{
    m_cmdCenter->clearCommands();
    --m_transactionDepth;
}

void IVYNSimpleTableImpl::rollback()
{
    --m_transactionDepth;
    m_cmdCenter->undoAll();
    m_cmdCenter->clearCommands();
}

void IVYNSimpleTableImpl::beginUpdate()
{
    ++m_updateDepth;
}

void IVYNSimpleTableImpl::endUpdate()
{
    --m_updateDepth;
}

bool IVYNSimpleTableImpl::isUpdating() const
{
    return m_updateDepth != 0;
}

VYNSimpleTableCommandCenter *IVYNSimpleTableImpl::cmdCenter() const
{
    return m_cmdCenter.get();
}

bool IVYNSimpleTableImpl::isInTransaction() const
{
    return m_transactionDepth != 0;
}

bool IVYNSimpleTableImpl::isRecording() const
{
    return isInTransaction() && !m_cmdCenter->isUndoing();
}

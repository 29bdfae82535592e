#include "IVYNSimpleRecordImpl.h"

#include "IVYNSimpleTableImpl.h"
#include "IVYNSimpleTableSchema.h"
#include "VYNSimpleTableCommandCenter.h"
#include "VYNSimpleTableCommandRecordSetValue.h"

const QString IVYNSimpleRecordImpl::recNoName = QStringLiteral("@recNo");

IVYNSimpleRecord::~IVYNSimpleRecord() = default;

IVYNSimpleRecordImpl::~IVYNSimpleRecordImpl()
{
    qDeleteAll(m_values);
}

QVariant *IVYNSimpleRecordImpl::value(const QString &name)
{
    if (!m_schema || !m_schema->hasField(name))
        return nullptr;
    return m_values.value(name, nullptr);
}

void IVYNSimpleRecordImpl::setValue(const QString &name, const QVariant &value)
{
    if (!m_schema || !m_schema->hasField(name))
        return;
    QVariant *&stored = m_values[name];
    if (!stored)
        stored = new QVariant();
    auto *table = dynamic_cast<IVYNSimpleTableImpl *>(m_table);
    if (table && table->isRecording())
        table->cmdCenter()->addCommand(new VYNSimpleTableCommandRecordSetValue(this, name, *stored, value));
    *stored = value;
    m_dirty = true;
}

QJsonObject IVYNSimpleRecordImpl::toJson() const
{
    QJsonObject object;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        object.insert(it.key(), it.value()->toString());
    return object;
}

bool IVYNSimpleRecordImpl::isDirty() const
{
    return m_dirty;
}

void IVYNSimpleRecordImpl::setDirty(bool dirty)
{
    m_dirty = dirty;
}

IVYNSimpleTable *IVYNSimpleRecordImpl::table() const
{
    return m_table;
}

void IVYNSimpleRecordImpl::copy(IVYNSimpleRecord *other)
{
    if (!m_schema || !other || other == this)
        return;
    for (int i = 0; i < m_schema->fieldCount(); ++i) {
        const QString name = m_schema->fields(i);
        if (const QVariant *source = other->value(name))
            setValue(name, *source);
    }
}

void IVYNSimpleRecordImpl::setSchema(IVYNSimpleTableSchema *schema)
{
    m_schema = schema;
}

void IVYNSimpleRecordImpl::setTable(IVYNSimpleTable *table)
{
    m_table = table;
}

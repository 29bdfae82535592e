#include "VYNTableSchema.h"

#include "VYNFieldSchema.h"
#include "VYNSQLiteModel.h"
#include "VYNTable.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Strips parentheses that wrap the whole text: "( 7 )" gives "7".
QString unwrapParentheses(QString text)
{
    text = text.trimmed();
    while (text.size() >= 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        int depth = 0;
        bool wrapsAll = true;
        for (int i = 0; i < text.size() - 1; ++i) {
            if (text.at(i) == QLatin1Char('('))
                ++depth;
            else if (text.at(i) == QLatin1Char(')'))
                --depth;
            if (depth == 0) {
                wrapsAll = false;
                break;
            }
        }
        if (!wrapsAll)
            break;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    return text;
}

bool isStringLiteral(const QString &text)
{
    return text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''));
}

enum class DefaultKind { None, Value, Expression };

// The value of a column's DEFAULT as SQLite reports its text, typed after the
// field's data type. Expressions that only SQLite can evaluate are reported as such.
DefaultKind parseDefault(const QString &sqlText, int dataType, QVariant &value)
{
    const QString text = unwrapParentheses(sqlText);
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return DefaultKind::None;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return DefaultKind::Value;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return DefaultKind::Value;
    }

    QString literal;
    if (isStringLiteral(text)) {
        literal = text.mid(1, text.size() - 2);
        literal.replace(QLatin1String("''"), QLatin1String("'"));
    } else {
        bool numeric = false;
        text.toDouble(&numeric);
        if (!numeric)
            return DefaultKind::Expression;
        literal = text;
    }

    bool ok = false;
    switch (dataType) {
    case QVariant::Int: {
        const int number = literal.toInt(&ok);
        if (ok)
            value = number;
        break;
    }
    case QVariant::LongLong: {
        const qlonglong number = literal.toLongLong(&ok);
        if (ok)
            value = number;
        break;
    }
    case QVariant::Double: {
        const double number = literal.toDouble(&ok);
        if (ok)
            value = number;
        break;
    }
    case QVariant::Bool: {
        const double number = literal.toDouble(&ok);
        if (ok)
            value = number != 0.0;
        break;
    }
    case QVariant::String:
        value = literal;
        ok = true;
        break;
    default:
        break;
    }
    return ok ? DefaultKind::Value : DefaultKind::Expression;
}

} // namespace

VYNTableSchema::VYNTableSchema(IVYNTable *table)
    : m_table(table)
    , m_vynTable(dynamic_cast<VYNTable *>(table))
{
    if (!m_vynTable)
        return;
    const QSqlRecord columns = m_vynTable->getDatabase().record(m_table->getTableName());
    for (int i = 0; i < columns.count(); ++i) {
        auto *field = new VYNFieldSchema(this);
        field->setFieldIndex(i);
        field->setFieldName(columns.fieldName(i));
        field->setFieldDataType(columns.field(i).type());
        field->setDatabaseColumn(true);
        m_fields.append(field);
        m_positions.insert(field->getFieldName(), i);
    }
    m_columnCount = m_fields.size();
}

VYNTableSchema::~VYNTableSchema()
{
    qDeleteAll(m_fields);
    delete m_detailLinks;
}

void VYNTableSchema::initialize()
{
    if (!m_vynTable)
        return;
    const QSqlIndex primary = m_vynTable->getDatabase().primaryIndex(m_table->getTableName());
    if (primary.count() > 0) {
        if (auto *key = fieldAt(m_positions.value(primary.fieldName(0), -1))) {
            key->setFieldType(ftPrimaryKey);
            m_keyField = key;
        }
    }
    m_recnoField = fieldAt(m_positions.value(QStringLiteral("recno"), -1));
    readColumnDefinitions();
    readForeignKeys();
    m_initialized = true;
}

void VYNTableSchema::readColumnDefinitions()
{
    VYNSQLiteModel *model = m_vynTable->sqliteModel();
    QSqlQuery query(m_vynTable->getDatabase());
    QSqlRecord values;
    values.append(QSqlField(QStringLiteral("name"), QVariant::String));
    values.setValue(0, m_table->getTableName());
    if (!model->execQuery(query, QStringLiteral("SELECT name, \"notnull\", dflt_value FROM pragma_table_info(?)"),
                          true, values, QSqlRecord()))
        return;
    while (query.next()) {
        VYNFieldSchema *field = fieldAt(m_positions.value(query.value(0).toString(), -1));
        if (!field)
            continue;
        if (query.value(1).toInt() != 0)
            field->setNullable(false);
        const QVariant text = query.value(2);
        if (text.isNull())
            continue;
        QVariant value;
        switch (parseDefault(text.toString(), field->getFieldDataType(), value)) {
        case DefaultKind::Value:
            field->setDefaultValue(value);
            break;
        case DefaultKind::Expression:
            field->setDatabaseDefault(true);
            m_hasDatabaseDefaults = true;
            break;
        case DefaultKind::None:
            break;
        }
    }
}

void VYNTableSchema::readForeignKeys()
{
    VYNSQLiteModel *model = m_vynTable->sqliteModel();
    QSqlQuery query(m_vynTable->getDatabase());
    QSqlRecord values;
    values.append(QSqlField(QStringLiteral("name"), QVariant::String));
    values.setValue(0, m_table->getTableName());
    if (!model->execQuery(query,
                          QStringLiteral("SELECT \"table\", \"from\", \"to\", on_delete FROM "
                                         "pragma_foreign_key_list(?) ORDER BY id, seq"),
                          true, values, QSqlRecord()))
        return;
    struct Link { QString table, from, to, onDelete; };
    QVector<Link> links;
    while (query.next())
        links.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                      query.value(3).toString()});
    query.finish();

    for (const Link &link : qAsConst(links)) {
        VYNFieldSchema *field = fieldAt(m_positions.value(link.from, -1));
        if (!field)
            continue;
        // Loading the referenced table may come back here for a table that refers
        // to this one; this table is already registered, so that ends.
        IVYNTable *master = resolveTable(link.table);
        if (!master)
            continue;
        IVYNTableSchema *masterSchema = master->getTableSchema();
        IVYNFieldSchema *masterField = nullptr;
        if (masterSchema) {
            masterField = link.to.isEmpty() ? masterSchema->findFieldSchema(masterSchema->getKeyFieldName())
                                            : masterSchema->findFieldSchema(link.to);
        }
        field->setForeignKey(master, masterField);
        if (link.onDelete.compare(QLatin1String("SET NULL"), Qt::CaseInsensitive) == 0)
            field->setDeleteRule(0);
    }
}

IVYNTable *VYNTableSchema::resolveTable(const QString &name) const
{
    VYNSQLiteModel *model = m_vynTable->sqliteModel();
    if (model->hasTable(name))
        return model->findTable(name);
    // SQLite matches table names without regard to case.
    const QStringList names = model->getTableNames();
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return model->findTable(candidate);
    }
    return nullptr;
}

const QMap<IVYNFieldSchema *, IVYNTable *> &VYNTableSchema::getDetailLinks()
{
    VYNSQLiteModel *model = m_vynTable ? m_vynTable->sqliteModel() : nullptr;
    const int generation = model ? model->tablesGeneration() : 0;
    if (m_detailLinks && m_detailLinksGeneration == generation)
        return *m_detailLinks;
    if (!m_detailLinks)
        m_detailLinks = new QMap<IVYNFieldSchema *, IVYNTable *>;
    m_detailLinks->clear();
    if (model) {
        const QStringList names = model->getTableNames();
        for (const QString &name : names) {
            IVYNTable *table = model->findTable(name);
            if (!table || !table->getTableSchema())
                continue;
            IVYNTableSchema *schema = table->getTableSchema();
            for (int i = 0; i < schema->fieldCount(false); ++i) {
                IVYNFieldSchema *field = schema->getFieldSchema(i);
                if (field->getFieldType() == ftForeignKey
                    && field->getForeignTableName() == m_table->getTableName()
                    && field->getForeignFieldName() == getKeyFieldName())
                    m_detailLinks->insert(field, table);
            }
        }
        // Loading tables on the way does not drop any, so the generation still holds.
        m_detailLinksGeneration = model->tablesGeneration();
    }
    return *m_detailLinks;
}

const QString &VYNTableSchema::getTableName() const
{
    return m_table->getTableName();
}

IVYNTable *VYNTableSchema::getTable() const
{
    return m_table;
}

int VYNTableSchema::fieldCount(bool onlyAttrZero) const
{
    if (!onlyAttrZero)
        return m_fields.size();
    int count = 0;
    for (VYNFieldSchema *field : m_fields) {
        if (field->getFieldAttrType() == faNormal)
            ++count;
    }
    return count;
}

IVYNFieldSchema *VYNTableSchema::getFieldSchema(int index) const
{
    return fieldAt(index);
}

VYNFieldSchema *VYNTableSchema::fieldAt(int index) const
{
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : nullptr;
}

IVYNFieldSchema *VYNTableSchema::findFieldSchema(const QString &name) const
{
    const auto it = m_positions.constFind(name);
    return it == m_positions.constEnd() ? nullptr : m_fields.at(it.value());
}

IVYNFieldSchema *VYNTableSchema::addCalcField(const QString &name, int dataType)
{
    if (m_positions.contains(name))
        return nullptr;
    auto *field = new VYNFieldSchema(this);
    field->setFieldName(name);
    field->setFieldDataType(dataType);
    field->setFieldType(ftCalc);
    field->setFieldIndex(m_fields.size());
    m_fields.append(field);
    m_positions.insert(name, field->getFieldIndex());
    return field;
}

const QString &VYNTableSchema::getKeyFieldName() const
{
    static const QString empty;
    return m_keyField ? m_keyField->getFieldName() : empty;
}

int VYNTableSchema::getKeyFieldIndex() const
{
    return m_keyField ? m_keyField->getFieldIndex() : -1;
}

int VYNTableSchema::getSequence()
{
    if (!m_vynTable || !m_vynTable->sqliteModel())
        return -1;
    QSqlQuery query(m_vynTable->getDatabase());
    // A database without AUTOINCREMENT tables has no sqlite_sequence: -1, silently.
    if (!query.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=?")))
        return -1;
    query.addBindValue(m_table->getTableName());
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

const QString &VYNTableSchema::getSelfForeignKeyName()
{
    // Links are known once the schema is initialized; only calculated fields come later.
    if (m_selfForeignKeyKnown)
        return m_selfForeignKeyName;
    // The links of this table to its own key, in field order.
    QStringList names;
    for (VYNFieldSchema *field : qAsConst(m_fields)) {
        if (field->getFieldType() == ftForeignKey && field->getForeignTableName() == m_table->getTableName()
            && !getKeyFieldName().isEmpty() && field->getForeignFieldName() == getKeyFieldName())
            names.append(field->getFieldName());
    }
    m_selfForeignKeyName.clear();
    if (names.size() == 1) {
        m_selfForeignKeyName = names.first();
    } else {
        for (const QString &name : qAsConst(names)) {
            if (name.contains(QLatin1String("PID"))) {
                m_selfForeignKeyName = name;
                break;
            }
        }
    }
    m_selfForeignKeyKnown = m_initialized;
    return m_selfForeignKeyName;
}

bool VYNTableSchema::hasRecnoField() const
{
    return m_recnoField != nullptr;
}

int VYNTableSchema::getRecnoFieldIndex() const
{
    return m_recnoField ? m_recnoField->getFieldIndex() : -1;
}

IVYNFieldSchema *VYNTableSchema::getRecnoFieldSchema() const
{
    return m_recnoField ? m_recnoField : findFieldSchema(QStringLiteral("recno"));
}

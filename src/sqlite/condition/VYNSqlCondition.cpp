#include "VYNSqlCondition.h"

#include "IVYNRecord.h"
#include "IVYNTableSchema.h"
#include "vynsqltext.h"

#include "VYNLog.h"

VYNSqlConditionPrivate::~VYNSqlConditionPrivate()
{
    delete left;
    delete right;
}

VYNSqlCondition::VYNSqlCondition()
    : d(new VYNSqlConditionPrivate)
{
}

VYNSqlCondition::VYNSqlCondition(const QString &fieldName, const QVariant &value)
    : d(new VYNSqlConditionPrivate)
{
    d->type = sctField;
    d->fieldName = fieldName;
    d->value = value;
}

VYNSqlCondition::VYNSqlCondition(const VYNSqlCondition &other)
    : d(new VYNSqlConditionPrivate)
{
    *this = other;
}

VYNSqlCondition &VYNSqlCondition::operator=(const VYNSqlCondition &other)
{
    if (this == &other)
        return *this;
    // Copy the children first: other may be a subtree of this condition.
    VYNSqlCondition *left = other.d->left ? new VYNSqlCondition(*other.d->left) : nullptr;
    VYNSqlCondition *right = other.d->right ? new VYNSqlCondition(*other.d->right) : nullptr;
    d->type = other.d->type;
    d->fieldName = other.d->fieldName;
    d->value = other.d->value;
    delete d->left;
    delete d->right;
    d->left = left;
    d->right = right;
    return *this;
}

VYNSqlCondition::~VYNSqlCondition()
{
    delete d;
}

VYNSqlCondition VYNSqlCondition::operator!() const
{
    VYNSqlCondition result;
    result.d->type = sctNot;
    result.d->left = new VYNSqlCondition(*this);
    return result;
}

VYNSqlCondition VYNSqlCondition::operator|(const VYNSqlCondition &other) const
{
    VYNSqlCondition result;
    result.d->type = sctOr;
    result.d->left = new VYNSqlCondition(*this);
    result.d->right = new VYNSqlCondition(other);
    return result;
}

VYNSqlCondition VYNSqlCondition::operator&(const VYNSqlCondition &other) const
{
    VYNSqlCondition result;
    result.d->type = sctAnd;
    result.d->left = new VYNSqlCondition(*this);
    result.d->right = new VYNSqlCondition(other);
    return result;
}

bool VYNSqlCondition::acceptRecord(std::shared_ptr<IVYNRecord> record) const
{
    switch (d->type) {
    case sctNone:
        return true;
    case sctAnd:
        return d->left && d->left->acceptRecord(record) && d->right && d->right->acceptRecord(record);
    case sctOr:
        return (d->left && d->left->acceptRecord(record)) || (d->right && d->right->acceptRecord(record));
    case sctNot:
        return !(d->left && d->left->acceptRecord(record));
    case sctField: {
        const QVariant actual = record ? record->asVariant(d->fieldName) : QVariant();
        if (!d->value.isValid() || d->value.isNull())
            return actual.isNull();
        return actual == d->value;
    }
    default:
        return false;
    }
}

QString VYNSqlCondition::valueText(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::String:
        return value.toString();
    case QVariant::Double:
        return vynsqltext::doubleText(value.toDouble());
    case QVariant::Int:
        return QString::number(value.toInt());
    case QVariant::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QString VYNSqlCondition::toSql() const
{
    return render(nullptr, nullptr, false);
}

QString VYNSqlCondition::toSql(IVYNTableSchema *schema, const QSqlDriver *driver) const
{
    return render(schema, driver, schema != nullptr);
}

QString VYNSqlCondition::render(IVYNTableSchema *schema, const QSqlDriver *driver, bool checked) const
{
    const auto child = [&](const VYNSqlCondition *c) {
        return c ? c->render(schema, driver, checked) : QStringLiteral("true");
    };
    switch (d->type) {
    case sctNone:
        return QStringLiteral("true");
    case sctAnd:
        return QLatin1Char('(') + child(d->left) + QLatin1String(" and ") + child(d->right) + QLatin1Char(')');
    case sctOr:
        return QLatin1Char('(') + child(d->left) + QLatin1String(" or ") + child(d->right) + QLatin1Char(')');
    case sctNot:
        return QLatin1String("(not ") + child(d->left) + QLatin1Char(')');
    case sctField: {
        const bool nullTest = !d->value.isValid() || d->value.isNull();
        if (checked && !schema->findFieldSchema(d->fieldName)) {
            VYN_LOG_ERROR(QStringLiteral("VYNSqlCondition: table [%1] has no field [%2].")
                              .arg(schema->getTableName(), d->fieldName));
            // In memory such a field reads as null.
            return nullTest ? QStringLiteral("(1)") : QStringLiteral("(0)");
        }
        const QString name = vynsqltext::identifier(driver, d->fieldName);
        if (nullTest)
            return QLatin1Char('(') + name + QLatin1String(" is null)");
        return QLatin1Char('(') + name + QLatin1String(" == ") + vynsqltext::stringLiteral(valueText(d->value))
               + QLatin1Char(')');
    }
    default:
        return QStringLiteral("false");
    }
}

VYNSqlConditionPrivate *VYNSqlCondition::getImpl() const
{
    return d;
}

bool VYNSqlCondition::isHasConition() const
{
    return d->type != sctNone;
}

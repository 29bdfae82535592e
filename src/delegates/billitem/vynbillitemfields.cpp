#include "vynbillitemfields.h"

#include "VYNParseArithmetic.h"

#include <QMap>

namespace vynbillitemfields {

void resetField(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (record && record->hasField(fieldName))
        record->setIsNull(fieldName);
}

void clearIfSet(const IVYNRecordPtr &record, const QStringList &fields)
{
    for (const QString &field : fields) {
        if (!record->isNull(field))
            record->setIsNull(field);
    }
}

bool numberOf(const QVariant &value, double &number)
{
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    number = value.toDouble(&ok);
    return ok;
}

bool evaluate(const QString &text, double &value)
{
    value = 0;
    return VYNParseArithmetic::calc(text, value, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true);
}

QString detailTableOfKind(int kind)
{
    if (kind == 2)
        return QStringLiteral("BERateExpandColumnDetail");
    if (kind == 3)
        return QStringLiteral("BECustomExpandColumnDetail");
    if (kind >= 0 && kind <= 9)
        return QStringLiteral("BEExpandColumnDetail");
    return QString();
}

} // namespace vynbillitemfields

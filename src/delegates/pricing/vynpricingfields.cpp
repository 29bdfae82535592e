#include "vynpricingfields.h"

#include "VYNParseArithmetic.h"
#include "vynnames.h"

#include <QMap>

namespace vynpricingfields {

int intOf(const IVYNRecordPtr &record, const QString &field)
{
    return record ? record->asInteger(field, true) : 0;
}

QString fieldNameOf(const IVYNRecordPtr &record, const QString &name)
{
    if (!record || record->hasField(name))
        return name;
    for (int i = 0; i < record->fieldCount(); ++i) {
        const IVYNFieldPtr field = record->getField(i);
        if (field && vynnames::isSameName(field->getFieldName(), name))
            return field->getFieldName();
    }
    return name;
}

bool evaluate(const QString &text, double &value)
{
    const QMap<QString, double> variables;
    return VYNParseArithmetic::calc(text, value, variables, QStringLiteral("["), QStringLiteral("]"), true);
}

} // namespace vynpricingfields

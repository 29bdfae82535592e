#include "VYNTableEx.h"

#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNSQLiteModeEx.h"

#include "VYNLog.h"

VYNTableEx::VYNTableEx(VYNSQLiteModeEx *model, const QString &name)
    : VYNTable(model, name)
{
}

VYNTableEx::~VYNTableEx() = default;

bool VYNTableEx::remove(int id)
{
    return deleteRecord(id);
}

QString VYNTableEx::name()
{
    return getTableName();
}

void VYNTableEx::registerCalcField(const QString &fieldName, IVYNFieldCalculator *calculator)
{
    if (IVYNFieldSchema *field = calculatedField(fieldName))
        field->setCalculator(calculator, faNormal);
}

void VYNTableEx::registerNullExprField(const QString &fieldName, IVYNFieldCalculator *calculator)
{
    if (IVYNFieldSchema *field = calculatedField(fieldName))
        field->setNullCalculator(calculator, faNormal);
}

IVYNFieldSchema *VYNTableEx::calculatedField(const QString &fieldName)
{
    IVYNFieldSchema *field = getTableSchema()->findFieldSchema(fieldName);
    if (!field)
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].").arg(getTableName(), fieldName));
    return field;
}

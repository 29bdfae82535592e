#include "VYNTableEx.h"

#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNSQLiteModeEx.h"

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
    if (IVYNFieldSchema *field = getTableSchema()->findFieldSchema(fieldName))
        field->setCalculator(calculator, faNormal);
}

void VYNTableEx::registerNullExprField(const QString &fieldName, IVYNFieldCalculator *calculator)
{
    if (IVYNFieldSchema *field = getTableSchema()->findFieldSchema(fieldName))
        field->setNullCalculator(calculator, faNormal);
}

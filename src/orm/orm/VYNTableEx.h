#pragma once

#include "vynorm_global.h"

#include "IVYNTableEx.h"
#include "VYNTable.h"

class IVYNFieldCalculator;
class IVYNFieldSchema;
class VYNSQLiteModeEx;

// A table of the record model that names itself, removes records by id and
// turns fields into calculated fields. Typed tables derive from it.
class VYNORM_EXPORT VYNTableEx : public VYNTable, public IVYNTableEx
{
public:
    VYNTableEx(VYNSQLiteModeEx *model, const QString &name);
    ~VYNTableEx() override;

    // Deletes the record with that id; false when there is none or the delete is vetoed.
    virtual bool remove(int id);

    QString name() override;

    // The field's schema entry takes the calculator over. For a field the table
    // does not have nothing happens but an error in the log, and the calculator
    // stays the caller's.
    void registerCalcField(const QString &fieldName, IVYNFieldCalculator *calculator);
    void registerNullExprField(const QString &fieldName, IVYNFieldCalculator *calculator);

private:
    IVYNFieldSchema *calculatedField(const QString &fieldName);
};

#include "VYNSQLiteModelSimpleCommand.h"

#include "IVYNSQLiteModel.h"

IVYNTable *VYNSQLiteModelSimpleCommand::findTable(IVYNSQLiteModel *model, const QString &tableName)
{
    return model ? model->findTable(tableName) : nullptr;
}

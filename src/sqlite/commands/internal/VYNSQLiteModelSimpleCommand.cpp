#include "VYNSQLiteModelSimpleCommand.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNRecord.h"
#include "VYNTable.h"

IVYNTable *VYNSQLiteModelSimpleCommand::findTable(IVYNSQLiteModel *model, const QString &tableName)
{
    return model ? model->findTable(tableName) : nullptr;
}

IVYNRecordPtr VYNSQLiteModelSimpleCommand::findRecord(IVYNSQLiteModel *model, const QString &tableName, int id)
{
    IVYNTable *table = findTable(model, tableName);
    return table ? table->findByID(id) : IVYNRecordPtr();
}

bool VYNSQLiteModelSimpleCommand::removeRecord(IVYNSQLiteModel *model, const QString &tableName, int id)
{
    IVYNTable *table = findTable(model, tableName);
    const IVYNRecordPtr record = table ? table->findByID(id) : IVYNRecordPtr();
    return record && table->removeRecord(record);
}

IVYNRecordPtr VYNSQLiteModelSimpleCommand::restoredRecord(VYNTable *table, const QSqlRecord &row, int id)
{
    IVYNTableSchema *schema = table->getTableSchema();
    const IVYNRecordPtr record = table->newRecord();
    table->restoreRecordRow(record, row);
    const int key = schema->getKeyFieldIndex();
    if (key < 0)
        return record;
    if (auto *stored = dynamic_cast<VYNRecord *>(record.get()))
        stored->setStoredValue(key, id);
    else
        record->record().setValue(key, id);
    return record;
}

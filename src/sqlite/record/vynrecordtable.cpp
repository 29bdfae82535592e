#include "vynrecordtable.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"

namespace vynrecordtable {

QString tableNameOf(const std::shared_ptr<IVYNRecord> &record)
{
    return record && record->table() ? record->table()->getTableName() : QString();
}

bool isOfTable(const std::shared_ptr<IVYNRecord> &record, const QString &tableName)
{
    return record && record->table() && record->table()->getTableName() == tableName;
}

} // namespace vynrecordtable

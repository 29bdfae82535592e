#include "vyncloudtables.h"

#include "IVYNFieldSchema.h"
#include "IVYNRecord.h"
#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"
#include "IVYNSimpleTableSchema.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"

#include <algorithm>

namespace vyncloudtables {

IVYNSimpleTable *toSimpleTable(IVYNTable *source, const QString &name)
{
    if (!source)
        return nullptr;
    IVYNSimpleTable *result = IVYNSimpleTable::create(name);
    IVYNSimpleTableSchema *schema = result->schema();
    IVYNTableSchema *columns = source->getTableSchema();
    for (int i = 0; i < columns->fieldCount(); ++i) {
        const QString column = columns->getFieldSchema(i)->getFieldName();
        if (column == QLatin1String("rowid") || column == QLatin1String("ID") || schema->hasField(column))
            continue;
        schema->addField(column);
    }
    IVYNTable::RecordList rows;
    const int count = source->recordsCount();
    for (int row = 0; row < count; ++row) {
        if (IVYNTable::RecordPtr record = source->getRecord(row))
            rows.append(record);
    }
    if (!columns->hasRecnoField()) {
        std::sort(rows.begin(), rows.end(),
                  [](const IVYNTable::RecordPtr &left, const IVYNTable::RecordPtr &right) {
                      return left->id() < right->id();
                  });
    }
    for (const IVYNTable::RecordPtr &record : qAsConst(rows)) {
        IVYNSimpleRecord *copy = result->newRecord();
        for (int field = 0; field < schema->fieldCount(); ++field) {
            const QString column = schema->fields(field);
            copy->setValue(column, record->asVariant(column));
        }
        result->append(copy);
    }
    return result;
}

} // namespace vyncloudtables

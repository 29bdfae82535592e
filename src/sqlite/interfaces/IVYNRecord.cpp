#include "IVYNRecord.h"

#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNLog.h"

void IVYNRecord::copyRecordValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                 const QMap<QString, QString> &fieldMap)
{
    if (!source || !target || !target->table() || !target->table()->getTableSchema())
        return;
    IVYNTableSchema *targetSchema = target->table()->getTableSchema();
    for (auto it = fieldMap.constBegin(); it != fieldMap.constEnd(); ++it) {
        IVYNFieldSchema *targetField = targetSchema->findFieldSchema(it.value());
        // A target field the table lacks is passed over; the map is the caller's mistake.
        if (!targetField) {
            VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].")
                              .arg(target->table()->getTableName(), it.value()));
            continue;
        }
        if (targetField->getFieldType() == ftCalc)
            continue;
        target->setAsVariant(it.value(), source->asVariant(it.key()));
    }
}

QDebug operator<<(QDebug debug, const IVYNRecordPtr &record)
{
    QDebugStateSaver saver(debug);
    if (!record) {
        debug.nospace() << "Empty Record";
        return debug;
    }
    debug.nospace() << "IVYNRecordPtr(";
    debug.space();
    IVYNTable *table = record->table();
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    debug << "TableName->" << (table ? table->getTableName() : QString()) << ",";
    debug << "ID->" << record->id() << ",";
    for (int i = 0; i < record->fieldCount(); ++i) {
        IVYNFieldSchema *field = schema ? schema->getFieldSchema(i) : nullptr;
        const QString name = field ? field->getFieldName() : QString();
        debug << name + QLatin1String("->") + record->asString(field) << ",";
    }
    debug << ")";
    return debug;
}

#include "VYNTableGenIDEventHandler.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNCWIDManager.h"
#include "VYNCollaborator.h"
#include "VYNLog.h"

VYNTableGenIDEventHandler::VYNTableGenIDEventHandler(IVYNSQLiteModel *model, const QString &projectGuid)
    : m_model(model)
    , m_projectGuid(projectGuid)
{
}

VYNTableGenIDEventHandler::~VYNTableGenIDEventHandler() = default;

void VYNTableGenIDEventHandler::BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept)
{
    IVYNTable *table = record ? record->table() : nullptr;
    if (!table) {
        accept = false;
        return;
    }
    IVYNSQLiteModel *model = table->model();
    IVYNSQLiteModelCommandCenter *center = model ? model->commandCenter() : nullptr;
    if (center && center->inUndoRedo()) {
        accept = true;
        return;
    }
    IVYNTableSchema *schema = table->getTableSchema();
    const QString keyField = schema ? schema->getKeyFieldName() : QString();
    // A row without a key field needs no id from the sequence.
    if (keyField.isEmpty()) {
        accept = true;
        return;
    }
    VYNCWIDManager *ids = VYNCollaborator::getInstance()->idManager(m_projectGuid);
    if (!ids) {
        VYN_LOG_ERROR(QStringLiteral("No record id for table %1: the collaboration back end has no id manager")
                          .arg(table->getTableName()));
        accept = false;
        return;
    }
    const int id = ids->genID(m_model);
    if (id < 0) {
        VYN_LOG_ERROR(QStringLiteral("No record id for table %1: the id manager gave none").arg(table->getTableName()));
        accept = false;
        return;
    }
    record->setAsInteger(keyField, id);
    accept = true;
}

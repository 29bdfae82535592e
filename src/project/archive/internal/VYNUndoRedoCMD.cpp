#include "VYNUndoRedoCMD.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"

VYNUndoRedoCMD::VYNUndoRedoCMD(IVYNSQLiteModel *slaveModel, int masterUndoCount)
    : m_slaveModel(slaveModel)
    , m_masterUndoCount(masterUndoCount)
{
}

VYNUndoRedoCMD::~VYNUndoRedoCMD() = default;

void VYNUndoRedoCMD::logCommand(const QString &description)
{
    if (IVYNSQLiteModelCommandCenter *center = m_slaveModel ? m_slaveModel->commandCenter() : nullptr)
        center->logCommand(description);
}

void VYNUndoRedoCMD::undo()
{
    IVYNSQLiteModelCommandCenter *center = m_slaveModel ? m_slaveModel->commandCenter() : nullptr;
    if (!center)
        return;
    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
}

void VYNUndoRedoCMD::redo()
{
    IVYNSQLiteModelCommandCenter *center = m_slaveModel ? m_slaveModel->commandCenter() : nullptr;
    if (!center)
        return;
    center->setUndoRedoState(Redo);
    center->redo(1);
    center->resetUndoRedoState();
}

int VYNUndoRedoCMD::masterUndoCount() const
{
    return m_masterUndoCount;
}

IVYNSQLiteModel *VYNUndoRedoCMD::slaveModel() const
{
    return m_slaveModel;
}

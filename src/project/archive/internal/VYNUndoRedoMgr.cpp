#include "VYNUndoRedoMgr.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"

VYNUndoRedoMgr::VYNUndoRedoMgr(IVYNSQLiteModel *model)
    : m_model(model)
{
}

VYNUndoRedoMgr::~VYNUndoRedoMgr() = default;

int VYNUndoRedoMgr::masterUndoCount() const
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center ? center->undoCount() : 0;
}

void VYNUndoRedoMgr::logCommand(const QString &description, IVYNSQLiteModel *slaveModel)
{
    if (IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr)
        center->logCommand(description);
    clearRedoCMD(false);
    if (slaveModel)
        logSlaveModelCMD(description, slaveModel);
}

void VYNUndoRedoMgr::logSlaveModelCMD(const QString &description, IVYNSQLiteModel *slaveModel)
{
    IVYNSQLiteModelCommandCenter *slaveCenter = slaveModel->commandCenter();
    const int before = slaveCenter ? slaveCenter->undoCount() : 0;
    VYNUndoRedoCMD command(slaveModel, masterUndoCount());
    command.logCommand(description);
    // A slave without pending changes logs nothing: a record would undo an older step of it.
    if (!slaveCenter || slaveCenter->undoCount() <= before)
        return;
    m_commands.append(command);
    m_position = m_commands.size();
}

bool VYNUndoRedoMgr::hasCommand(const QString &description)
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->hasCommand(description);
}

void VYNUndoRedoMgr::undo(int count)
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    if (!center)
        return;
    // Records that come back keep their ids: the id handler and the delegates see the replay.
    center->setUndoRedoState(Undo);
    center->undo(count, false);
    center->resetUndoRedoState();
    const int undoCount = center->undoCount();
    while (m_position > 0) {
        VYNUndoRedoCMD &command = m_commands[m_position - 1];
        if (undoCount >= command.masterUndoCount())
            break;
        command.undo();
        --m_position;
    }
}

void VYNUndoRedoMgr::redo(int count)
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    if (!center)
        return;
    center->setUndoRedoState(Redo);
    center->redo(count);
    center->resetUndoRedoState();
    const int undoCount = center->undoCount();
    while (m_position < m_commands.size()) {
        VYNUndoRedoCMD &command = m_commands[m_position];
        if (undoCount < command.masterUndoCount())
            break;
        command.redo();
        ++m_position;
    }
}

void VYNUndoRedoMgr::clearRedoCMD(bool reset)
{
    if (reset)
        m_position = 0;
    while (m_commands.size() > m_position)
        m_commands.removeLast();
}

int VYNUndoRedoMgr::slaveCommandCount() const
{
    return m_commands.size();
}

int VYNUndoRedoMgr::position() const
{
    return m_position;
}

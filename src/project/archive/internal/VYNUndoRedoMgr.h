#pragma once

#include "vynproject_global.h"

#include "VYNUndoRedoCMD.h"

#include <QList>
#include <QString>

class IVYNSQLiteModel;

// Keeps a second model's commands in step with the project model's undo and
// redo: a command logged with a slave model is undone and redone together with
// the project step it was logged with.
class VYNPROJECT_EXPORT VYNUndoRedoMgr
{
public:
    explicit VYNUndoRedoMgr(IVYNSQLiteModel *model);
    VYNUndoRedoMgr(const VYNUndoRedoMgr &) = delete;
    VYNUndoRedoMgr &operator=(const VYNUndoRedoMgr &) = delete;
    virtual ~VYNUndoRedoMgr();

    void logCommand(const QString &description, IVYNSQLiteModel *slaveModel);
    bool hasCommand(const QString &description);
    void undo(int count);
    void redo(int count);
    // true drops every slave command; false only those undone.
    void clearRedoCMD(bool reset);

    int slaveCommandCount() const;
    int position() const;

private:
    void logSlaveModelCMD(const QString &description, IVYNSQLiteModel *slaveModel);
    int masterUndoCount() const;

    IVYNSQLiteModel *m_model;
    int m_position = 0;
    QList<VYNUndoRedoCMD> m_commands;
};

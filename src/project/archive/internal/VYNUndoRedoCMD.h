#pragma once

#include "vynproject_global.h"

#include <QString>

class IVYNSQLiteModel;

// One command of a second model, tied to the step of the project's model that
// was logged with it.
class VYNPROJECT_EXPORT VYNUndoRedoCMD
{
public:
    VYNUndoRedoCMD(IVYNSQLiteModel *slaveModel, int masterUndoCount);
    VYNUndoRedoCMD(const VYNUndoRedoCMD &) = default;
    VYNUndoRedoCMD &operator=(const VYNUndoRedoCMD &) = default;
    virtual ~VYNUndoRedoCMD();

    void logCommand(const QString &description);
    void undo();
    void redo();
    int masterUndoCount() const;
    IVYNSQLiteModel *slaveModel() const;

private:
    IVYNSQLiteModel *m_slaveModel;
    int m_masterUndoCount;
};

#pragma once

#include "vyncommon_global.h"

// One recorded change of a simple table, undone by a rollback.
class VYNCOMMON_EXPORT VYNSimpleTableCommand
{
public:
    enum Kind { SetValue = 0, Append = 1, Remove = 2, Move = 3, Clear = 4 };

    explicit VYNSimpleTableCommand(int kind);
    VYNSimpleTableCommand(const VYNSimpleTableCommand &) = delete;
    VYNSimpleTableCommand &operator=(const VYNSimpleTableCommand &) = delete;
    virtual ~VYNSimpleTableCommand();

    virtual void undo() = 0;

    int kind() const { return m_kind; }

private:
    int m_kind;
};

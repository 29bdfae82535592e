#pragma once

#include "vyncommon_global.h"

#include <QList>

class VYNSimpleTableCommand;

// The recorded changes of one simple table, one list for every nesting level.
class VYNCOMMON_EXPORT VYNSimpleTableCommandCenter
{
public:
    VYNSimpleTableCommandCenter() = default;
    VYNSimpleTableCommandCenter(const VYNSimpleTableCommandCenter &) = delete;
    VYNSimpleTableCommandCenter &operator=(const VYNSimpleTableCommandCenter &) = delete;
    ~VYNSimpleTableCommandCenter();

    // Takes ownership.
    void addCommand(VYNSimpleTableCommand *command);
    void clearCommands();
    // Undoes last first; the commands stay until clearCommands.
    void undoAll();

    bool isUndoing() const { return m_undoing != 0; }
    void setUndoing(bool undoing) { m_undoing = undoing ? 1 : 0; }
    int commandCount() const { return m_commands.size(); }

private:
    int m_undoing = 0;
    QList<VYNSimpleTableCommand *> m_commands;
};

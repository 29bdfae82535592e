#include "VYNSimpleTableCommandCenter.h"

#include "VYNSimpleTableCommand.h"

VYNSimpleTableCommandCenter::~VYNSimpleTableCommandCenter()
{
    clearCommands();
}

void VYNSimpleTableCommandCenter::addCommand(VYNSimpleTableCommand *command)
{
    if (command)
        m_commands.append(command);
}

void VYNSimpleTableCommandCenter::clearCommands()
{
    const QList<VYNSimpleTableCommand *> commands = m_commands;
    m_commands.clear();
    qDeleteAll(commands);
}

void VYNSimpleTableCommandCenter::undoAll()
{
    m_undoing = 1;
    for (int i = m_commands.size() - 1; i >= 0; --i)
        m_commands.at(i)->undo();
    m_undoing = 0;
}

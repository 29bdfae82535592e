#include "VYNSimpleTableCommand.h"

VYNSimpleTableCommand::VYNSimpleTableCommand(int kind)
    : m_kind(kind)
{
}

VYNSimpleTableCommand::~VYNSimpleTableCommand() = default;

#include "VYNAppController.h"

VYNAppController::VYNAppController() = default;

// The current project is closed through the shell, never here.
VYNAppController::~VYNAppController() = default;

IVYNProject *VYNAppController::getCurrProject() const
{
    return m_currProject;
}

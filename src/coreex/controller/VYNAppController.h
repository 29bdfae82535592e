#pragma once

#include "vyncoreex_global.h"

#include "IVYNSingleton.h"

class IVYNProject;

// The one place through which the program and its modules reach the open project.
class VYNCOREEX_EXPORT VYNAppController : public IVYNSingleton<VYNAppController>
{
    friend class IVYNSingleton<VYNAppController>;
    // Lets tests put a project in place before project opening exists.
    friend class VYNAppControllerTestAccess;

public:
    // The project open in the program; null when none is. Never opens anything.
    IVYNProject *getCurrProject() const;

private:
    VYNAppController();
    ~VYNAppController();

    IVYNProject *m_currProject = nullptr;
};

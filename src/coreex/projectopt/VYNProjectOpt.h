#pragma once

#include "vyncoreex_global.h"

class IVYNProject;

// The project operations of the desktop program.
class VYNCOREEX_EXPORT VYNProjectOpt
{
public:
    // Checks in what the user holds, measures the project, closes it and sends the
    // usage event with its status; null only sends the event. Always false: no
    // caller uses the result.
    static bool closeProject(IVYNProject *project);
};

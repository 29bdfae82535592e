#pragma once

#include "vyncoreex_global.h"

class IVYNProject;
class VYNNewProjectInfo;
class QString;

// The project operations of the desktop program.
class VYNCOREEX_EXPORT VYNProjectOpt
{
public:
    // Checks in what the user holds, measures the project, closes it and sends the
    // usage event with its status; null only sends the event. Always false: no
    // caller uses the result.
    static bool closeProject(IVYNProject *project);

    // Project creation is not built yet: these log that and return failure, except that
    // with no current project there is nothing to switch away from.
    static int newProject(VYNNewProjectInfo *info, double *code);
    static bool switchProjectConfirm(IVYNProject *current, const QString &name, const QString &guid);
    static int confirmSaveProject(bool withCancel, int noChoice, bool saveLibrary);
};

#pragma once

#include "vynbusinessdelegates_global.h"

// Values stored in the project's "ProjectInfo" row.
namespace projectinfo {

// The kind of a project file.
enum VYNProjectKind : int {
    pkProject = 1,
    pkRateLibrary = 2,
    pkResourceLibrary = 3,
    pkBQLibrary = 5,
};

// 4 is a project without a summed amount, 5 a contract project; other values
// are stored and passed through.
enum VYNProjectType : int {
    ptNormal = 0,
    ptTenderSubmission = 3,
    ptNoAmount = 4,
    ptContract = 5,
};

// Other values are stored and passed through.
enum VYNProjectState : int {
    psNone = 0,
    psPublished = 1,
};

// Projects and rate libraries.
VYNBUSINESSDELEGATES_EXPORT bool isNormalProject(VYNProjectKind kind);

} // namespace projectinfo

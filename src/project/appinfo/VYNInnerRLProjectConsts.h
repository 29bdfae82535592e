#pragma once

#include "vynproject_global.h"

#include <QString>

// The rate libraries the suite ships as projects of its own, known by fixed GUIDs.
namespace VYNInnerRLProjectConsts {

// Exact match, letter case included.
VYNPROJECT_EXPORT bool isInnerRLProject(const QString &projectGuid);

} // namespace VYNInnerRLProjectConsts

#pragma once

#include "vynproject_global.h"

#include <QString>

// The upgrade of versioned databases. Only the version comparison is built here;
// the upgrade runs come with the upgrade steps.
class VYNPROJECT_EXPORT VYNUpgradeHelper
{
public:
    enum VYNVerComResult { VerLower = -1, VerEqual = 0, VerHigher = 1 };

    // Compares dotted four-part versions part by part, numbers as numbers; a part
    // that is not a number counts as 0 and the first part only withFirstPart.
    // An empty left is lower, an empty right higher; "0.0.0.0" ranks above all.
    static VYNVerComResult compareTaskVersionStr(const QString &left, const QString &right, bool withFirstPart);
};

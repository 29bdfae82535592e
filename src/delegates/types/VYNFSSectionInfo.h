#pragma once

#include "IVYNRecord.h"

#include <QString>

// One final summary section: a whole bill, or one column group of a bill that
// has more than one.
struct VYNFSSectionInfo
{
    IVYNRecordPtr bill;
    // The group's amount column; null for a whole-bill section.
    IVYNRecordPtr group;
    // The group's display name; empty for a whole-bill section.
    QString columnName;
    QString sectionName;
};

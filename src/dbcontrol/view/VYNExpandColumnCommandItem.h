#pragma once

#include "vyndbcontrol_global.h"

#include <QString>

#include <memory>

class IVYNRecord;

// One expand column that an edit inserted or removed.
struct VYNDBCONTROL_EXPORT VYNExpandColumnCommandItem
{
    enum Action { Inserted = 0, Removed = 1 };

    QString onlyName;
    // The column's index when the edit was made; where it goes back to.
    int columnIndex = -1;
    int action = Inserted;
    std::shared_ptr<IVYNRecord> record;
    int width = 0;
    bool keepCurrentCell = false;
};

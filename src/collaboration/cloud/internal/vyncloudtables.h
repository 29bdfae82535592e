#pragma once

#include <QString>

class IVYNSimpleTable;
class IVYNTable;

namespace vyncloudtables {

// A shared table as the collaboration services hand it on: every column but "rowid" and
// "ID", rows in their stored order, or by key for tables that keep no positions (their
// in-memory order is not stable from one run to the next).
IVYNSimpleTable *toSimpleTable(IVYNTable *source, const QString &name);

} // namespace vyncloudtables

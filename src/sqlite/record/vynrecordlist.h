#pragma once

#include "vynsqlite_global.h"

#include <QList>

#include <memory>

class IVYNRecord;

// Orderings of record lists, in place. All records of a list belong to the
// table of its first record.

// Ascending position when the table has "recno", otherwise ascending id.
VYNSQLITE_EXPORT void sortRecordListRecno(QList<std::shared_ptr<IVYNRecord>> &records);
// Depth-first tree order over the table's self-parent field: every record
// after its ancestors, siblings and roots by position (or id). Without a
// self-parent field, ascending id.
VYNSQLITE_EXPORT void sortRecordListPID_MasterFirst(QList<std::shared_ptr<IVYNRecord>> &records);
// The exact reverse of the tree order: every record before its ancestors.
VYNSQLITE_EXPORT void sortRecordListPID_MasterLast(QList<std::shared_ptr<IVYNRecord>> &records);
VYNSQLITE_EXPORT void reverseRecordList(QList<std::shared_ptr<IVYNRecord>> &records);

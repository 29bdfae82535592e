#include "vynrecordlist.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using SiblingKey = std::pair<int, int>; // (position or 0, id)

struct Keyed
{
    std::vector<SiblingKey> key;
    std::shared_ptr<IVYNRecord> record;
};

SiblingKey siblingKey(const std::shared_ptr<IVYNRecord> &record, bool hasRecno)
{
    return {hasRecno ? record->recno() : 0, record->id()};
}

IVYNTableSchema *schemaOf(const QList<std::shared_ptr<IVYNRecord>> &records)
{
    const auto &first = records.first();
    if (!first || !first->table())
        return nullptr;
    return first->table()->getTableSchema();
}

// Sorts by precomputed keys, so the comparator is a plain strict weak order.
void sortByKeys(QList<std::shared_ptr<IVYNRecord>> &records, std::vector<Keyed> &keyed, bool descending)
{
    std::sort(keyed.begin(), keyed.end(), [descending](const Keyed &a, const Keyed &b) {
        return descending ? b.key < a.key : a.key < b.key;
    });
    for (int i = 0; i < records.size(); ++i)
        records[i] = keyed[size_t(i)].record;
}

void sortById(QList<std::shared_ptr<IVYNRecord>> &records, bool descending)
{
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(records.size()));
    for (const auto &record : qAsConst(records))
        keyed.push_back({{{0, record ? record->id() : 0}}, record});
    sortByKeys(records, keyed, descending);
}

void sortTree(QList<std::shared_ptr<IVYNRecord>> &records, bool descending)
{
    if (records.isEmpty())
        return;
    IVYNTableSchema *schema = schemaOf(records);
    const QString treeField = schema ? schema->getSelfForeignKeyName() : QString();
    if (treeField.isEmpty()) {
        sortById(records, descending);
        return;
    }
    const bool hasRecno = schema->hasRecnoField();
    IVYNTable *table = records.first()->table();

    std::vector<Keyed> keyed;
    keyed.reserve(size_t(records.size()));
    for (const auto &record : qAsConst(records)) {
        // The path from the record up to its root; a repeated id ends the walk.
        std::vector<SiblingKey> path;
        QSet<int> seen;
        std::shared_ptr<IVYNRecord> current = record;
        while (current && !seen.contains(current->id())) {
            seen.insert(current->id());
            path.push_back(siblingKey(current, hasRecno));
            if (current->isNull(treeField))
                break;
            current = table->findByID(current->asInteger(treeField, true));
        }
        std::reverse(path.begin(), path.end());
        keyed.push_back({std::move(path), record});
    }
    sortByKeys(records, keyed, descending);
}

} // namespace

void sortRecordListRecno(QList<std::shared_ptr<IVYNRecord>> &records)
{
    if (records.isEmpty())
        return;
    IVYNTableSchema *schema = schemaOf(records);
    const bool hasRecno = schema && schema->hasRecnoField();
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(records.size()));
    for (const auto &record : qAsConst(records))
        keyed.push_back({{siblingKey(record, hasRecno)}, record});
    sortByKeys(records, keyed, false);
}

void sortRecordListPID_MasterFirst(QList<std::shared_ptr<IVYNRecord>> &records)
{
    sortTree(records, false);
}

void sortRecordListPID_MasterLast(QList<std::shared_ptr<IVYNRecord>> &records)
{
    sortTree(records, true);
}

void reverseRecordList(QList<std::shared_ptr<IVYNRecord>> &records)
{
    std::reverse(records.begin(), records.end());
}

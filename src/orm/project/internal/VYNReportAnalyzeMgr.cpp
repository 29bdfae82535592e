#include "VYNReportAnalyzeMgr.h"

#include "VYNReportAnalyze.h"
#include "VYNSQLiteModeEx.h"

namespace {

// "ItemType" of a "Report" row.
constexpr int kGroupRow = 0;
constexpr int kReportRow = 1;

} // namespace

VYNReportAnalyzeMgr::VYNReportAnalyzeMgr(VYNSQLiteModeEx *model)
    : VYNTableEx(model, IVYNReportAnalyzeMgr::tableName())
{
}

VYNReportAnalyzeMgr::~VYNReportAnalyzeMgr() = default;

IVYNRecord *VYNReportAnalyzeMgr::doCreateRecord(const QSqlRecord &row)
{
    return new VYNReportAnalyze(this, row);
}

IVYNRecord *VYNReportAnalyzeMgr::doCreateRecord()
{
    return new VYNReportAnalyze(this);
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::insertReport(int groupId, int position, const QString &description,
                                                      const QString &fileName, const QString &md5)
{
    const RecordPtr record = newRecord();
    IVYNReportAnalyze *row = dynamic_cast<IVYNReportAnalyze *>(record.get());
    row->setItemType(kReportRow);
    row->setDescription(description);
    row->setFileName(fileName);
    row->setMd5(md5);
    row->setItemPID(groupId);
    insertRecord(position, record, false);
    return IVYNReportRecordPtr(record);
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::insertGroup(int position, const QString &description)
{
    const RecordPtr record = newRecord();
    IVYNReportAnalyze *row = dynamic_cast<IVYNReportAnalyze *>(record.get());
    row->setItemType(kGroupRow);
    row->setDescription(description);
    insertRecord(position, record, false);
    return IVYNReportRecordPtr(record);
}

bool VYNReportAnalyzeMgr::removeRow(const IVYNReportRecordPtr &row)
{
    if (row.isNull())
        return false;
    return removeRecord(row.sharedPtr());
}

bool VYNReportAnalyzeMgr::deleteRow(const IVYNReportRecordPtr &row)
{
    return removeRow(row);
}

VYNReportAnalyzeMgr::RecordList VYNReportAnalyzeMgr::groupRecords()
{
    return createRecordList(QStringLiteral("ItemType"), kGroupRow, true);
}

VYNReportAnalyzeMgr::RecordList VYNReportAnalyzeMgr::childRecords(const IVYNReportRecordPtr &group)
{
    IVYNReportAnalyze *row = group.get();
    if (!row)
        return RecordList();
    return createRecordList(QStringLiteral("ItemPID"), row->itemId(), true);
}

QList<IVYNReportRecordPtr> VYNReportAnalyzeMgr::handles(const RecordList &records)
{
    QList<IVYNReportRecordPtr> result;
    result.reserve(records.size());
    for (const RecordPtr &record : records)
        result.append(IVYNReportRecordPtr(record));
    return result;
}

int VYNReportAnalyzeMgr::groupCount()
{
    return groupRecords().size();
}

QList<IVYNReportRecordPtr> VYNReportAnalyzeMgr::groups()
{
    return handles(groupRecords());
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::group(int index)
{
    const RecordList records = groupRecords();
    if (index < 0 || index >= records.size())
        return IVYNReportRecordPtr();
    return IVYNReportRecordPtr(records.at(index));
}

int VYNReportAnalyzeMgr::childCount(const IVYNReportRecordPtr &group)
{
    return childRecords(group).size();
}

QList<IVYNReportRecordPtr> VYNReportAnalyzeMgr::children(const IVYNReportRecordPtr &group)
{
    return handles(childRecords(group));
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::child(int index, const IVYNReportRecordPtr &group)
{
    const RecordList records = childRecords(group);
    if (index < 0 || index >= records.size())
        return IVYNReportRecordPtr();
    return IVYNReportRecordPtr(records.at(index));
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::findRow(int id)
{
    return IVYNReportRecordPtr(findByID(id));
}

IVYNReportRecordPtr VYNReportAnalyzeMgr::findGroupOf(int id)
{
    const RecordPtr record = findByID(id);
    if (!record)
        return IVYNReportRecordPtr();
    if (record->asInteger(QStringLiteral("ItemType"), true) != kGroupRow)
        return IVYNReportRecordPtr(record->masterRecord(QStringLiteral("ItemPID")));
    return IVYNReportRecordPtr(record);
}

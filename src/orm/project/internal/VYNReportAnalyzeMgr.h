#pragma once

#include "vynprojectorm_global.h"

#include "IVYNReportAnalyzeMgr.h"
#include "VYNTableEx.h"

class VYNPROJECTORM_EXPORT VYNReportAnalyzeMgr : public VYNTableEx, public IVYNReportAnalyzeMgr
{
public:
    explicit VYNReportAnalyzeMgr(VYNSQLiteModeEx *model);
    ~VYNReportAnalyzeMgr() override;

    IVYNReportRecordPtr insertReport(int groupId, int position, const QString &description,
                                     const QString &fileName, const QString &md5) override;
    IVYNReportRecordPtr insertGroup(int position, const QString &description) override;
    bool removeRow(const IVYNReportRecordPtr &row) override;
    bool deleteRow(const IVYNReportRecordPtr &row) override;
    int groupCount() override;
    QList<IVYNReportRecordPtr> groups() override;
    IVYNReportRecordPtr group(int index) override;
    int childCount(const IVYNReportRecordPtr &group) override;
    QList<IVYNReportRecordPtr> children(const IVYNReportRecordPtr &group) override;
    IVYNReportRecordPtr child(int index, const IVYNReportRecordPtr &group) override;
    IVYNReportRecordPtr findRow(int id) override;
    IVYNReportRecordPtr findGroupOf(int id) override;

protected:
    IVYNRecord *doCreateRecord(const QSqlRecord &row) override;
    IVYNRecord *doCreateRecord() override;

private:
    RecordList groupRecords();
    RecordList childRecords(const IVYNReportRecordPtr &group);
    static QList<IVYNReportRecordPtr> handles(const RecordList &records);
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNReportAnalyze.h"

#include <QList>
#include <QString>

// The typed "Report" table as a two-level tree: groups, and the reports under
// each group, both in record-number order.
class VYNPROJECTORM_EXPORT IVYNReportAnalyzeMgr
{
public:
    IVYNReportAnalyzeMgr() = default;
    IVYNReportAnalyzeMgr(const IVYNReportAnalyzeMgr &) = default;
    IVYNReportAnalyzeMgr &operator=(const IVYNReportAnalyzeMgr &) = default;

    static QString tableName() { return QStringLiteral("Report"); }
    static QString descriptionFieldName() { return QStringLiteral("Description"); }

    // The inserting operations return the new row also when the table refused it.
    virtual IVYNReportRecordPtr insertReport(int groupId, int position, const QString &description,
                                             const QString &fileName, const QString &md5) = 0;
    virtual IVYNReportRecordPtr insertGroup(int position, const QString &description) = 0;
    // Removing a group leaves the rows under it.
    virtual bool removeRow(const IVYNReportRecordPtr &row) = 0;
    virtual bool deleteRow(const IVYNReportRecordPtr &row) = 0;
    virtual int groupCount() = 0;
    virtual QList<IVYNReportRecordPtr> groups() = 0;
    // Empty outside 0 .. groupCount() - 1.
    virtual IVYNReportRecordPtr group(int index) = 0;
    virtual int childCount(const IVYNReportRecordPtr &group) = 0;
    virtual QList<IVYNReportRecordPtr> children(const IVYNReportRecordPtr &group) = 0;
    virtual IVYNReportRecordPtr child(int index, const IVYNReportRecordPtr &group) = 0;
    virtual IVYNReportRecordPtr findRow(int id) = 0;
    // The group of the row with that id; a group is its own group.
    virtual IVYNReportRecordPtr findGroupOf(int id) = 0;

protected:
    // The table belongs to its model.
    ~IVYNReportAnalyzeMgr() = default;
};

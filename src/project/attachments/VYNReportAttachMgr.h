#pragma once

#include "vynproject_global.h"

#include <QMap>
#include <QString>

class IVYNSQLiteModel;
class VYNReportAttachInfo;

// Unpacks the attachment archive of a report row into a temporary folder and
// hands out the paths of its member files.
class VYNPROJECT_EXPORT VYNReportAttachMgr
{
public:
    enum VYNReportAttachFileType : qint32 {
        ConditionFile = 0,
        ReportDataFile = 1,
        ReportFile = 2,
        ReportDataRulesFile = 3
    };

    VYNReportAttachMgr(const QString &attachFolder, IVYNSQLiteModel *model);
    VYNReportAttachMgr(const VYNReportAttachMgr &) = delete;
    VYNReportAttachMgr &operator=(const VYNReportAttachMgr &) = delete;
    virtual ~VYNReportAttachMgr();

    // The unpacked member of that type (empty when the archive has none); " "
    // when there is no report row with that id.
    QString getReportAttachFile(int reportId, VYNReportAttachFileType type);

    // The member file name of a type, matched without regard to case.
    static QString memberFileName(VYNReportAttachFileType type);

protected:
    VYNReportAttachInfo *createReportAttachInfo(int reportId);

private:
    QString m_attachFolder;
    QString m_unused;
    QMap<int, VYNReportAttachInfo *> m_infos;
    IVYNSQLiteModel *m_model;
};

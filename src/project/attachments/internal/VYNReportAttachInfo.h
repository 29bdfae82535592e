#pragma once

#include "VYNReportAttachMgr.h"

#include <QMap>
#include <QString>

// The unpacked files of one report attachment archive. Destroying it deletes
// them, and the folder it unpacked into when that folder was its own.
class VYNReportAttachInfo
{
public:
    explicit VYNReportAttachInfo(const QString &fileName);
    VYNReportAttachInfo(const VYNReportAttachInfo &) = delete;
    VYNReportAttachInfo &operator=(const VYNReportAttachInfo &) = delete;
    ~VYNReportAttachInfo();

    // Unpacks attachFolder + the file name into targetFolder (the attachment
    // folder when empty) and records the member files found.
    void load(const QString &attachFolder, const QString &targetFolder);
    QString file(VYNReportAttachMgr::VYNReportAttachFileType type) const;

private:
    QString m_fileName;
    QMap<VYNReportAttachMgr::VYNReportAttachFileType, QString> m_files;
    QString m_ownFolder;
};

#include "VYNReportAttachInfo.h"

#include "VYNZipFile.h"
#include "kvdcommon.h"
#include "vynfileutils.h"

#include <QFile>

VYNReportAttachInfo::VYNReportAttachInfo(const QString &fileName)
    : m_fileName(fileName)
{
}

VYNReportAttachInfo::~VYNReportAttachInfo()
{
    for (const QString &file : qAsConst(m_files))
        QFile::remove(file);
    if (!m_ownFolder.isEmpty())
        ForceDelDirectory(m_ownFolder);
}

void VYNReportAttachInfo::load(const QString &attachFolder, const QString &targetFolder)
{
    const QString archive = slash(attachFolder) + m_fileName;
    const QString target = targetFolder.isEmpty() ? attachFolder : targetFolder;
    if (!targetFolder.isEmpty() && targetFolder != attachFolder)
        m_ownFolder = targetFolder;
    if (!isPlainFileName(m_fileName) || !fileExists(archive))
        return;
    QMap<QString, QString> files;
    if (!VYNZipFile::extractFiles(archive, target, files, QString()))
        return;
    m_files.clear();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString name = extractFileName(it.key());
        for (int type = VYNReportAttachMgr::ConditionFile; type <= VYNReportAttachMgr::ReportDataRulesFile; ++type) {
            const auto member = VYNReportAttachMgr::VYNReportAttachFileType(type);
            if (name.compare(VYNReportAttachMgr::memberFileName(member), Qt::CaseInsensitive) == 0)
                m_files.insert(member, it.value());
        }
    }
}

QString VYNReportAttachInfo::file(VYNReportAttachMgr::VYNReportAttachFileType type) const
{
    return m_files.value(type);
}

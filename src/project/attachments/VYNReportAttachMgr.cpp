#include "VYNReportAttachMgr.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNReportAttachInfo.h"
#include "vynfileutils.h"

namespace {

const QString ReportTable = QStringLiteral("Report");

} // namespace

VYNReportAttachMgr::VYNReportAttachMgr(const QString &attachFolder, IVYNSQLiteModel *model)
    : m_attachFolder(attachFolder)
    , m_model(model)
{
}

VYNReportAttachMgr::~VYNReportAttachMgr()
{
    qDeleteAll(m_infos);
}

QString VYNReportAttachMgr::memberFileName(VYNReportAttachFileType type)
{
    switch (type) {
    case ConditionFile:
        return QStringLiteral("Condition.xml");
    case ReportDataFile:
        return QStringLiteral("ReportData.json");
    case ReportFile:
        return QStringLiteral("ReportFile.wxl");
    case ReportDataRulesFile:
        return QStringLiteral("ReportDataRules.xml");
    }
    return QString();
}

QString VYNReportAttachMgr::getReportAttachFile(int reportId, VYNReportAttachFileType type)
{
    VYNReportAttachInfo *info = m_infos.value(reportId);
    if (!info) {
        info = createReportAttachInfo(reportId);
        m_infos.insert(reportId, info);
    }
    return info ? info->file(type) : QStringLiteral(" ");
}

VYNReportAttachInfo *VYNReportAttachMgr::createReportAttachInfo(int reportId)
{
    IVYNTable *table = m_model ? m_model->findTable(ReportTable) : nullptr;
    const IVYNTable::RecordPtr row = table ? table->findByID(reportId) : IVYNTable::RecordPtr();
    if (!row)
        return nullptr;
    auto *info = new VYNReportAttachInfo(row->asString(QStringLiteral("FileName")));
    const QString folder = createTempDirectory(QString());
    // Without a folder of its own nothing is unpacked: the attachment folder stays as it is.
    if (!folder.isEmpty())
        info->load(m_attachFolder, slash(folder));
    return info;
}

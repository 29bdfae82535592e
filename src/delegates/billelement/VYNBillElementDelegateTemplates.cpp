// The names of page areas, and page templates: pages whose schema is kept under
// a name to be applied to other pages.
#include "VYNBillElementDelegate.h"

#include "VYNLog.h"

QString VYNBillElementDelegate::getAreaTypeName(const VYNETenderAreaNameParam &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getAreaTypeName is not built yet"));
    return QString();
}

void VYNBillElementDelegate::setPageTemplate(int, int, int, const QString &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::setPageTemplate is not built yet"));
}

bool VYNBillElementDelegate::isTemplatePage(const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isTemplatePage is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isTemplateNameExist(const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isTemplateNameExist is not built yet"));
    return false;
}

QString VYNBillElementDelegate::checkTemplateName(const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::checkTemplateName is not built yet"));
    return tr("Templates are not available yet");
}

QString VYNBillElementDelegate::getTemplateName(int, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getTemplateName is not built yet"));
    return QString();
}

void VYNBillElementDelegate::applyTemplate(VYNETenderTemplateApplyParam &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::applyTemplate is not built yet"));
}

IVYNETenderDelegate::VYNTemplateMap VYNBillElementDelegate::getTemplates()
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getTemplates is not built yet"));
    return VYNTemplateMap();
}

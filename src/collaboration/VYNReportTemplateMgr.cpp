#include "VYNReportTemplateMgr.h"

VYNReportTemplateMgr::VYNReportTemplateMgr(QObject *parent)
    : QObject(parent)
{
}

VYNReportTemplateMgr::~VYNReportTemplateMgr() = default;

void VYNReportTemplateMgr::getLastError(int &code, QString &text) const
{
    code = m_errorCode;
    text = m_errorText;
}

void VYNReportTemplateMgr::clearErrorInfo()
{
    m_errorCode = 1;
    m_errorText.clear();
}

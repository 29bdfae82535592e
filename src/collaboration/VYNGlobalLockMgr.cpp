#include "VYNGlobalLockMgr.h"

VYNGlobalLockMgr::VYNGlobalLockMgr(QObject *parent)
    : QObject(parent)
{
}

VYNGlobalLockMgr::~VYNGlobalLockMgr() = default;

void VYNGlobalLockMgr::getLastError(int &code, QString &text) const
{
    code = m_errorCode;
    text = m_errorText;
}

void VYNGlobalLockMgr::clearErrorInfo()
{
    m_errorCode = 1;
    m_errorText.clear();
}

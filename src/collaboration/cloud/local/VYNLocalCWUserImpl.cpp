#include "VYNLocalCWUserImpl.h"

VYNLocalCWUserImpl::VYNLocalCWUserImpl()
{
    syncToLocal();
}

VYNLocalCWUserImpl::~VYNLocalCWUserImpl() = default;

bool VYNLocalCWUserImpl::updateRoles()
{
    return true;
}

bool VYNLocalCWUserImpl::syncToLocal()
{
    return true;
}

QString VYNLocalCWUserImpl::reservedText()
{
    return QString();
}

int VYNLocalCWUserImpl::keepActive()
{
    return 1;
}

bool VYNLocalCWUserImpl::reservedRequest(QString &, int)
{
    return false;
}

void VYNLocalCWUserImpl::onNotify(const QJsonObject &)
{
}

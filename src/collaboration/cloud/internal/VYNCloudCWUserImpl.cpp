#include "VYNCloudCWUserImpl.h"

#include "VYNCWMessage.h"
#include "VYNCollaborator.h"

VYNCloudCWUserImpl::VYNCloudCWUserImpl()
{
    syncToLocal();
    if (VYNCWMessage *messenger = VYNCollaborator::getInstance()->messager())
        connect(messenger, &VYNCWMessage::notify, this, &VYNCloudCWUserImpl::onNotify);
}

VYNCloudCWUserImpl::~VYNCloudCWUserImpl() = default;

bool VYNCloudCWUserImpl::updateRoles()
{
    return true;
}

bool VYNCloudCWUserImpl::syncToLocal()
{
    return true;
}

QString VYNCloudCWUserImpl::reservedText()
{
    return QString();
}

int VYNCloudCWUserImpl::keepActive()
{
    return 1;
}

bool VYNCloudCWUserImpl::reservedRequest(QString &, int)
{
    return false;
}

void VYNCloudCWUserImpl::onNotify(const QJsonObject &)
{
}

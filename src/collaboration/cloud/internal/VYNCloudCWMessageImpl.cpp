#include "VYNCloudCWMessageImpl.h"

VYNCloudCWMessageImpl::VYNCloudCWMessageImpl() = default;

VYNCloudCWMessageImpl::~VYNCloudCWMessageImpl() = default;

bool VYNCloudCWMessageImpl::start()
{
    return true;
}

bool VYNCloudCWMessageImpl::stop()
{
    return true;
}

QString VYNCloudCWMessageImpl::connectionText()
{
    return m_lastError;
}

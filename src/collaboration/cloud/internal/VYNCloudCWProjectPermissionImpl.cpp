#include "VYNCloudCWProjectPermissionImpl.h"

VYNCloudCWProjectPermissionImpl::VYNCloudCWProjectPermissionImpl() = default;

VYNCloudCWProjectPermissionImpl::~VYNCloudCWProjectPermissionImpl() = default;

bool VYNCloudCWProjectPermissionImpl::queryProjectPermission(VYNProjectInfo *)
{
    return true;
}

#pragma once

#include "VYNCWProjectPermission.h"

// The cloud service has no per-project permissions: every query succeeds.
class VYNCloudCWProjectPermissionImpl : public VYNCWProjectPermission
{
public:
    VYNCloudCWProjectPermissionImpl();
    ~VYNCloudCWProjectPermissionImpl() override;

    // True for any project, null included; the project is left as it is.
    bool queryProjectPermission(VYNProjectInfo *info) override;
};

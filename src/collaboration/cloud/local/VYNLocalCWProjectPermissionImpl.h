#pragma once

#include "VYNCloudCWProjectPermissionImpl.h"

// Every permission query succeeds, as on the cloud back end.
class VYNLocalCWProjectPermissionImpl : public VYNCloudCWProjectPermissionImpl
{
};

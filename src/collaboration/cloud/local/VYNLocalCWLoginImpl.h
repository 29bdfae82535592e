#pragma once

#include "VYNCloudCWLoginImpl.h"

// The local back end still logs in at the account service, exactly as the cloud one.
class VYNLocalCWLoginImpl : public VYNCloudCWLoginImpl
{
    Q_OBJECT
};

#pragma once

#include "VYNCloudCWMessageImpl.h"

// No messages are exchanged; every operation succeeds, as on the cloud back end.
class VYNLocalCWMessageImpl : public VYNCloudCWMessageImpl
{
    Q_OBJECT
};

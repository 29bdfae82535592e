#pragma once

#include "VYNCloudCWIDManagerImpl.h"

// Ids count on from the largest record id of the project, as on the cloud back end.
class VYNLocalCWIDManagerImpl : public VYNCloudCWIDManagerImpl
{
    Q_OBJECT
};

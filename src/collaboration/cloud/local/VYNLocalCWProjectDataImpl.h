#pragma once

#include "VYNCloudCWProjectDataImpl.h"

// Saves a project as the cloud back end does, with the archive going to the
// local file service.
class VYNLocalCWProjectDataImpl : public VYNCloudCWProjectDataImpl
{
    Q_OBJECT

public:
    ErrorCode saveProject(IVYNCWProjectAdditionalInfo *info) override;
};

#include "VYNCWProjectData.h"

#include "IVYNCWProjectAdditionalInfo.h"

IVYNCWProjectAdditionalInfo::~IVYNCWProjectAdditionalInfo() = default;

bool IVYNCWProjectAdditionalInfo::saveProject()
{
    return false;
}

VYNCWProjectData::VYNCWProjectData() = default;

VYNCWProjectData::~VYNCWProjectData() = default;

bool VYNCWProjectData::inMergerLog()
{
    return false;
}

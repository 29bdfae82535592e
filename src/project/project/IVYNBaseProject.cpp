#include "IVYNBaseProject.h"
#include "IVYNProject.h"

IVYNBaseProject::~IVYNBaseProject() = default;

bool IVYNProject::contractDocumentUploaded()
{
    return false;
}

void IVYNProject::setContractDocumentUpload(bool)
{
}

bool IVYNProject::isContractProject()
{
    return false;
}

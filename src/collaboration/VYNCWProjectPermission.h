#pragma once

#include "vyncollaboration_global.h"

class VYNProjectInfo;

// Sends a project's per-user permissions and team grades to the server.
class VYNCOLLABORATION_EXPORT VYNCWProjectPermission
{
public:
    virtual ~VYNCWProjectPermission();

    virtual bool queryProjectPermission(VYNProjectInfo *info) = 0;

protected:
    VYNCWProjectPermission() = default;
    VYNCWProjectPermission(const VYNCWProjectPermission &) = default;
    VYNCWProjectPermission &operator=(const VYNCWProjectPermission &) = default;
};

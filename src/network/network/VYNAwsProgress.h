#pragma once

#include "VYNHttp.h"

// What the object-storage library reports progress through: the caller's
// client pointer and function, called with bytes done and bytes in total.
struct VYNAwsProgress
{
    void *client = nullptr;
    VYNHttp::ProgressFunction progress = nullptr;
};

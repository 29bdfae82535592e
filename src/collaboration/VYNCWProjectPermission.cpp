#include "VYNCWProjectPermission.h"

VYNCWProjectPermission::~VYNCWProjectPermission() = default;

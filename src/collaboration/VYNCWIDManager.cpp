#include "VYNCWIDManager.h"

VYNCWIDManager::VYNCWIDManager() = default;

VYNCWIDManager::~VYNCWIDManager() = default;

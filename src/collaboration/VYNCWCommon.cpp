#include "VYNCWCommon.h"

VYNCWCommon::VYNCWCommon() = default;

VYNCWCommon::~VYNCWCommon() = default;

#include "IVYNProgressBarOpt.h"

IVYNProgressBarOpt::IVYNProgressBarOpt() = default;
IVYNProgressBarOpt::IVYNProgressBarOpt(const IVYNProgressBarOpt &) = default;
IVYNProgressBarOpt &IVYNProgressBarOpt::operator=(const IVYNProgressBarOpt &) = default;
IVYNProgressBarOpt::~IVYNProgressBarOpt() = default;

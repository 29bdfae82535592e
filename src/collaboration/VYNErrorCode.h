#pragma once

#include "vyncollaboration_global.h"

#include <QString>

// A collaboration status code as the server or a back end reports it; 1 means success.
using VYNErrorCode = int;

// The message for a failed request's code, translated in "VYNLonginErrorMsg".
// proxyInUse changes only the text for codes 0 and 2.
VYNCOLLABORATION_EXPORT QString ErrorCodeToString(VYNErrorCode code, bool proxyInUse);

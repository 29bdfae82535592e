#pragma once

#include <QString>

// The maker's name for QString; signal and slot signatures spell it, so
// string-based connections must name it too.
typedef QString GString;

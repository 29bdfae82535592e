#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>

// Tender documents ("ETender" rows).
namespace etender {

// One bit per language; "Languages" of a tender holds a combination.
enum VYNLanguageType : int {
    ltEnglish = 1,
    ltChineseTaiwan = 2,
    ltPortugueseStandard = 4,
    ltIndonesian = 8,
};

// The name of one language; empty for any other value, combinations included.
VYNBUSINESSDELEGATES_EXPORT QString getLanguageName(VYNLanguageType languageType);

} // namespace etender

#pragma once

#include "vyncommon_global.h"

#include <QString>

// String conversions for the workbook library.
class VYNCOMMON_EXPORT VYNLibXL
{
public:
    // wchar_t is 32 bits here, so the text lives in a buffer of the calling thread
    // that the next conversion in that thread replaces.
    static const wchar_t *qString2WChar_t(const QString &text);
    static QString wChar_t2QString(const wchar_t *text);
};

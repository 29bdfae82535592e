#pragma once

#include "vyncommon_global.h"

#include <QString>

// String conversions between Qt and the workbook library.
class VYNCOMMON_EXPORT IVYNExcelStrUnit
{
public:
    virtual ~IVYNExcelStrUnit() = default;

    // wchar_t is 32 bits here, so the text lives in a buffer of the calling thread
    // that the next conversion in that thread replaces.
    static const wchar_t *qstring2wchar_t(const QString &text);
    static QString wchar_t2QString(const wchar_t *text);
};

#include "VYNLibXL.h"

#include <string>

const wchar_t *VYNLibXL::qString2WChar_t(const QString &text)
{
    thread_local std::wstring buffer;
    buffer = text.toStdWString();
    return buffer.c_str();
}

QString VYNLibXL::wChar_t2QString(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

#include "IVYNExcelStrUnit.h"

#include <string>

const wchar_t *IVYNExcelStrUnit::qstring2wchar_t(const QString &text)
{
    thread_local std::wstring buffer;
    buffer = text.toStdWString();
    return buffer.c_str();
}

QString IVYNExcelStrUnit::wchar_t2QString(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

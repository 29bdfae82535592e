#include "VYNOcrErrorEvent.h"

VYNOcrErrorEvent::VYNOcrErrorEvent(const int &errorCode, QEvent::Type type)
    : QEvent(type)
    , m_errorCode(errorCode)
{
}

VYNOcrErrorEvent::~VYNOcrErrorEvent() = default;

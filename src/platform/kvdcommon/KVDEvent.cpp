#include "KVDEvent.h"

KVDEvent::KVDEvent(int type, qint64 wParam, qint64 lParam)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_wParam(wParam)
    , m_lParam(lParam)
{
}

KVDEvent::~KVDEvent() = default;

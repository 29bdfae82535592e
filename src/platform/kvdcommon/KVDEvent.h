#pragma once

#include "kvdcommon_global.h"

#include <QEvent>

// A message posted or sent to a widget with two parameters; the receiver may
// answer through setResult, which a sender of a synchronous message reads.
class KVDCOMMON_EXPORT KVDEvent : public QEvent
{
public:
    KVDEvent(int type, qint64 wParam, qint64 lParam);
    ~KVDEvent() override;

    qint64 wParam() const { return m_wParam; }
    qint64 lParam() const { return m_lParam; }
    qint64 result() const { return m_result; }
    void setResult(qint64 result) { m_result = result; }

private:
    qint64 m_wParam;
    qint64 m_lParam;
    qint64 m_result = 0;
};

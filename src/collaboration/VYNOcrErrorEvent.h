#pragma once

#include "vyncollaboration_global.h"

#include <QEvent>

// Posted to the application object when recognition fails (type 1105), so that
// the waiting identification can stop its batch.
class VYNCOLLABORATION_EXPORT VYNOcrErrorEvent : public QEvent
{
public:
    static constexpr int EventType = 1105;

    VYNOcrErrorEvent(const int &errorCode, QEvent::Type type);
    VYNOcrErrorEvent(const VYNOcrErrorEvent &other) = default;
    VYNOcrErrorEvent(VYNOcrErrorEvent &&other) = default;
    ~VYNOcrErrorEvent() override;

    int errorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};

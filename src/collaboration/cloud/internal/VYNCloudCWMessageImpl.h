#pragma once

#include "VYNCWMessage.h"

// The cloud service has no message broker: starting and stopping succeed
// without a connection and no message ever arrives.
class VYNCloudCWMessageImpl : public VYNCWMessage
{
public:
    VYNCloudCWMessageImpl();
    ~VYNCloudCWMessageImpl() override;

    bool start() override;
    bool stop() override;
    // The last error, which nothing sets.
    QString connectionText() override;

private:
    QString m_lastError;
};

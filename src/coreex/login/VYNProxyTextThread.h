#pragma once

#include "vyncoreex_global.h"

#include "VYNProxyInfo.h"

#include <QThread>

// Tests one proxy in its own thread: a connection through the proxy to the cloud
// account service. Reports exactly once per run.
class VYNCOREEX_EXPORT VYNProxyTextThread : public QThread
{
    Q_OBJECT
public:
    explicit VYNProxyTextThread(QObject *parent = nullptr);
    ~VYNProxyTextThread() override;

    // Takes a copy of the record and starts the thread.
    void startTest(const VYNProxyInfo &info);

signals:
    void testProxyResult(bool success);

protected:
    void run() override;

private:
    VYNProxyInfo m_info;
};

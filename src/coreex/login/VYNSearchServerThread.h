#pragma once

#include "vyncoreex_global.h"

#include <QStringList>
#include <QThread>

#include <atomic>

// Runs the back end's blocking server search, then idles in its event loop until told to quit.
class VYNCOREEX_EXPORT VYNSearchServerThread : public QThread
{
    Q_OBJECT

public:
    explicit VYNSearchServerThread(int timeoutMs, QObject *parent = nullptr);

    void startThread(QThread::Priority priority);
    // Ends a running search wait and waits for the thread without a time limit.
    void stopThread();
    void clearStopRequest();

signals:
    void searchBegin();
    void searchfinish(QStringList list);

protected:
    void run() override;

private:
    int timeoutMs;
    std::atomic<bool> stopRequested{false};
};

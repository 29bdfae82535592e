#pragma once

#include "vynsqlite_global.h"

#include <QMutex>
#include <QObject>

class QEvent;

// Runs, in the model's thread, the inserts and removals that other threads
// asked for. Posting and running hold one mutex, so a post waits for a
// running task.
class VYNSQLITE_EXPORT VYNModelTaskExecutor : public QObject
{
    Q_OBJECT

public:
    VYNModelTaskExecutor();
    ~VYNModelTaskExecutor() override;

    // Takes an event of a type above 1000 and posts it; Qt owns it until delivery.
    void postTask(QEvent *event);

    bool event(QEvent *event) override;

private:
    QMutex m_mutex;
};

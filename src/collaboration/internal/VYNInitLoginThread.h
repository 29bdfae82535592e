#pragma once

#include "vyncollaboration_global.h"

#include <QThread>

class VYNCWLogin;

// Runs the back end's login factory once, away from the GUI thread.
class VYNCOLLABORATION_EXPORT VYNInitLoginThread : public QThread
{
    Q_OBJECT

public:
    using InitLoginManager = void (*)(VYNCWLogin **);

    explicit VYNInitLoginThread(QObject *parent = nullptr);
    ~VYNInitLoginThread() override;

    // The factory to run, or null when the back end offers none; the service
    // it makes is handed to the target thread before it is delivered.
    void setInitFunction(InitLoginManager function, QThread *target);

signals:
    void initFinish(VYNCWLogin *pLogin);

protected:
    void run() override;

private:
    InitLoginManager m_initFunction = nullptr;
    QThread *m_target = nullptr;
};

#include "VYNInitLoginThread.h"

#include "VYNCWLogin.h"

VYNInitLoginThread::VYNInitLoginThread(QObject *parent)
    : QThread(parent)
{
}

VYNInitLoginThread::~VYNInitLoginThread() = default;

void VYNInitLoginThread::setInitFunction(InitLoginManager function, QThread *target)
{
    m_initFunction = function;
    m_target = target;
}

void VYNInitLoginThread::run()
{
    VYNCWLogin *login = nullptr;
    if (m_initFunction)
        m_initFunction(&login);
    // An object left in a finished thread gets no queued calls or timers.
    if (login && m_target)
        login->moveToThread(m_target);
    emit initFinish(login);
}

#include "VYNSearchServerThread.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"

VYNSearchServerThread::VYNSearchServerThread(int timeoutMs, QObject *parent)
    : QThread(parent)
    , timeoutMs(timeoutMs)
{
}

void VYNSearchServerThread::startThread(QThread::Priority priority)
{
    start(priority);
}

void VYNSearchServerThread::stopThread()
{
    if (!isRunning())
        return;
    stopRequested = true;
    // Quitting the thread also ends the search's own event loop, which runs in this thread.
    quit();
    wait();
}

void VYNSearchServerThread::clearStopRequest()
{
    stopRequested = false;
}

void VYNSearchServerThread::run()
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    while (!collaborator->checkLoginManagerInited(50)) {
        if (stopRequested)
            return;
    }
    emit searchBegin();
    VYNCWLogin *login = collaborator->loginManager();
    emit searchfinish(login ? login->searchServer(timeoutMs) : QStringList());
    exec();
}

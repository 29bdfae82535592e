#pragma once

class QObject;

// A grid that hears when another grid starts or stops copying.
class IVYNTableViewCopyObserver
{
public:
    virtual void receiveMsg(QObject *sender, bool copying) = 0;
};

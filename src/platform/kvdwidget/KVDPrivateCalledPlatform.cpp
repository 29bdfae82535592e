#include "KVDPrivateCalledPlatform.h"

KVDPrivateCalledPlatform::KVDPrivateCalledPlatform(QObject *parent)
    : QObject(parent)
{
}

bool KVDPrivateCalledPlatform::handleInputFilterEvent(QWidget *, QEvent *)
{
    return false;
}

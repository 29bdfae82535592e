#include "VYNDialogMutexObject.h"

VYNDialogMutexObject::VYNDialogMutexObject()
    : QObject(nullptr)
{
}

VYNDialogMutexObject::~VYNDialogMutexObject() = default;

#include "KVDErrorCallBack.h"

#include "kvdwidget.h"

IKVDErrorCallBack::~IKVDErrorCallBack() = default;

bool KVDErrorCallBack::dealWithError(const QString &message)
{
    showPrompt(message, true, nullptr);
    return true;
}

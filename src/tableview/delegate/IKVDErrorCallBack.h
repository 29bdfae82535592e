#pragma once

#include "kvdtableview_global.h"

#include <QString>

// Told of an error a model raised while a cell value was written.
class KVDTABLEVIEW_EXPORT IKVDErrorCallBack
{
public:
    virtual ~IKVDErrorCallBack();
    // True when the error has been dealt with.
    virtual bool dealWithError(const QString &message) = 0;
};

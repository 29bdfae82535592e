#pragma once

#include "IKVDErrorCallBack.h"

// Shows the error to the user.
class KVDTABLEVIEW_EXPORT KVDErrorCallBack : public IKVDErrorCallBack
{
public:
    bool dealWithError(const QString &message) override;
};

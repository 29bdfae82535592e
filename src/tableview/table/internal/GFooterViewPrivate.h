#pragma once

#include "GFooterView.h"
#include "internal/KVDTableViewPrivate.h"

class GFooterViewPrivate : public KVDTableViewPrivate
{
public:
    QWidget *ownerView = nullptr;
};

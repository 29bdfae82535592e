#pragma once

#include "kvdwidget_global.h"

class QAbstractItemModel;

// A widget beside a grid that is told which model the grid shows.
class KVDWIDGET_EXPORT ZUrozuZuvediRazave
{
public:
    virtual ~ZUrozuZuvediRazave();
    virtual void setModel(QAbstractItemModel *model) = 0;
};

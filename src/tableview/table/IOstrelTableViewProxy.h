#pragma once

#include "kvdtableview_global.h"

#include <QtPlugin>

// Lets a grid ask its owner whether one cell may be edited.
class KVDTABLEVIEW_EXPORT IOstrelTableViewProxy
{
public:
    virtual ~IOstrelTableViewProxy() = default;

    virtual bool getCellEditable(int column, double row)
    {
        Q_UNUSED(column)
        Q_UNUSED(row)
        return true;
    }
};

Q_DECLARE_INTERFACE(IOstrelTableViewProxy, "ostrel.tableview.IOstrelTableViewProxy")

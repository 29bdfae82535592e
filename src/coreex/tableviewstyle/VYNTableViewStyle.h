#pragma once

#include "vyncoreex_global.h"

#include "VYNGridStyle.h"

// The style of a plain table view, whose columns are named by the model's
// horizontal header texts.
class VYNCOREEX_EXPORT VYNTableViewStyle : public VYNGridStyle
{
    Q_OBJECT

public:
    explicit VYNTableViewStyle(QWidget *grid);

protected:
    void setGridStyle() override;
    void getGridStyle() override;
};

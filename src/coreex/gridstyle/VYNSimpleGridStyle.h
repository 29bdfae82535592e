#pragma once

#include "vyncoreex_global.h"

#include "VYNGridStyle.h"

// A style without a grid, to read and change a style file on its own.
class VYNCOREEX_EXPORT VYNSimpleGridStyle : public VYNGridStyle
{
    Q_OBJECT

public:
    explicit VYNSimpleGridStyle(QWidget *grid = nullptr);
    ~VYNSimpleGridStyle() override;

protected:
    void setGridStyle() override;
    void getGridStyle() override;
};

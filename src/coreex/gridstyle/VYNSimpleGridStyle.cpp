#include "VYNSimpleGridStyle.h"

VYNSimpleGridStyle::VYNSimpleGridStyle(QWidget *grid)
    : VYNGridStyle(grid)
{
}

VYNSimpleGridStyle::~VYNSimpleGridStyle() = default;

void VYNSimpleGridStyle::setGridStyle()
{
}

void VYNSimpleGridStyle::getGridStyle()
{
}

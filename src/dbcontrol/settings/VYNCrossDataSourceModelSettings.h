#pragma once

#include "VYNDataSourceModelSettings.h"

// The settings of the cross model and the grids built over it.
class VYNDBCONTROL_EXPORT VYNCrossDataSourceModelSettings : public VYNDataSourceModelSettings
{
    Q_OBJECT
public:
    VYNCrossDataSourceModelSettings();

    void addColum(VYNTableViewHeaderColumn *column, bool notify) override;
    void insertColum(int index, VYNTableViewHeaderColumn *column, bool notify) override;
    void clear();
};

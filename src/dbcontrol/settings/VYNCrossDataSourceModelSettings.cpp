#include "VYNCrossDataSourceModelSettings.h"

VYNCrossDataSourceModelSettings::VYNCrossDataSourceModelSettings()
    : VYNDataSourceModelSettings(nullptr)
{
}

void VYNCrossDataSourceModelSettings::addColum(VYNTableViewHeaderColumn *column, bool notify)
{
    insertColum(-1, column, notify);
}

void VYNCrossDataSourceModelSettings::insertColum(int index, VYNTableViewHeaderColumn *column, bool notify)
{
    VYNDataSourceModelSettings::insertColum(index, column, notify);
}

void VYNCrossDataSourceModelSettings::clear()
{
    VYNDataSourceModelSettings::clear();
}

#include "VYNAbstractDataSourceModelPrivate.h"

VYNAbstractDataSourceModelPrivate::VYNAbstractDataSourceModelPrivate() = default;
VYNAbstractDataSourceModelPrivate::~VYNAbstractDataSourceModelPrivate() = default;

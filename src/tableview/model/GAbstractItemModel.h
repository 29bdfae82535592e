#pragma once

#include "kvdtableview_global.h"

#include <QAbstractItemModel>

// A bare model base for models that want none of the grid additions.
class KVDTABLEVIEW_EXPORT GAbstractItemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    GAbstractItemModel();
};

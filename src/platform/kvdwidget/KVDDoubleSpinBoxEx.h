#pragma once

#include "kvdwidget_global.h"

#include <QDoubleSpinBox>

namespace kvd {

// The floating-point editor of grid cells.
class KVDWIDGET_EXPORT KVDDoubleSpinBoxEx : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit KVDDoubleSpinBoxEx(QWidget *parent = nullptr);
};

}

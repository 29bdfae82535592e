#pragma once

#include "kvdwidget_global.h"

#include <QSpinBox>

namespace kvd {

// The whole-number editor of grid cells.
class KVDWIDGET_EXPORT KVDSpinBoxEx : public QSpinBox
{
    Q_OBJECT
public:
    explicit KVDSpinBoxEx(QWidget *parent = nullptr);
};

}

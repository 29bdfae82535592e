#include "KVDDoubleSpinBoxEx.h"

namespace kvd {

KVDDoubleSpinBoxEx::KVDDoubleSpinBoxEx(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

}

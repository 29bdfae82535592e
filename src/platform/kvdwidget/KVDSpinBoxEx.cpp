#include "KVDSpinBoxEx.h"

namespace kvd {

KVDSpinBoxEx::KVDSpinBoxEx(QWidget *parent)
    : QSpinBox(parent)
{
}

}

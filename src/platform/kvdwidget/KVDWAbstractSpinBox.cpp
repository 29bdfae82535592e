#include "KVDWAbstractSpinBox.h"

KVDWAbstractSpinBox::KVDWAbstractSpinBox(QWidget *parent)
    : QWidget(parent)
{
}

#include "VYNCheckBox.h"

VYNCheckBox::VYNCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

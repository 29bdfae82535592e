#include "VYNRadioButton.h"

VYNRadioButton::VYNRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

VYNRadioButton::VYNRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

#include "VYNWidget.h"

VYNWidget::VYNWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
}

VYNWidget::~VYNWidget() = default;

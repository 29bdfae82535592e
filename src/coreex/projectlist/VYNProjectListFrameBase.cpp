#include "VYNProjectListFrameBase.h"

VYNProjectListFrameBase::VYNProjectListFrameBase(IVYNProject *, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

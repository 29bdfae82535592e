#include "VYNLineEditPassword.h"

VYNLineEditPassword::VYNLineEditPassword(QWidget *parent, int width, int height)
    : VYNLineEdit(parent, width, height)
{
    setObjectName(QStringLiteral("VYNLineEditPassword"));
}

VYNLineEditPassword::~VYNLineEditPassword() = default;

#include "VYNDateEdit.h"

VYNDateEdit::VYNDateEdit(QWidget *parent, int width, int height)
    : QDateEdit(parent)
{
    setObjectName(QStringLiteral("VYNDateEdit"));
    setFixedSize(width, height);
}

VYNDateEdit::~VYNDateEdit() = default;

#include "VYNTextEdit.h"

VYNTextEdit::VYNTextEdit(QWidget *parent, int width, int height)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("VYNTextEdit"));
    setFixedSize(width, height);
}

VYNTextEdit::~VYNTextEdit() = default;

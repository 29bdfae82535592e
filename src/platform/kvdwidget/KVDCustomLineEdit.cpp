#include "KVDCustomLineEdit.h"

KVDCustomLineEdit::KVDCustomLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void KVDCustomLineEdit::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}

#include "KVDPlainTextEditEx.h"

KVDPlainTextEditEx::KVDPlainTextEditEx(QWidget *parent)
    : KVDPlainTextEdit(parent)
{
}

void KVDPlainTextEditEx::setHasBorder(bool hasBorder)
{
    setFrameShape(hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

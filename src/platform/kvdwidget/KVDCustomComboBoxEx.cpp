#include "KVDCustomComboBoxEx.h"

KVDCustomComboBoxEx::KVDCustomComboBoxEx(QWidget *parent)
    : KVDCustomComboBox(parent)
{
}

void KVDCustomComboBoxEx::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}

void KVDCustomComboBoxEx::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex();
    KVDCustomComboBox::keyPressEvent(event);
    if (currentIndex() != before)
        emit onSetCurrentIndex(currentIndex());
}

void KVDCustomComboBoxEx::wheelEvent(QWheelEvent *event)
{
    const int before = currentIndex();
    KVDCustomComboBox::wheelEvent(event);
    if (currentIndex() != before)
        emit onSetCurrentIndex(currentIndex());
}

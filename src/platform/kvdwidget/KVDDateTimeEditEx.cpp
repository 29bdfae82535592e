#include "KVDDateTimeEditEx.h"

KVDDateTimeEditEx::KVDDateTimeEditEx(const QDateTime &dateTime, QWidget *parent)
    : KVDDateTimeEdit(dateTime, parent)
{
}

void KVDDateTimeEditEx::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}

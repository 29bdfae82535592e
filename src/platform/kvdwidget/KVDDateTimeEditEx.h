#pragma once

#include "KVDDateTimeEdit.h"

// The date and time editor of grid cells.
class KVDWIDGET_EXPORT KVDDateTimeEditEx : public KVDDateTimeEdit
{
    Q_OBJECT
public:
    explicit KVDDateTimeEditEx(const QDateTime &dateTime, QWidget *parent = nullptr);

    void setHasBorder(bool hasBorder);
};

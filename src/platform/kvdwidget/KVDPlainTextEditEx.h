#pragma once

#include "KVDPlainTextEdit.h"

// The plain text editor of grid cells.
class KVDWIDGET_EXPORT KVDPlainTextEditEx : public KVDPlainTextEdit
{
    Q_OBJECT
public:
    explicit KVDPlainTextEditEx(QWidget *parent = nullptr);

    void setHasBorder(bool hasBorder);
};

#pragma once

#include "kvdwidget_global.h"

#include <QLineEdit>

// The one-line editor of grid cells.
class KVDWIDGET_EXPORT KVDCustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KVDCustomLineEdit(QWidget *parent = nullptr);

    void setHasBorder(bool hasBorder);
};

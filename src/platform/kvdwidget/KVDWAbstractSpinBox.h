#pragma once

#include "kvdwidget_global.h"

#include <QWidget>

// The base of the library's boxes that are built from plain widgets.
class KVDWIDGET_EXPORT KVDWAbstractSpinBox : public QWidget
{
    Q_OBJECT
public:
    explicit KVDWAbstractSpinBox(QWidget *parent = nullptr);

    virtual void selectAll() = 0;
};

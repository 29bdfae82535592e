#pragma once

#include "vynuistyle_global.h"

#include <QWidget>

// The plain widget base of the library.
class VYNUISTYLE_EXPORT VYNWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VYNWidget(QWidget *parent = nullptr);
    ~VYNWidget() override;
};

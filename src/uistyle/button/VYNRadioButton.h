#pragma once

#include "vynuistyle_global.h"

#include <QRadioButton>

// A radio button the skin styles by its class name.
class VYNUISTYLE_EXPORT VYNRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit VYNRadioButton(QWidget *parent = nullptr);
    VYNRadioButton(const QString &text, QWidget *parent);
};

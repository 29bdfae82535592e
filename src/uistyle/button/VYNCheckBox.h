#pragma once

#include "vynuistyle_global.h"

#include <QCheckBox>

// A check box the skin styles by its class name.
class VYNUISTYLE_EXPORT VYNCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit VYNCheckBox(QWidget *parent = nullptr);
};

#pragma once

#include "vynuistyle_global.h"

#include <QDateEdit>

// Date box of a fixed size; style sheets select it by its object name.
class VYNUISTYLE_EXPORT VYNDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit VYNDateEdit(QWidget *parent = nullptr, int width = 279, int height = 26);
    ~VYNDateEdit() override;
};

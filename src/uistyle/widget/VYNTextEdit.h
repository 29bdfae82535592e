#pragma once

#include "vynuistyle_global.h"

#include <QTextEdit>

// Rich text box of a fixed size; style sheets select it by its object name.
class VYNUISTYLE_EXPORT VYNTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit VYNTextEdit(QWidget *parent = nullptr, int width = 279, int height = 26);
    ~VYNTextEdit() override;
};

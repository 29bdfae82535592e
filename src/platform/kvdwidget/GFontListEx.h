#pragma once

#include "kvdwidget_global.h"

#include <QFontComboBox>

// The font family list of grid cells.
class KVDWIDGET_EXPORT GFontListEx : public QFontComboBox
{
    Q_OBJECT
public:
    explicit GFontListEx(QWidget *parent = nullptr);

    void setHasBorder(bool hasBorder);
};

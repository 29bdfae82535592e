#include "GFontListEx.h"

GFontListEx::GFontListEx(QWidget *parent)
    : QFontComboBox(parent)
{
}

void GFontListEx::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}

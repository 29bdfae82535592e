#pragma once

#include "vyncoreex_global.h"

#include <QLineEdit>

// A fixed-size line edit with a grey border that can show a small picture at its left.
class VYNCOREEX_EXPORT VYNPngLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    VYNPngLineEdit(const QString &placeholder, int width, int height, QWidget *parent = nullptr);

    // Shows the picture, scaled to the edit's height, left of the text; each call adds one more label.
    void addLeftLabel(const QString &pictureFile);
};

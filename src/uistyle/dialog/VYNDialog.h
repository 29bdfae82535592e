#pragma once

#include "vynuistyle_global.h"

#include <QDialog>

// A dialog that paints its own white panel: with an 8-pixel soft shadow round it
// (shadow mode) or with rounded corners and a 1-pixel grey border (plain mode).
// Derived classes make the window frameless and, in shadow mode, translucent.
class VYNUISTYLE_EXPORT VYNDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VYNDialog(QWidget *parent = nullptr);
    VYNDialog(bool drawShadow, QWidget *parent);
    ~VYNDialog() override;

    // Takes effect at the next paint; flags, attributes and margins stay as they are.
    void setDrawShadow(bool drawShadow);
    bool drawShadow() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bDrawShadow = true;
};

#pragma once

#include "vynuistyle_global.h"

#include <QIcon>
#include <QPushButton>

// A flat button that swaps between a normal, a hover and a pressed icon.
class VYNUISTYLE_EXPORT VYNCustomButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VYNCustomButton(QWidget *parent = nullptr);

    void setButtonIcon(const QIcon &normal, const QIcon &hover, const QIcon &pressed);
    void setButtonIconSize(int width, int height);
    // A free flag for the owner.
    void setbtnState(bool state);
    bool btnState() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_iconNormal;
    QIcon m_iconHover;
    QIcon m_iconPressed;
    bool m_bState = false;
};

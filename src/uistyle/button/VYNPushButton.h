#pragma once

#include "vynuistyle_global.h"

#include <QPushButton>

// The ordinary button of every dialog. Its look comes from the skin, which selects
// on the object name "VYNPushButton_<kind>".
class VYNUISTYLE_EXPORT VYNPushButton : public QPushButton
{
    Q_OBJECT
public:
    enum VYNPushButtonType {
        NoStyleButton = -1,
        NormalButton = 0,
        DefaultButton = 1,
        AutoWidthButton = 4,
        LightButton = 5,
        TextButton = 7
    };

    explicit VYNPushButton(QWidget *parent = nullptr, VYNPushButtonType type = NormalButton);

    void setButtonType(VYNPushButtonType type);
    void setButtonPadding(int padding);
    void setMouseRelease(bool enable);
    // Fixes the button to the normal image's size and uses the images as state backgrounds.
    void setButtonIcon(QString normal, QString hover, QString pressed, QString checked, QString disabled);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QString formatObjectName(VYNPushButtonType type);

    bool m_bWidened = false;
    int m_nPadding = 16;
    bool m_bMouseRelease = true;
};

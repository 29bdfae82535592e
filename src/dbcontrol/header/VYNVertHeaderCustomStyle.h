#pragma once

#include "vyndbcontrol_global.h"

#include <QProxyStyle>

// Header labels that carry an icon are drawn without their text.
class VYNDBCONTROL_EXPORT VYNVertHeaderCustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    VYNVertHeaderCustomStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

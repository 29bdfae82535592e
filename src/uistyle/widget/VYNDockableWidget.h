#pragma once

#include "vynuistyle_global.h"

#include "VYNBaseWidget.h"

// Wraps the content of a docked panel in a centre frame named "DockableFrame"
// with one-pixel margins that the skin draws as a border.
class VYNUISTYLE_EXPORT VYNDockableWidget : public VYNBaseWidget
{
    Q_OBJECT
public:
    explicit VYNDockableWidget(QWidget *parent = nullptr);
    ~VYNDockableWidget() override;

    // Called once; a top border also needs addTopBorder() afterwards.
    void addCenterContent(QWidget *content, bool topBorder);
    void addTopBorder();

private:
    QWidget *m_pCenterFrame = nullptr;
};

#pragma once

#include "vynuistyle_global.h"

#include <QFont>
#include <QWidget>

class VYNTitleBarBase;

// Configures the frame of one framed dialog: forwards title settings to its title
// bar and the resize and separator-line settings to the dialog. Never shown.
class VYNUISTYLE_EXPORT VYNFormHelper : public QWidget
{
    Q_OBJECT
public:
    // A non-null parent is made a frameless window with minimise, maximise and close hints.
    explicit VYNFormHelper(QWidget *parent = nullptr);
    ~VYNFormHelper() override;

    void setTitleWidgetPtr(VYNTitleBarBase *titleBar);

    void setTitleIco(const QString &path);
    void setTitleIcoVisible(bool visible);
    void setTitle(const QString &title);
    void setTitleFont(QFont font);
    void setTitlePosition(int x, int y);
    void setTitleBackground(const QString &background);
    void setTopTitleVisible(bool visible);
    void setTitleHeight(int height);
    void setMinimumVisible(bool visible);
    void setMaximumVisible(bool visible);
    void setCloseVisible(bool visible);
    void setMinimumEnable(bool enable);
    void setMaximumEnable(bool enable);
    void setCloseEnable(bool enable);

    // Big: 20-pixel title 15, 12 from the corner; small: 12-pixel title at 14, 12.
    void setBigTitle(bool big);
    void setResize(bool resize);
    void setHorizontalLineVisible(bool visible);

private:
    QWidget *m_pParent = nullptr;
    VYNTitleBarBase *m_pTitleBar = nullptr;
};

#pragma once

#include "vynuistyle_global.h"

#include <QWidget>

// Base of the edit panels inside module windows: tells its parent when the user
// moves into it, and offers clipboard hooks for the panels to override.
class VYNUISTYLE_EXPORT VYNBaseWidget : public QWidget
{
    Q_OBJECT
public:
    // Connects sigActived to the parent's onActiveFrameChanged(QWidget*) when it has one.
    explicit VYNBaseWidget(QWidget *parent = nullptr);
    ~VYNBaseWidget() override;

    virtual bool canCopy();
    virtual bool canPaste();
    virtual bool canCut();
    virtual void doCopy();
    virtual void doPaste();
    virtual void doCut();

signals:
    void sigActived(QWidget *);

protected:
    // Installed by subclasses on their children; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

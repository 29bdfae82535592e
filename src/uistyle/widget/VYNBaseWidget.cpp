#include "VYNBaseWidget.h"

#include <QFocusEvent>

VYNBaseWidget::VYNBaseWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    // Many panels live in parents that do not track the active frame; skip those quietly.
    if (parent && parent->metaObject()->indexOfSlot("onActiveFrameChanged(QWidget*)") >= 0)
        connect(this, SIGNAL(sigActived(QWidget*)), parent, SLOT(onActiveFrameChanged(QWidget*)));
}

VYNBaseWidget::~VYNBaseWidget() = default;

bool VYNBaseWidget::canCopy()
{
    return false;
}

bool VYNBaseWidget::canPaste()
{
    return false;
}

bool VYNBaseWidget::canCut()
{
    return false;
}

void VYNBaseWidget::doCopy()
{
}

void VYNBaseWidget::doPaste()
{
}

void VYNBaseWidget::doCut()
{
}

bool VYNBaseWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason)
            emit sigActived(this);
    }
    return QObject::eventFilter(watched, event);
}

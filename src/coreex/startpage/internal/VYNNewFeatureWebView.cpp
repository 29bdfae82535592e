#include "VYNNewFeatureWebView.h"

#include <QMouseEvent>
#include <QWindow>

VYNNewFeatureWebView::VYNNewFeatureWebView(QWidget *parent)
    : QWebEngineView(parent)
{
}

void VYNNewFeatureWebView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_moved = false;
    // The window system moves the dialog from here on, as a drag of its title bar would.
    if (QWidget *parent = parentWidget()) {
        if (QWindow *window = parent->window()->windowHandle())
            window->startSystemMove();
    }
    QWebEngineView::mousePressEvent(event);
}

void VYNNewFeatureWebView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        m_moved = true;
    QWebEngineView::mouseMoveEvent(event);
}

void VYNNewFeatureWebView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    if (m_moved) {
        m_moved = false;
        event->ignore();
        return;
    }
    QWebEngineView::mouseReleaseEvent(event);
}

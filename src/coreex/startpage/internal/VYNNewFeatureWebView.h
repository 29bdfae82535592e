#pragma once

#include <QWebEngineView>

// The new-feature page's view: pressing on it moves the frameless dialog around it,
// and the release that ends such a move is not a click on the page.
class VYNNewFeatureWebView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit VYNNewFeatureWebView(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_moved = false;
    bool m_pressed = false;
};

#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class VYNCustomButton;

// Close, maximise/restore and minimise of a frameless start window.
class VYNCOREEX_EXPORT VYNNewProjectBtn : public QWidget
{
    Q_OBJECT

public:
    explicit VYNNewProjectBtn(QWidget *parent = nullptr);

    // 1 shows the maximise pictures, anything else the restore pictures.
    void setMaxButtonState(int state);
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void onCloseClicked();
    void onMaxClicked();
    void onMinClicked();
    void onEnterPress();

private:
    VYNCustomButton *m_closeButton = nullptr;
    VYNCustomButton *m_maxButton = nullptr;
    VYNCustomButton *m_minButton = nullptr;
};

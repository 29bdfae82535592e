#pragma once

#include "vyndbcontrol_global.h"

#include <QWidget>

class QMenu;
class QPushButton;

// The small "Ctrl" button shown beside pasted rows; it opens the frame's menu of
// paste types, also on a lone Ctrl press, and hides once the paste is finished.
class VYNDBCONTROL_EXPORT VYNDefaultPasteOptionsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VYNDefaultPasteOptionsWidget(QWidget *parent = nullptr);
    ~VYNDefaultPasteOptionsWidget() override;

    // The menu must declare a signal pasteFinish(); it stays the caller's.
    void setMenu(QMenu *menu);
    QPushButton *menuButton() const;

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void aboutToBeHide();

protected slots:
    void onPasteFinish();

protected:
    void initView();

private:
    QPushButton *m_menuButton = nullptr;
    bool m_bCtrlPressed = false;
};

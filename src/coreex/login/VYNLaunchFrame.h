#pragma once

#include "vyncoreex_global.h"

#include "VYNProjectConsts.h"

#include <QDialog>
#include <QPoint>

class QPushButton;
class QToolButton;
class DUZOdaduzeZededIruze;
class VYNLoginFrame;
class VYNRegisterDoneForm;
class VYNRegisterForm;
class VYNRotatingStackedWidget;

// The frameless first window of the program: an animation beside a page stack of
// the login, sign-up, sign-up done and proxy pages. Accepted once the login page
// reports a login, rejected when it is closed.
class VYNCOREEX_EXPORT VYNLaunchFrame : public QDialog
{
    Q_OBJECT
public:
    VYNLaunchFrame(const PXNProductType &productType, const QString &serverVersion, QWidget *parent = nullptr);
    ~VYNLaunchFrame() override;

    // The settings button shows whether a login proxy is stored.
    void setSettingMenuStyle();

public slots:
    void Switch2SignUp();
    void Switch2SignUpDone();
    void Switch2ProxySetting();
    void Switch2Login();
    void slotLoginFinished(bool isSucessLogin);
    void onHelpButtonSlot();
    void onSettingButtonSlot();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initFrame(const PXNProductType &productType, const QString &serverVersion);
    void initSetMenuButton();
    void initStackedWidget(const PXNProductType &productType, const QString &serverVersion);
    void turnTo(int index, float endAngle);

    QPushButton *minimizeButton = nullptr;
    QPushButton *closeButton = nullptr;
    QToolButton *settingButton = nullptr;
    VYNRotatingStackedWidget *stackedWidget = nullptr;
    VYNLoginFrame *loginFrame = nullptr;
    VYNRegisterForm *registerForm = nullptr;
    VYNRegisterDoneForm *registerDoneForm = nullptr;
    DUZOdaduzeZededIruze *proxyForm = nullptr;
    QDialog *networkSettingDialog = nullptr;
    DUZOdaduzeZededIruze *networkSettingPage = nullptr;
    bool dragging = false;
    QPoint dragOffset;
};

#include "VYNLaunchFrame.h"

#include "DUZOdaduzeZededIruze.h"
#include "VYNAppInfo.h"
#include "VYNCollector.h"
#include "VYNLoginFrame.h"
#include "VYNProxyInfo.h"
#include "VYNRegisterDoneForm.h"
#include "VYNRegisterForm.h"
#include "VYNRotatingStackedWidget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString buttonStyle(const QString &kind, const QString &normal, const QString &hover, const QString &pressed)
{
    return QStringLiteral("%1{background:url(%2); background-color:transparent;border: none; }"
                          "%1:hover{background:url(%3); background-color:transparent; }"
                          "%1:pressed{background:url(%4); background-color:transparent; }")
        .arg(kind, normal, hover, pressed);
}

// A rounded rectangle of one percent-style roundness, kept round on a wide rectangle.
QPainterPath roundedOutline(const QRectF &rect, int roundness)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    qreal xRound = roundness;
    qreal yRound = roundness;
    if (rect.width() > rect.height())
        xRound = roundness * rect.height() / rect.width();
    else if (rect.height() > rect.width())
        yRound = roundness * rect.width() / rect.height();
    path.addRoundedRect(rect, xRound, yRound, Qt::RelativeSize);
    return path;
}

} // namespace

VYNLaunchFrame::VYNLaunchFrame(const PXNProductType &productType, const QString &serverVersion, QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
{
    initFrame(productType, serverVersion);
}

VYNLaunchFrame::~VYNLaunchFrame() = default;

void VYNLaunchFrame::initFrame(const PXNProductType &productType, const QString &serverVersion)
{
    setWindowOpacity(1.0);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(716, 436);
    setObjectName(QStringLiteral("VYNLaunchFrame"));

    auto *animationLabel = new QLabel(this);
    animationLabel->setFixedSize(315, 420);
    auto *movie = new QMovie(QStringLiteral(":/image/image/login/LOGINVYNC3.png"), QByteArray(), animationLabel);
    animationLabel->setMovie(movie);
    movie->start();

    minimizeButton = new QPushButton(this);
    minimizeButton->setFixedSize(24, 24);
    minimizeButton->setToolTip(tr("最小化"));
    minimizeButton->setFocusPolicy(Qt::NoFocus);
    minimizeButton->setStyleSheet(buttonStyle(QStringLiteral("QPushButton"),
                                              QStringLiteral(":/image/image/login/btn_mini.png"),
                                              QStringLiteral(":/image/image/login/btn_mini_hover.png"),
                                              QStringLiteral(":/image/image/login/btn_mini_active.png")));
    connect(minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);

    closeButton = new QPushButton(this);
    closeButton->setFixedSize(24, 24);
    closeButton->setToolTip(tr("关闭"));
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(buttonStyle(QStringLiteral("QPushButton"),
                                           QStringLiteral(":/image/image/login/btn_close.png"),
                                           QStringLiteral(":/image/image/login/btn_close_hover.png"),
                                           QStringLiteral(":/image/image/login/btn_close_active.png")));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    initSetMenuButton();

    auto *topBar = new QHBoxLayout;
    topBar->setContentsMargins(8, 8, 8, 8);
    topBar->addStretch();
    topBar->addWidget(settingButton);
    topBar->addWidget(minimizeButton);
    topBar->addWidget(closeButton);

    initStackedWidget(productType, serverVersion);

    auto *stackLayout = new QHBoxLayout;
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->addWidget(stackedWidget);
    auto *animationLayout = new QHBoxLayout;
    animationLayout->setContentsMargins(0, 0, 0, 0);
    animationLayout->addWidget(animationLabel);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addLayout(topBar, 0);
    rightColumn->addLayout(stackLayout, 1);
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(8, 8, 8, 8);
    mainLayout->setSpacing(0);
    mainLayout->addLayout(animationLayout);
    mainLayout->addLayout(rightColumn);

    // No input method anywhere in the window, as the login fields take Latin text only.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void VYNLaunchFrame::initSetMenuButton()
{
    settingButton = new QToolButton(this);
    settingButton->setFixedSize(28, 24);
    settingButton->setFocusPolicy(Qt::NoFocus);
    settingButton->setPopupMode(QToolButton::InstantPopup);
    settingButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    settingButton->setArrowType(Qt::NoArrow);
    settingButton->setToolTip(tr("Settings"));
    setSettingMenuStyle();

    auto *menu = new QMenu(this);
    menu->setMinimumWidth(80);
    menu->setStyleSheet(QStringLiteral("QMenu {padding: 2px;background-color: #FFFFFF;border: 1px solid #D9D9D9;}"
                                       "QMenu::item {background-color: transparent;padding:4px;}"
                                       "QMenu::item:selected {background-color: #E8ECEF;color: #000000;}"));
    menu->addAction(tr("代理设置"), this, &VYNLaunchFrame::onSettingButtonSlot);
    menu->addAction(tr("Help"), this, &VYNLaunchFrame::onHelpButtonSlot);
    settingButton->setMenu(menu);
}

void VYNLaunchFrame::setSettingMenuStyle()
{
    QString style = QStringLiteral("QToolButton{background:url(%1); background-color:transparent;border: none; }"
                                   "QToolButton::menu-indicator{image: none;}"
                                   "QToolButton:hover{background:url(%2); background-color:transparent; }"
                                   "QToolButton:pressed{background:url(%3); background-color:transparent; }")
                        .arg(QStringLiteral(":/image/image/login/btn_proxy-settings_default.png"),
                             QStringLiteral(":/image/image/login/btn_proxy-settings_hover.png"),
                             QStringLiteral(":/image/image/login/btn_proxy-settings_press.png"));
    if (readLoginProxyInfo(VYNAppInfo::getInstance()->loginConfigFile()).proxyType != 0) {
        for (const char *name : {"default", "hover", "press"}) {
            const QString plain = QStringLiteral(":/image/image/login/btn_proxy-settings_%1.png").arg(QLatin1String(name));
            QString marked = plain;
            marked.insert(marked.size() - 4, QStringLiteral("_beenSetted"));
            style.replace(plain, marked, Qt::CaseSensitive);
        }
    }
    settingButton->setStyleSheet(style);
}

void VYNLaunchFrame::initStackedWidget(const PXNProductType &productType, const QString &serverVersion)
{
    stackedWidget = new VYNRotatingStackedWidget(this);
    loginFrame = new VYNLoginFrame(VYNProjectConsts::parseProductType(productType), serverVersion, this);
    stackedWidget->addWidget(loginFrame);
    registerForm = new VYNRegisterForm(this);
    registerDoneForm = new VYNRegisterDoneForm(this);
    proxyForm = new DUZOdaduzeZededIruze(this);
    stackedWidget->addWidget(registerForm);
    stackedWidget->addWidget(registerDoneForm);
    stackedWidget->addWidget(proxyForm);

    connect(registerForm, &VYNRegisterForm::sigSignUpDone, this, &VYNLaunchFrame::Switch2SignUpDone,
            Qt::UniqueConnection);
    connect(registerForm, &VYNRegisterForm::sigCancel, this, &VYNLaunchFrame::Switch2Login, Qt::UniqueConnection);
    connect(registerDoneForm, &VYNRegisterDoneForm::sigOk, this, &VYNLaunchFrame::Switch2Login, Qt::UniqueConnection);
    connect(proxyForm, &DUZOdaduzeZededIruze::sigCancel, this, &VYNLaunchFrame::Switch2Login, Qt::UniqueConnection);
    connect(proxyForm, &DUZOdaduzeZededIruze::sigOK, this, &VYNLaunchFrame::Switch2Login, Qt::UniqueConnection);
    connect(loginFrame, &VYNLoginFrame::loginFinishSig, this, &VYNLaunchFrame::slotLoginFinished,
            Qt::UniqueConnection);
    connect(loginFrame, &VYNLoginFrame::registerAccount, this, &VYNLaunchFrame::Switch2SignUp, Qt::UniqueConnection);
}

void VYNLaunchFrame::turnTo(int index, float endAngle)
{
    stackedWidget->setStartVal(0);
    stackedWidget->setEndVal(endAngle);
    stackedWidget->rotateToPage(index);
}

void VYNLaunchFrame::Switch2SignUp()
{
    minimizeButton->hide();
    settingButton->hide();
    turnTo(1, 180);
    registerForm->updateCaptcha();
}

void VYNLaunchFrame::Switch2SignUpDone()
{
    minimizeButton->hide();
    settingButton->hide();
    registerDoneForm->setEmail(registerForm->EmailAddress());
    stackedWidget->setCurrentIndex(2);
}

void VYNLaunchFrame::Switch2ProxySetting()
{
    settingButton->hide();
    proxyForm->loadConfigInfo();
    turnTo(3, 180);
}

void VYNLaunchFrame::Switch2Login()
{
    minimizeButton->show();
    settingButton->show();
    turnTo(0, -180);
    setSettingMenuStyle();
}

void VYNLaunchFrame::slotLoginFinished(bool isSucessLogin)
{
    if (isSucessLogin)
        accept();
    else
        reject();
}

void VYNLaunchFrame::onHelpButtonSlot()
{
    const QUrl address(VYNAppInfo::getInstance()->appInfoData(aitHelpCenterUrl), QUrl::TolerantMode);
    QDesktopServices::openUrl(address);
    VYNCollector::getInstance()->sendEvent(QStringLiteral("Login"), QStringLiteral("Help"), QString(), -1);
}

void VYNLaunchFrame::onSettingButtonSlot()
{
    if (!networkSettingDialog) {
        networkSettingDialog = new QDialog(this);
        networkSettingDialog->setObjectName(QStringLiteral("VYNNetworkSettingDialog"));
        networkSettingDialog->setWindowTitle(tr("代理设置"));
        networkSettingDialog->setModal(true);
        auto *layout = new QVBoxLayout(networkSettingDialog);
        networkSettingPage = new DUZOdaduzeZededIruze(networkSettingDialog);
        layout->addWidget(networkSettingPage);
        // The page saves the settings itself before it reports them confirmed.
        connect(networkSettingPage, &DUZOdaduzeZededIruze::sigOK, networkSettingDialog, &QDialog::accept);
        connect(networkSettingPage, &DUZOdaduzeZededIruze::sigCancel, networkSettingDialog, &QDialog::reject);
        connect(networkSettingDialog, &QDialog::finished, this, &VYNLaunchFrame::setSettingMenuStyle);
    }
    networkSettingPage->loadConfigInfo();
    networkSettingDialog->exec();
    VYNCollector::getInstance()->sendEvent(QStringLiteral("Login"), QStringLiteral("Network Settings"), QString(), -1);
}

void VYNLaunchFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    dragOffset = event->globalPos() - pos();
    event->accept();
}

void VYNLaunchFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void VYNLaunchFrame::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void VYNLaunchFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedOutline(QRectF(8, 8, width() - 16, height() - 16), 8), Qt::white);
    for (int i = 0; i < 8; ++i) {
        painter.setPen(QColor(140, 140, 140, static_cast<int>(140 - 50 * std::sqrt(double(i)))));
        painter.drawPath(roundedOutline(QRectF(8 - i, 8 - i, width() - 16 + 2 * i, height() - 16 + 2 * i), 8));
    }
}

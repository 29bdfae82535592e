#include "VYNLoginFrame.h"

#include "OstrelCloudAPI.h"
#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCheckBox.h"
#include "VYNCollaborator.h"
#include "VYNCollector.h"
#include "VYNFont.h"
#include "VYNLog.h"
#include "VYNLogInLineEdit.h"
#include "VYNLoginMgr.h"
#include "VYNMessageBox.h"
#include "VYNPrivatePolicyFrame.h"
#include "VYNPushButton.h"
#include "VYNSearchServerForm.h"
#include "VYNServerInfo.h"
#include "VYNSplitTextParam.h"
#include "VYNSplitTextResult.h"
#include "VYNSplitTextUtilsIntf.h"
#include "VYNSpiltTextUtilsFactory.h"
#include "VYNStyleHelper.h"
#include "VYNUsageWatchItem.h"
#include "VYNUser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString Category = QStringLiteral("Login");

void sendUsage(const QString &action)
{
    VYNCollector::getInstance()->sendEvent(Category, action, QString(), -1);
}

VYNLogInLineEdit *loginEdit(QWidget *parent, int pointSize, const QString &placeholder, const QString &icon)
{
    auto *edit = new VYNLogInLineEdit(parent, 279, 26);
    edit->setFont(QFont(QStringLiteral("Arial"), pointSize));
    edit->setPlaceholderText(placeholder);
    edit->setFixedSize(280, 26);
    edit->setLeftIcon(QStringLiteral(":/image/image/login/%1_focusin.png").arg(icon),
                      QStringLiteral(":/image/image/login/%1_focusout.png").arg(icon));
    edit->setLeftIconSize(18, 18);
    edit->setRightIconSize(18, 18);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setBottomLineColor(QStringLiteral("#EF8728"), QStringLiteral("#ADADAD"));
    return edit;
}

} // namespace

VYNLoginFrame::VYNLoginFrame(const QString &productType, const QString &serverVersion, QWidget *parent)
    : QWidget(parent), launchWidget(parent)
{
    initView();
    connect(passwordEdit, &VYNLogInLineEdit::rigthButtonClicked, this, &VYNLoginFrame::findPasswordSlot);
    connect(serverEdit, &VYNLogInLineEdit::rigthButtonClicked, this, &VYNLoginFrame::searchServerSlot);
    connect(loginButton, &QPushButton::clicked, this, &VYNLoginFrame::loginSlot);
    connect(detailsButton, &QPushButton::clicked, this, &VYNLoginFrame::showErrorMsgDetail);

    VYNCollaborator::getInstance()->initLoginManager();

    loginMgr = new VYNLoginMgr(productType, serverVersion);
    loginMgr->upgradeHostPort();
    connect(loginMgr, &VYNLoginMgr::loginFinishSig, this, &VYNLoginFrame::loginFinishSlot);

    loadLastLoginInfo();
    useLastServerInfo = true;

    const struct
    {
        VYNLogInLineEdit *edit;
        const char *action;
    } tracked[] = {{userNameEdit, "AccountEdit"}, {passwordEdit, "PasswardEdit"}, {serverEdit, "ServerIPEdit"}};
    for (const auto &entry : tracked) {
        usageTrackers.insert(entry.edit, new VYNUsageWatchItem(entry.edit, Category,
                                                                QString::fromLatin1(entry.action), 1, 0, -1));
        entry.edit->installEventFilter(this);
    }
    sendUsage(QStringLiteral("WindowCreate"));

    const QMap<QString, QString> given = commandLineLoginInfo(QCoreApplication::arguments());
    if (given.contains(QStringLiteral("usr")))
        userNameEdit->setText(given.value(QStringLiteral("usr")));
    if (given.contains(QStringLiteral("pwd")))
        passwordEdit->setText(given.value(QStringLiteral("pwd")));
    if (given.contains(QStringLiteral("svr")))
        serverEdit->setText(given.value(QStringLiteral("svr")));
}

VYNLoginFrame::~VYNLoginFrame()
{
    sendUsage(QStringLiteral("WindowDestroy"));
    qDeleteAll(usageTrackers);
    usageTrackers.clear();
    delete loginMgr;
}

QMap<QString, QString> VYNLoginFrame::commandLineLoginInfo(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption user(QStringLiteral("usr"), QStringLiteral("账户"), QStringLiteral("usr"));
    const QCommandLineOption password(QStringLiteral("pwd"), QStringLiteral("密码"), QStringLiteral("pwd"));
    const QCommandLineOption server(QStringLiteral("svr"), QStringLiteral("IP地址"), QStringLiteral("svr"));
    parser.addOption(user);
    parser.addOption(password);
    parser.addOption(server);
    // Unknown options (Qt's own among them) make parse() report an error but do not stop it.
    parser.parse(arguments);
    QMap<QString, QString> values;
    for (const QCommandLineOption &option : {user, password, server}) {
        const QString name = option.names().constFirst();
        if (parser.isSet(option))
            values.insert(name, parser.value(option));
    }
    return values;
}

void VYNLoginFrame::initView()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(56, 0, 20, 0);
    layout->setSpacing(0);
    layout->addStretch(1);

    welcomeLabel = new QLabel(tr("Hello, \nWelcome to VYN!"), this);
    welcomeLabel->setFixedSize(280, 60);
    welcomeLabel->setWordWrap(true);
    welcomeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    welcomeLabel->setStyleSheet(QStringLiteral("border: 0 solid;color: #565C55; font-size:24px; font-weight:bold; "
                                               "font-family:Arial; background:transparent;"));
    layout->addWidget(welcomeLabel);
    layout->addSpacing(16);

    userNameEdit = loginEdit(this, 13, tr("账户"), QStringLiteral("icon_user"));
    layout->addWidget(userNameEdit);
    layout->addSpacing(16);

    movieLabel = new QLabel(this);
    movieLabel->setFixedSize(180, 60);
    movieLabel->setScaledContents(true);
    movieLabel->hide();
    loginingMovie = new QMovie(QStringLiteral(":/image/image/login/VYNLogining.gif"), QByteArray(), this);
    movieLabel->setMovie(loginingMovie);
    layout->addWidget(movieLabel, 100, Qt::AlignCenter);

    passwordEdit = loginEdit(this, 12, tr("密码"), QStringLiteral("icon_lock"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setContextMenuPolicy(Qt::NoContextMenu);
    passwordEdit->setRightIcon(QStringLiteral(":/image/image/login/icon_code_focusout.png"),
                               QStringLiteral(":/image/image/login/icon_code_focusin.png"),
                               QStringLiteral(":/image/image/login/icon_code_focusin.png"));
    layout->addWidget(passwordEdit);
    layout->addSpacing(16);

    serverEdit = loginEdit(this, 13, tr("IP地址"), QStringLiteral("icon_computer"));
    serverEdit->setReadOnly(true);
    serverEdit->setRightIcon(QStringLiteral(":/image/image/login/icon_search_focusout.png"),
                             QStringLiteral(":/image/image/login/icon_search_focusin.png"),
                             QStringLiteral(":/image/image/login/icon_search_focusin.png"));
    layout->addWidget(serverEdit);
    if (cloudServer()) {
        serverEdit->hide();
        serverEdit->setEnabled(false);
    }
    layout->addSpacing(8);

    rememberPasswordBox = new VYNCheckBox(this);
    rememberPasswordBox->setText(tr("记住密码"));
    rememberPasswordBox->setFixedHeight(20);
    VYNStyleHelper::getInstance()->setStyle(rememberPasswordBox, QStringLiteral("default"));
    rememberPasswordBox->setStyleSheet(rememberPasswordBox->styleSheet()
                                       + QStringLiteral("\nQCheckBox{ color: #AFAFAF; }"));
    layout->addWidget(rememberPasswordBox);
    layout->addSpacing(8);

    loginButton = new VYNPushButton(this, VYNPushButton::DefaultButton);
    loginButton->setText(tr("登陆"));
    loginButton->setFixedSize(280, 38);
    loginButton->setFocusPolicy(Qt::NoFocus);
    loginButton->setDefault(true);
    loginButton->setStyleSheet(QStringLiteral(
        "QPushButton{font-size:14px;font-family: Arial;border: 1px solid #FE973F;color: #FFFFFF;border-radius:16px;"
        "background-color:#FE973F; }QPushButton:hover{background-color: #EF8728;border-radius: 16px; color: white; }"
        "QPushButton:pressed{background-color: #EF8728;border-radius: 16px; color: white; }"));
    layout->addWidget(loginButton);
    layout->addSpacing(8);

    registerButton = initRegistButton();
    layout->addWidget(registerButton);

    auto *errorRow = new QHBoxLayout;
    errorRow->setSpacing(0);
    errorRow->setContentsMargins(0, 0, 36, 0);
    warningIcon = new QLabel(this);
    warningIcon->setFixedSize(16, 16);
    warningIcon->setPixmap(QPixmap(QStringLiteral(":/image/image/login/icon_warning.png")));
    warningIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warningIcon->hide();
    errorLabel = new QLabel(this);
    errorLabel->setFixedSize(260, 40);
    errorLabel->setWordWrap(true);
    errorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    errorLabel->setStyleSheet(
        QStringLiteral("border: 0 solid;color: #FFA200;font-size:11px;font-family:Arial;background:transparent;"));
    errorRow->addWidget(warningIcon);
    errorRow->addSpacing(2);
    errorRow->addWidget(errorLabel);
    layout->addLayout(errorRow);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(8, 0, 0, 6);
    detailsButton = new QPushButton(tr("Details"), this);
    detailsButton->setFlat(true);
    detailsButton->setFont(VYNFont::defaultFont());
    detailsButton->setFixedSize(50, 18);
    detailsButton->setFocusPolicy(Qt::NoFocus);
    detailsButton->hide();
    const QString link = QStringLiteral("font-size:11px;font-family:Arial;text-decoration:underline; "
                                        "background: transparent; }");
    detailsButton->setStyleSheet(QStringLiteral("QPushButton{color: #1392FF; ") + link
                                 + QStringLiteral("QPushButton:hover{color: #0079E0; ") + link
                                 + QStringLiteral("QPushButton:pressed{color: #0079E0; ") + link);
    versionLabel = new QLabel(productVersion(), this);
    versionLabel->setFixedHeight(18);
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    versionLabel->setStyleSheet(
        QStringLiteral("border: 0 solid;color: #9F9F9F;font-size:11px;font-family:Arial;background:transparent;"));
    bottomRow->addWidget(detailsButton);
    bottomRow->addStretch();
    bottomRow->addWidget(versionLabel);
    layout->addLayout(bottomRow);
}

QPushButton *VYNLoginFrame::initRegistButton()
{
    auto *button = new QPushButton(tr("注册"), this);
    button->setFlat(true);
    button->setFont(VYNFont::defaultFont());
    button->setFixedSize(280, 20);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{color: #666666; background: transparent; }QPushButton:hover{color: #EF8728; background: "
        "transparent; }QPushButton:pressed{color: #EF8728; background: transparent; }"));
    connect(button, &QPushButton::clicked, this, &VYNLoginFrame::registerAccount);
    return button;
}

bool VYNLoginFrame::cloudServer() const
{
    return VYNCollaborator::getInstance()->getCollaborationServer() == VYNCollaborator::CloudServer;
}

QString VYNLoginFrame::getUserName() const
{
    return userNameEdit->text().trimmed();
}

void VYNLoginFrame::setUserName(const QString &name)
{
    userNameEdit->setText(name);
}

void VYNLoginFrame::setHostName(const QString &name)
{
    serverEdit->setText(name);
}

QString VYNLoginFrame::getPassword() const
{
    return passwordEdit->text();
}

QString VYNLoginFrame::getHostIpFromUI() const
{
    return serverEdit->text().trimmed();
}

QString VYNLoginFrame::getHostIpFromIni() const
{
    return loginMgr->readConfigFileHostIP();
}

QString VYNLoginFrame::getHostPort() const
{
    return loginMgr->readConfigFileHostPort();
}

void VYNLoginFrame::loadLastLoginInfo()
{
    userNameEdit->setText(loginMgr->readConfigFileUserName());
    serverEdit->setText(loginMgr->readConfigFileHostName());
    rememberPasswordBox->setChecked(loginMgr->readConfigFileRememberPassword());
    if (rememberPasswordBox->isChecked())
        passwordEdit->setText(loginMgr->readConfigFilePassword());
}

void VYNLoginFrame::saveLastLoginInfo()
{
    const bool remember = rememberPasswordBox->isChecked();
    loginMgr->writeConfigFileRememberPassword(remember);
    // Exactly the password the login used: a trimmed one would not log in next time.
    loginMgr->writeConfigFilePassword(remember ? getPassword() : QString());
}

void VYNLoginFrame::setGuard(bool held)
{
    loginButton->setProperty("Clicked", held);
}

void VYNLoginFrame::loginSlot()
{
    if (loginButton->property("Clicked").toBool())
        return;
    setGuard(true);
    hideErrorMsgSlot();
    showLoginingMovie(true);
    loginMgr->setLoginInfo(getUserName(), getPassword(), getHostIpFromUI(), getHostPort());
    loginMgr->setUseLastServerInfo(useLastServerInfo);
    loginMgr->login();
    if (rememberPasswordBox->isChecked())
        sendUsage(QStringLiteral("Remember Password"));
}

void VYNLoginFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        loginSlot();
}

void VYNLoginFrame::searchServerSlot()
{
    sendUsage(QStringLiteral("SearchServer"));
    VYNServerInfo server;
    server.hostIp = getHostIpFromIni();
    server.hostPort = getHostPort();
    if (VYNSearchServerForm::searchServer(server, launchWidget))
        searcheFinishSave(server);
}

void VYNLoginFrame::searcheFinishSave(VYNServerInfo &server)
{
    loginMgr->writeConfigFileComputerName(server.computerName);
    loginMgr->writeConfigFileHostName(server.hostName);
    loginMgr->writeConfigFileHostIP(server.hostIp);
    loginMgr->writeConfigFileHostPort(server.hostPort);
    if (server.useHostName) {
        serverEdit->setText(server.hostName);
    } else {
        loginMgr->writeConfigFileHostName(server.hostIp);
        serverEdit->setText(server.hostIp);
    }
    useLastServerInfo = false;
}

void VYNLoginFrame::loginFinishSlot(int nCode, const QString &resultDesc)
{
    try {
        if (nCode == 361) {
            saveLastLoginInfo();
            showLoginingMovie(false);
            setGuard(false);
            emit loginFinishSig(true);
            return;
        }
        if (nCode == 360) {
            auto terms = std::make_unique<VYNPrivatePolicyFrame>(getUserName());
            hide();
            const int answer = terms->exec();
            show();
            if (answer == QDialog::Accepted) {
                loginMgr->registeGDPRAgreement();
                return;
            }
            showLoginingMovie(false);
            setGuard(false);
            if (VYNCWLogin *service = VYNCollaborator::getInstance()->loginManager())
                if (VYNUser *user = service->currentUser())
                    service->logout(user->email());
            return;
        }
        showLoginingMovie(false);
        showErrorMsg(resultDesc);
        setGuard(false);
    } catch (const std::exception &error) {
        VYN_LOG_ERROR(QStringLiteral("Login result not handled: %1").arg(QString::fromLocal8Bit(error.what())));
        showLoginingMovie(false);
        setGuard(false);
        VYNMessageBox::error(QString::fromLocal8Bit(error.what()));
    }
}

void VYNLoginFrame::showLoginingMovie(bool on)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{welcomeLabel, userNameEdit, passwordEdit, errorLabel,
                                                            rememberPasswordBox, loginButton, registerButton})
        widget->setVisible(!on);
    serverEdit->setVisible(!on && !cloudServer());
    if (on) {
        detailsButton->hide();
        movieLabel->show();
        loginingMovie->start();
    } else {
        detailsButton->setVisible(!fullErrorText.isEmpty() && errorText != fullErrorText);
        movieLabel->hide();
        loginingMovie->stop();
    }
}

void VYNLoginFrame::showErrorMsg(const QString &text)
{
    fullErrorText = text;
    errorText = calcDisplayErroInfo(text);
    errorLabel->setText(errorText);
    errorLabel->show();
    warningIcon->show();
    detailsButton->setVisible(errorText != fullErrorText);
}

void VYNLoginFrame::hideErrorMsgSlot()
{
    warningIcon->hide();
    errorLabel->hide();
    detailsButton->hide();
    errorLabel->clear();
    errorText.clear();
    fullErrorText.clear();
}

void VYNLoginFrame::showErrorMsgDetail()
{
    VYNMessageBox::information(fullErrorText, VYNMessageBox::InfoIcon, QString(), nullptr);
}

QList<QPair<QString, double>> VYNLoginFrame::caleTextLineInfo(const QString &text)
{
    if (!textSplitter)
        textSplitter = VYNSpiltTextUtilsFactory::getOrCreateSpiltTextObject(QString());
    VYNSplitTextParam param;
    param.text = text;
    param.width = errorLabel->width();
    param.font = errorLabel->font();
    VYNSplitTextResult result;
    if (textSplitter)
        textSplitter->splitText(param, result);
    return result.lineWidths;
}

QString VYNLoginFrame::calcDisplayErroInfo(const QString &text)
{
    const QList<QPair<QString, double>> lines = caleTextLineInfo(text);
    if (lines.size() <= 3)
        return text;
    QString third = lines.at(2).first;
    third.chop(3);
    const QString shortened = lines.at(0).first + lines.at(1).first + third + QStringLiteral("...");
    return QFontMetrics(errorLabel->font()).elidedText(shortened, Qt::ElideRight, errorLabel->width());
}

QString VYNLoginFrame::productVersion() const
{
    return tr("Version: ") + VYNAppInfo::getInstance()->appInfoData(aitFileVersion);
}

bool VYNLoginFrame::closeLoginFrameFromResult(int code) const
{
    return code == 361;
}

void VYNLoginFrame::findPasswordSlot()
{
    QDesktopServices::openUrl(QUrl(OstrelCloudAPI::serviceUrl(QStringLiteral("/forgetInit"))));
}

bool VYNLoginFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (VYNUsageWatchItem *item = usageTrackers.value(watched)) {
        bool triggered = event->type() == item->eventType;
        if (triggered && item->button != -1 && event->type() == QEvent::MouseButtonPress)
            triggered = static_cast<QMouseEvent *>(event)->button() == Qt::MouseButton(item->button);
        if (item->kind == 1) {
            if (triggered) {
                item->armed = true;
            } else if (event->type() == QEvent::FocusOut && item->armed) {
                item->armed = false;
                VYNCollector::getInstance()->sendEvent(item->category, item->action, QString(), -1);
            }
        } else if (triggered) {
            VYNCollector::getInstance()->sendEvent(item->category, item->action, QString(), -1);
        }
    }
    return QWidget::eventFilter(watched, event);
}

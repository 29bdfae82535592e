#include "VYNRegisterForm.h"

#include "CaptchaInfo.h"
#include "OstrelCloudAPI.h"
#include "SignUpInfo.h"
#include "VYNAppInfo.h"
#include "VYNCollector.h"
#include "VYNFont.h"
#include "VYNLineEdit.h"
#include "VYNLogInLineEdit.h"
#include "VYNLoginProxyConfig.h"
#include "VYNPushButton.h"
#include "VYNStyleHelper.h"
#include "VYNUsageWatchItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {

const QString Category = QStringLiteral("Register");

QRegExp emailPattern()
{
    return QRegExp(QStringLiteral("^[a-z0-9]([a-z0-9]*[-_.]?[a-z0-9]+)*@([a-z0-9]*[-_]?[a-z0-9]+)+[.][a-z]{2,3}([.][a-z]{2})?$"),
                   Qt::CaseInsensitive);
}

QString agreementText(const char *text)
{
    return QCoreApplication::translate("VYNPrivatePolicyFrame", text);
}

QLabel *linkLabel(const QString &path, const QString &caption, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(style);
    label->setOpenExternalLinks(true);
    label->setText(QStringLiteral("<a style='color: #1c8ff1; text-decoration: none' href='%1'>%2 </a>")
                       .arg(OstrelCloudAPI::serviceUrl(path).toHtmlEscaped(), caption.toHtmlEscaped()));
    return label;
}

void setUpLoginEdit(VYNLogInLineEdit *edit, const VYNFont &font, const QString &placeholder, const QString &icon)
{
    edit->setFont(font);
    edit->setPlaceholderText(placeholder);
    edit->setLeftIcon(QStringLiteral(":/image/image/login/%1_focusin.png").arg(icon),
                      QStringLiteral(":/image/image/login/%1_focusout.png").arg(icon));
    edit->setLeftIconSize(18, 18);
    edit->setBottomLineColor(QStringLiteral("#EF8728"), QStringLiteral("#ADADAD"));
}

} // namespace

VYNRegisterForm::VYNRegisterForm(QWidget *parent)
    : QWidget(parent)
{
    InitForm();
    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));
}

VYNRegisterForm::~VYNRegisterForm()
{
    qDeleteAll(m_watchList);
}

QString VYNRegisterForm::EmailAddress() const
{
    return m_emailEdit->text();
}

void VYNRegisterForm::updateCaptcha()
{
    slotUpdateCaptcha();
}

void VYNRegisterForm::InitForm()
{
    VYNFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(16);

    auto *title = new QLabel(tr("User Sign Up"), this);
    title->setStyleSheet(QStringLiteral(
        "border: 0 solid;color: #565C55; font-size:24px; font-weight:bold; font-family:Arial; background:transparent;"));

    m_errorIcon = new QLabel(this);
    m_errorIcon->setPixmap(QPixmap(QStringLiteral(":/image/image/login/icon_warning.png")));
    m_errorIcon->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_errorIcon->hide();
    font.setPixelSize(12);
    m_errorText = new QLabel(this);
    m_errorText->setFont(font);
    m_errorText->setWordWrap(true);
    m_errorText->setFixedHeight(34);
    m_errorText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_errorText->setStyleSheet(QStringLiteral(
        "border: 0 solid;color: #FFA200;font-size:12px;font-family:Arial;background:transparent;"));
    m_errorRow = new QHBoxLayout;
    m_errorRow->setContentsMargins(0, 0, 0, 0);
    m_errorRow->setSpacing(0);
    m_errorRow->addWidget(m_errorIcon, 1);
    m_errorRow->addSpacing(2);
    m_errorRow->addWidget(m_errorText, 4);

    font.setPixelSize(13);
    m_emailEdit = new VYNLogInLineEdit(this, 279, 26);
    m_emailEdit->setFixedSize(285, 22);
    setUpLoginEdit(m_emailEdit, font, tr("邮箱"), QStringLiteral("icon_mail"));
    m_emailEdit->setValidator(new QRegExpValidator(emailPattern(), m_emailEdit));

    m_passwordEdit = new VYNLogInLineEdit(this, 279, 26);
    m_passwordEdit->setFixedSize(285, 26);
    setUpLoginEdit(m_passwordEdit, font, tr("密码（6-16个字符）"), QStringLiteral("icon_lock"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_confirmEdit = new VYNLogInLineEdit(this, 279, 26);
    m_confirmEdit->setFixedSize(285, 26);
    setUpLoginEdit(m_confirmEdit, font, tr("确认密码"), QStringLiteral("icon_confirm_password"));
    m_confirmEdit->setEchoMode(QLineEdit::Password);
    m_confirmEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_captchaEdit = new VYNLineEdit(this, 279, 26);
    m_captchaEdit->setFixedHeight(26);
    m_captchaEdit->setPlaceholderText(tr("输入验证码"));
    m_captchaEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{background:rgb(255,255,255); border: 1px solid #ADADAD;padding-left: 5px;                  "
        "font-famliy:arial;font-size:12px;color:#535353;}                  QLineEdit:focus{border: 1px solid "
        "#EF8728;}                  QLineEdit:hover{border: 1px solid #EF8728;}"));

    m_captchaImage = new QLabel(this);
    m_captchaImage->setScaledContents(true);
    m_captchaImage->setFixedSize(60, 26);

    font.setPixelSize(12);
    auto *refresh = new QPushButton(tr("刷新"), this);
    refresh->setFlat(true);
    refresh->setFont(font);
    refresh->setFixedWidth(QFontMetrics(font).horizontalAdvance(refresh->text()));
    refresh->setFocusPolicy(Qt::NoFocus);
    refresh->setStyleSheet(QStringLiteral("QPushButton{color: #1392FF;background: transparent; }"));

    const QString agreementStyle = QStringLiteral("font: 12px '") + font.family() + QStringLiteral("';");
    m_agreeBox = new QCheckBox(agreementText("I have read and accepted"), this);
    m_agreeBox->setStyleSheet(agreementStyle);
    m_agreeBox->setChecked(false);
    auto *accountLink = linkLabel(QStringLiteral("/agreement"), agreementText("Ostrel Account"), agreementStyle, this);
    auto *agreementLink = linkLabel(QStringLiteral("/agreement"), agreementText("Agreement"), agreementStyle, this);
    auto *andLabel = new QLabel(agreementText("and"), this);
    andLabel->setStyleSheet(agreementStyle);
    auto *privacyLink = linkLabel(QStringLiteral("/privacy"), agreementText("Privacy Policy"), agreementStyle, this);

    m_signUpButton = new VYNPushButton(this, VYNPushButton::DefaultButton);
    m_signUpButton->setText(tr("注册"));
    m_signUpButton->setFocusPolicy(Qt::NoFocus);
    m_signUpButton->setDefault(true);
    m_signUpButton->setFixedSize(285, 38);

    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setFlat(true);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setStyleSheet(QStringLiteral(
        "QPushButton{font-size:12px;font-family: Arial;color: #666666;background: transparent; }"
        "QPushButton:hover{font-size:12px;font-family: Arial;color: #EF8728;background: transparent;}"
        "QPushButton:pressed{font-size:12px;font-family: Arial;color: #EF8728;background: transparent;}"));

    m_versionLabel = new QLabel(productVersion(), this);
    m_versionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_versionLabel->setFixedHeight(18);
    m_versionLabel->setStyleSheet(QStringLiteral(
        "border: 0 solid;color: #9F9F9F;font-size:11px;font-family:Arial;background:transparent;"));

    auto row = [](int right) {
        auto *layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, right, 0);
        layout->setSpacing(0);
        return layout;
    };
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(0);
    titleColumn->setContentsMargins(56, 10, 0, 0);
    titleColumn->addWidget(title, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto *errorColumn = new QVBoxLayout;
    errorColumn->setSpacing(0);
    errorColumn->setContentsMargins(0, 6, 0, 0);
    errorColumn->addLayout(m_errorRow);
    auto *codeRow = row(36);
    codeRow->addWidget(m_captchaEdit, 1);
    codeRow->addSpacing(10);
    codeRow->addWidget(m_captchaImage);
    codeRow->addSpacing(15);
    codeRow->addWidget(refresh);
    auto *firstAgreement = row(36);
    firstAgreement->addWidget(m_agreeBox);
    firstAgreement->addSpacing(3);
    firstAgreement->addWidget(accountLink);
    firstAgreement->addStretch();
    auto *secondAgreement = row(36);
    secondAgreement->addSpacing(21);
    secondAgreement->addWidget(agreementLink);
    secondAgreement->addSpacing(3);
    secondAgreement->addWidget(andLabel);
    secondAgreement->addSpacing(3);
    secondAgreement->addWidget(privacyLink);
    secondAgreement->addStretch();
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(0);
    buttonColumn->setContentsMargins(0, 0, 36, 0);
    buttonColumn->addWidget(m_signUpButton);
    buttonColumn->addWidget(cancel, 0, Qt::AlignHCenter);
    auto *versionRow = row(0);
    versionRow->addStretch();
    versionRow->addWidget(m_versionLabel);
    auto *fields = new QVBoxLayout;
    fields->setSpacing(0);
    fields->setContentsMargins(56, 0, 20, 0);
    fields->addWidget(m_emailEdit);
    fields->addSpacing(18);
    fields->addWidget(m_passwordEdit);
    fields->addSpacing(18);
    fields->addWidget(m_confirmEdit);
    fields->addSpacing(18);
    fields->addLayout(codeRow);
    fields->addSpacing(18);
    fields->addLayout(firstAgreement);
    fields->addLayout(secondAgreement);
    fields->addSpacing(18);
    fields->addLayout(buttonColumn);
    fields->addSpacing(2);
    fields->addLayout(versionRow);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(titleColumn);
    outer->addLayout(errorColumn);
    outer->addLayout(fields);
    outer->addStretch();

    connect(cancel, &QPushButton::clicked, this, &VYNRegisterForm::sigCancel, Qt::UniqueConnection);
    connect(cancel, &QPushButton::clicked, this, &VYNRegisterForm::slotResetUI, Qt::UniqueConnection);
    connect(m_signUpButton, &QPushButton::clicked, this, &VYNRegisterForm::slotSignUp, Qt::UniqueConnection);
    connect(refresh, &QPushButton::clicked, this, &VYNRegisterForm::slotUpdateCaptcha, Qt::UniqueConnection);
    connect(m_agreeBox, &QCheckBox::stateChanged, this, &VYNRegisterForm::slotUpdateBtnState);

    const struct
    {
        QObject *widget;
        const char *action;
        int kind;
    } watched[] = {
        {m_signUpButton, "SignUp", 0},
        {cancel, "Cancel", 0},
        {refresh, "Verification Change", 0},
        {m_emailEdit, "Email", 1},
        {m_passwordEdit, "Password", 1},
        {m_confirmEdit, "Confirm Passward", 1},
        {m_captchaEdit, "Verification Code", 1},
    };
    for (const auto &entry : watched) {
        m_watchList.insert(entry.widget, new VYNUsageWatchItem(entry.widget, Category,
                                                               QString::fromLatin1(entry.action), entry.kind));
        entry.widget->installEventFilter(this);
    }
    slotUpdateBtnState();
}

void VYNRegisterForm::slotUpdateBtnState()
{
    const bool checked = m_agreeBox->isChecked();
    const QString head =
        QStringLiteral("QPushButton{font: 13px '") + VYNFont::defaultFont().family() + QStringLiteral("';");
    const QString body =
        checked ? QStringLiteral(
                      "border: 1px solid #FE973F;min-width: 67px;min-height: 32px;font-size:13px;border: 1px solid "
                      "#FE973F;background-color: #FE973F;color: #FFFFFF;border-radius: 15px;text-align: "
                      "center;padding-left: 4px;padding-right: 4px;}QPushButton:hover{background-color: "
                      "#EF8728;color: white;}QPushButton:pressed{background-color: #EF8728;color: white;}")
                : QStringLiteral(
                      "min-width: 67px;min-height: 32px;border: 1px solid #D3D3D3;background-color: #D3D3D3;color: "
                      "#666666;border-radius: 15px;text-align: center;padding-left: 4px;padding-right: "
                      "4px;}QPushButton:hover{border: 1px solid #D3D3D3;background-color: #D3D3D3;color: "
                      "#666666;}QPushButton:pressed{border: 1px solid #D3D3D3;background-color: #D3D3D3;color: "
                      "#666666;}");
    m_signUpButton->setStyleSheet(head + body);
    m_signUpButton->setEnabled(checked);
}

void VYNRegisterForm::showError(const QString &error)
{
    m_errorText->setText(error);
    m_errorIcon->show();
}

void VYNRegisterForm::slotSignUp()
{
    m_errorText->clear();
    m_errorIcon->hide();
    QString error;
    if (!IsValid(error) || !SignUp(error))
        showError(error);
    slotUpdateCaptcha();
}

bool VYNRegisterForm::IsValid(QString &error)
{
    m_errorRow->setStretchFactor(m_errorIcon, 1);
    const QString email = m_emailEdit->text();
    const QString password = m_passwordEdit->text();
    if (email.isEmpty()) {
        error = tr("邮箱不能为空");
        return false;
    }
    if (!emailPattern().exactMatch(email)) {
        error = tr("邮箱格式错误");
        return false;
    }
    if (password.isEmpty()) {
        error = tr("密码不能为空");
        return false;
    }
    if (m_confirmEdit->text() != password) {
        error = tr("确认密码与密码不一致");
        return false;
    }
    static const QRegExp passwordPattern(QStringLiteral("^(?![a-zA-Z]+$)(?![^a-zA-Z]+$).{6,16}$"));
    if (!passwordPattern.exactMatch(password)) {
        m_errorRow->setStretchFactor(m_errorIcon, 0);
        error = tr("使用6-16字符,除了字母,至少包含一个数字或符号(! @ # $ % * _ - + =)");
        return false;
    }
    if (m_captchaEdit->text().isEmpty()) {
        error = tr("验证码不能为空");
        return false;
    }
    return true;
}

bool VYNRegisterForm::SignUp(QString &error)
{
    OstrelCloudAPI::SignUpInfo request;
    request.setIdentity(m_emailEdit->text());
    request.setPassword(m_passwordEdit->text());
    request.setCaptcha(m_captchaEdit->text());
    request.setSignUpKey(m_signUpKey);
    request.signUp(VYNLoginProxyConfig().load());
    if (request.code() != 0) {
        error = request.message();
        return false;
    }
    // The launch window reads the address while it handles the signal.
    emit sigSignUpDone();
    slotResetUI();
    return true;
}

void VYNRegisterForm::slotResetUI()
{
    m_emailEdit->clear();
    m_passwordEdit->clear();
    m_confirmEdit->clear();
    m_captchaEdit->clear();
    m_errorText->clear();
    m_errorIcon->hide();
}

void VYNRegisterForm::slotUpdateCaptcha()
{
    const QCursor remembered = cursor();
    setCursor(Qt::WaitCursor);
    OstrelCloudAPI::CaptchaInfo request;
    request.requestCaptcha();
    if (request.code() != 0) {
        showError(request.message());
    } else {
        m_signUpKey = request.signUpKey();
        QPixmap picture;
        if (picture.loadFromData(request.image()))
            m_captchaImage->setPixmap(picture);
    }
    setCursor(remembered);
}

QString VYNRegisterForm::productVersion() const
{
    return tr("Version: ") + VYNAppInfo::getInstance()->appInfoData(aitReleaseVersion);
}

bool VYNRegisterForm::eventFilter(QObject *watched, QEvent *event)
{
    VYNUsageWatchItem *item = m_watchList.value(watched);
    if (item) {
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

void VYNRegisterForm::showEvent(QShowEvent *event)
{
    VYNCollector::getInstance()->sendEvent(Category, QStringLiteral("WindowShow"), QString(), -1);
    QWidget::showEvent(event);
}

void VYNRegisterForm::hideEvent(QHideEvent *event)
{
    VYNCollector::getInstance()->sendEvent(Category, QStringLiteral("WindowHide"), QString(), -1);
    QWidget::hideEvent(event);
}

#include "VYNRegisterDoneForm.h"

#include "VYNPushButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QVBoxLayout *step(const QString &picture, const QString &caption, QWidget *parent)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    auto *image = new QLabel(parent);
    image->setPixmap(QPixmap(picture));
    auto *text = new QLabel(caption, parent);
    text->setStyleSheet(QStringLiteral("font-size:11px;font-family: Arial;color: #898989;"));
    column->addWidget(image, 0, Qt::AlignHCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

VYNRegisterDoneForm::VYNRegisterDoneForm(QWidget *parent)
    : QWidget(parent)
{
    InitForm();
}

void VYNRegisterDoneForm::InitForm()
{
    auto *headline = new QLabel(tr("恭喜！'\n'您的账号已创建成功。"), this);
    headline->setWordWrap(true);
    headline->setAlignment(Qt::AlignCenter);
    headline->setStyleSheet(QStringLiteral("font-size:16px;font-family: Arial;color: #333333;"));

    m_message = new QLabel(this);
    m_message->setOpenExternalLinks(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFixedWidth(220);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("font-size:12px;font-family: Arial;color: #818181;"));

    auto *steps = new QHBoxLayout;
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    steps->addStretch();
    steps->addLayout(step(QStringLiteral(":/image/image/login/first-step.png"), tr("检查邮箱'\n'(激活)"), this));
    steps->addSpacing(47);
    steps->addLayout(step(QStringLiteral(":/image/image/login/the-second-step.png"), tr("登陆VYN"), this));
    steps->addStretch();

    auto *ok = new VYNPushButton(this, VYNPushButton::NormalButton);
    ok->setText(tr("确定"));
    ok->setFixedSize(258, 34);
    ok->setFocusPolicy(Qt::NoFocus);
    ok->setStyleSheet(QStringLiteral(
        "QPushButton{font-size:14px;font-family: Arial;border: 1px solid #1392FF;color: #1392FF;border-radius:16px;"
        "background: transparent; }QPushButton:hover{background-color: #44a8ff;border-radius: 16px; color: white; }"
        "QPushButton:pressed{background-color: #3a91db;border-radius: 16px; color: white; }"));
    connect(ok, &QPushButton::clicked, this, &VYNRegisterDoneForm::sigOk, Qt::UniqueConnection);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(27, 0, 27, 0);
    column->setSpacing(0);
    column->addSpacing(13);
    column->addWidget(headline);
    column->addSpacing(25);
    column->addWidget(m_message, 0, Qt::AlignHCenter);
    column->addSpacing(26);
    column->addLayout(steps);
    column->addSpacing(26);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    column->addStretch();

    setEmail(QString());
}

void VYNRegisterDoneForm::setEmail(const QString &email)
{
    const int at = email.indexOf(QLatin1Char('@'));
    const QString domain = at >= 0 ? email.mid(at + 1) : email;
    // The address is typed by the user: quoted and escaped before it enters the markup.
    const QString link = QStringLiteral("https://mail.") + domain;
    m_message->setText(tr("我们已发送了一份激活邮件到您的注册邮箱，请点击<a href=%1>这里</a>激活账号并完善注册信息。")
                           .arg(QLatin1Char('"') + link.toHtmlEscaped() + QLatin1Char('"')));
}

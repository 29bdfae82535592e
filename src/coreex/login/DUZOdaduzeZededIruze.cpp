#include "DUZOdaduzeZededIruze.h"

#include "VYNFont.h"
#include "VYNLineEdit.h"
#include "VYNLoginProxyConfig.h"
#include "VYNPushButton.h"
#include "VYNStyleHelper.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const int MaxPort = 65535;

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color:#333333;"));
    return label;
}

VYNPushButton *button(const QString &text, QWidget *parent)
{
    auto *result = new VYNPushButton(parent, VYNPushButton::NormalButton);
    result->setText(text);
    result->setFixedSize(82, 30);
    result->setDefault(false);
    result->setAutoDefault(false);
    return result;
}

} // namespace

DUZOdaduzeZededIruze::DUZOdaduzeZededIruze(QWidget *parent)
    : QWidget(parent)
    , m_config(new VYNLoginProxyConfig)
{
    initialization();
}

DUZOdaduzeZededIruze::~DUZOdaduzeZededIruze()
{
    delete m_config;
}

void DUZOdaduzeZededIruze::initialization()
{
    InitForm();
    connect(&m_thread, &VYNProxyTextThread::testProxyResult, this, &DUZOdaduzeZededIruze::proxyResult,
            Qt::QueuedConnection);
}

void DUZOdaduzeZededIruze::InitForm()
{
    m_tipIcon = new QLabel(this);
    m_tipIcon->setFixedSize(16, 16);
    m_tipText = new QLabel(this);
    m_tipText->setFixedSize(230, 30);
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignTop);
    m_tipText->setStyleSheet(QStringLiteral("color:#fe8401;"));

    m_typeBox = new QComboBox(this);
    m_typeBox->setFixedWidth(223);
    m_typeBox->addItems({tr("不使用代理"), tr("HTTP代理"), tr("SOCKS5代理")});

    m_ipEdit = new VYNLineEdit(this, 130, 26);
    m_ipEdit->setFixedWidth(130);
    m_portEdit = new VYNLineEdit(this, 55, 26);
    m_portEdit->setFixedWidth(55);
    m_portEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), m_portEdit));
    m_accountEdit = new VYNLineEdit(this, 223, 26);
    m_accountEdit->setFixedWidth(223);
    m_passwordEdit = new VYNLineEdit(this, 223, 26);
    m_passwordEdit->setFixedWidth(223);
    m_passwordEdit->setEchoMode(QLineEdit::Password);

    m_testButton = button(tr("测试"), this);
    m_okButton = button(tr("确定"), this);
    m_cancelButton = button(tr("取消"), this);

    auto *title = new QLabel(tr("代理设置"), this);
    VYNFont titleFont;
    titleFont.setPixelSize(16);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:#333333;"));
    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 10);
    titleRow->addWidget(title, 0, Qt::AlignHCenter);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_tipIcon, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_tipText, 1, 1, 1, 4, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("代理类型"), this), 2, 0, Qt::AlignRight);
    grid->addWidget(m_typeBox, 2, 1, 1, 4, Qt::AlignLeft);
    auto *addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->setSpacing(0);
    addressRow->addWidget(m_ipEdit);
    addressRow->addSpacing(9);
    addressRow->addWidget(fieldLabel(tr("端口"), this));
    addressRow->addSpacing(7);
    addressRow->addWidget(m_portEdit);
    grid->addWidget(fieldLabel(tr("IP地址"), this), 3, 0, Qt::AlignRight);
    grid->addLayout(addressRow, 3, 1, 1, 4, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("账号"), this), 4, 0, Qt::AlignRight);
    grid->addWidget(m_accountEdit, 4, 1, 1, 4, Qt::AlignLeft);
    grid->addWidget(fieldLabel(tr("密码"), this), 5, 0, Qt::AlignRight);
    grid->addWidget(m_passwordEdit, 5, 1, 1, 4, Qt::AlignLeft);
    auto *formRow = new QHBoxLayout;
    formRow->addStretch();
    formRow->addLayout(grid);
    formRow->addStretch();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_testButton);
    buttonRow->addSpacing(33);
    buttonRow->addWidget(m_okButton);
    buttonRow->addSpacing(15);
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addSpacing(11);
    mainLayout->addLayout(titleRow);
    mainLayout->addSpacing(7);
    mainLayout->addLayout(formRow);
    mainLayout->addSpacing(50);
    mainLayout->addLayout(buttonRow);
    mainLayout->addStretch();

    connect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DUZOdaduzeZededIruze::proxyTpyeChanged);
    connect(m_testButton, &QPushButton::clicked, this, &DUZOdaduzeZededIruze::testProxy);
    connect(m_okButton, &QPushButton::clicked, this, &DUZOdaduzeZededIruze::saveProxy);
    connect(m_cancelButton, &QPushButton::clicked, this, &DUZOdaduzeZededIruze::sigCancel);
    connect(m_portEdit, &QLineEdit::textChanged, this, &DUZOdaduzeZededIruze::portChanged);
    connect(m_ipEdit, &QLineEdit::textChanged, this, &DUZOdaduzeZededIruze::ipAddrChanged);

    proxyTpyeChanged(m_typeBox->currentIndex());
    checkIPAndPort(m_ipEdit->text(), m_portEdit->text());
}

VYNProxyInfo DUZOdaduzeZededIruze::loadConfigInfo()
{
    const VYNProxyInfo info = m_config->load();
    const QSignalBlocker blocker(m_typeBox);
    m_typeBox->setCurrentIndex(info.proxyType);
    m_ipEdit->setText(info.proxyIP);
    m_portEdit->setText(info.proxyPort);
    m_accountEdit->setText(info.proxyAccount);
    m_passwordEdit->setText(info.proxyPassword);
    clearTips();
    proxyTpyeChanged(info.proxyType);
    checkIPAndPort(info.proxyIP, info.proxyPort);
    return info;
}

void DUZOdaduzeZededIruze::proxyTpyeChanged(int proxyType)
{
    if (proxyType == 0)
        proxyInfoEnable(false, true);
    else
        proxyInfoEnable(true, false);
}

void DUZOdaduzeZededIruze::proxyInfoEnable(bool enable, bool clear)
{
    for (VYNLineEdit *edit : {m_ipEdit, m_portEdit, m_accountEdit, m_passwordEdit}) {
        edit->setEnabled(enable);
        if (clear)
            edit->clear();
    }
}

void DUZOdaduzeZededIruze::proxyInputEnable(bool enable)
{
    m_typeBox->setEnabled(enable);
    m_testButton->setEnabled(enable);
    m_okButton->setEnabled(enable);
    m_cancelButton->setEnabled(enable);
    proxyInfoEnable(enable, false);
}

void DUZOdaduzeZededIruze::setTips(VYNTipsType type, const QString &text)
{
    if (type == WarningTip)
        m_tipIcon->setPixmap(QPixmap(QStringLiteral(":/image/image/proxy/icon_warning.png")));
    else
        m_tipIcon->setPixmap(QPixmap());
    m_tipText->setText(text);
}

void DUZOdaduzeZededIruze::clearTips()
{
    setTips(NoTip, QString());
}

void DUZOdaduzeZededIruze::showIpAddrMsg(const QString &text)
{
    setTips(WarningTip, text);
}

VYNProxyInfo DUZOdaduzeZededIruze::currentProxyInfo() const
{
    VYNProxyInfo info;
    info.proxyType = m_typeBox->currentIndex();
    info.proxyIP = m_ipEdit->text();
    info.proxyPort = m_portEdit->text();
    info.proxyAccount = m_accountEdit->text();
    info.proxyPassword = m_passwordEdit->text();
    return info;
}

void DUZOdaduzeZededIruze::checkIPAndPort(const QString &ipAddr, const QString &port)
{
    static const QRegularExpression ip(QStringLiteral(
        "^(?:(?:1[0-9][0-9]\\.)|(?:2[0-4][0-9]\\.)|(?:25[0-5]\\.)|(?:[1-9][0-9]\\.)|(?:[0-9]\\.)){3}"
        "(?:(?:1[0-9][0-9])|(?:2[0-4][0-9])|(?:25[0-5])|(?:[1-9][0-9])|(?:[0-9]))$"));
    bool portOk = false;
    const int portNumber = port.toInt(&portOk);
    const bool valid = ip.match(ipAddr).hasMatch() && !port.isEmpty() && portOk && portNumber >= 0
                       && portNumber <= MaxPort;
    m_testButton->setEnabled(valid);
}

void DUZOdaduzeZededIruze::ipAddrChanged(const QString &ipAddr)
{
    checkIPAndPort(ipAddr, m_portEdit->text());
}

void DUZOdaduzeZededIruze::portChanged(const QString &port)
{
    bool ok = false;
    const uint number = port.toUInt(&ok);
    if (port.isEmpty() || (ok && number <= uint(MaxPort))) {
        checkIPAndPort(m_ipEdit->text(), port);
        return;
    }
    setTips(WarningTip, tr("端口最大值为%1，请输入一个有效值。").arg(MaxPort));
    m_portEdit->setText(QString::number(MaxPort));
}

void DUZOdaduzeZededIruze::testProxy()
{
    proxyInputEnable(false);
    const VYNProxyInfo info = currentProxyInfo();
    setTips(InfoTip, tr("正在检测代理设置，请稍等。"));
    m_thread.startTest(info);
}

void DUZOdaduzeZededIruze::proxyResult(bool success)
{
    if (success)
        setTips(InfoTip, tr("代理服务器测试成功。"));
    else
        setTips(WarningTip, tr("代理服务器无响应，请检查代理设置。"));
    proxyInputEnable(true);
}

void DUZOdaduzeZededIruze::saveProxy()
{
    m_config->save(currentProxyInfo());
    clearTips();
    emit sigOK();
}

#include "VYNPrivatePolicyFrame.h"

#include "OstrelCloudAPI.h"
#include "VYNFont.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only http and https targets become links; the address comes from a setting.
QString anchor(const QString &path, const QString &text)
{
    const QString url = OstrelCloudAPI::serviceUrl(path);
    return QStringLiteral("<a style='font-size:13px; color: #1c8ff1; text-decoration: none' href='%1'>%2 </a>")
        .arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

VYNPrivatePolicyFrame::VYNPrivatePolicyFrame(QString userName, QWidget *parent)
    : QDialog(parent)
    , m_userName(std::move(userName))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    const QString family = VYNFont::defaultFont().family();
    const QString sizePiece = QStringLiteral("font: 13px '") + family + QStringLiteral("';");
    const QString familyPiece = QStringLiteral("font-family: '") + family + QStringLiteral("';");

    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(24, 24);
    m_closeButton->setToolTip(tr("关闭"));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton{background:url(%1); background-color:transparent;border: none; }"
                       "QPushButton:hover{background:url(%2); background-color:transparent; }"
                       "QPushButton:pressed{background:url(%3); background-color:transparent; }")
            .arg(QStringLiteral(":/image/image/login/btn_close.png"),
                 QStringLiteral(":/image/image/login/btn_close_hover.png"),
                 QStringLiteral(":/image/image/login/btn_close_active.png")));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *title = new QLabel(tr("更新《Veltrane用户协议与隐私条款》"), this);
    title->setStyleSheet(QStringLiteral("font-size:16px;color: #1596EE;") + familyPiece);

    auto *body = new QLabel(this);
    body->setWordWrap(true);
    body->setStyleSheet(QStringLiteral("font-size:14px;color: #434343;") + familyPiece);
    body->setText(QStringLiteral("<p style='line-height: 150%'>%1</p>")
                      .arg(tr("为了向您提供更好的产品和服务, "
                              "我们制定了《Veltrane用户协议与隐私条款》。该条款于2020年1月14日起生效。"
                              "更新的内容主要说明了我们的义务与责任和我们如何通过我们的官方网站收集、使用、披露、"
                              "发送与存储您的私人信息。请您抽出一点时间阅读这些内容。")));

    const QString boxStyle = QStringLiteral("font-size:13px;color: #434343;") + familyPiece;
    m_agreeBox = new QCheckBox(tr("我已阅读并同意"), this);
    m_agreeBox->setStyleSheet(boxStyle);
    m_agreeBox->setChecked(false);

    auto *agreementLink = new QLabel(anchor(QStringLiteral("/agreement"), tr("Veltrane用户协议")), this);
    agreementLink->setOpenExternalLinks(true);
    agreementLink->setStyleSheet(sizePiece);
    auto *andLabel = new QLabel(tr("和"), this);
    andLabel->setStyleSheet(boxStyle);
    auto *privacyLink = new QLabel(anchor(QStringLiteral("/privacy"), tr("隐私条款")), this);
    privacyLink->setOpenExternalLinks(true);
    privacyLink->setStyleSheet(sizePiece);

    const QString buttonStyle =
        QStringLiteral("QPushButton{") + sizePiece
        + QStringLiteral("min-width: 67px;min-height: 24px;border: 1px solid #CCCCCC;background-color: #F5F5F5; "
                         "color: #333333;border-radius: 3px;text-align: center;padding-left: 4px;padding-right: 4px;}"
                         "QPushButton:pressed{border: 1px solid #CACACA;background-color: #FFFFFF;}"
                         "QPushButton:hover{border: 1px solid #CCCCCC;background-color: #E9E9E9;}"
                         "QPushButton:!enabled,QPushButton::disable{border: 1px #CCCCCC; background-color: #C3C3C3; "
                         "color: #a9a9a9;}");
    m_startButton = new QPushButton(tr("开始"), this);
    m_startButton->setStyleSheet(buttonStyle);
    m_startButton->setAutoDefault(false);
    m_startButton->setEnabled(false);
    connect(m_startButton, &QPushButton::clicked, this, &VYNPrivatePolicyFrame::slotUpdateGDPRStatus);

    m_backButton = new QPushButton(tr("返回"), this);
    m_backButton->setStyleSheet(buttonStyle);
    m_backButton->setDefault(true);
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *topRow = new QHBoxLayout;
    topRow->addStretch(7);
    topRow->addWidget(m_closeButton, 0, Qt::AlignRight);
    topRow->addSpacing(3);

    auto *agreeRow = new QHBoxLayout;
    agreeRow->setContentsMargins(0, 0, 0, 0);
    agreeRow->setSpacing(0);
    agreeRow->addWidget(m_agreeBox);
    agreeRow->addWidget(agreementLink);
    agreeRow->addSpacing(3);
    agreeRow->addWidget(andLabel);
    agreeRow->addSpacing(7);
    agreeRow->addWidget(privacyLink);
    agreeRow->addStretch();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    buttonRow->addStretch();
    buttonRow->addWidget(m_backButton);
    buttonRow->addWidget(m_startButton);
    buttonRow->addStretch();

    auto *content = new QVBoxLayout;
    content->setContentsMargins(30, 0, 30, 0);
    content->addWidget(title, 0, Qt::AlignHCenter);
    content->addSpacing(10);
    content->addWidget(body);
    content->addLayout(agreeRow);
    content->addSpacing(20);
    content->addLayout(buttonRow);
    content->addSpacing(20);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addSpacing(7);
    mainLayout->addLayout(topRow);
    mainLayout->addLayout(content);

    setFixedSize(584, 323);
    connect(m_agreeBox, &QCheckBox::stateChanged, this, &VYNPrivatePolicyFrame::slotUpdateBtnState);
}

void VYNPrivatePolicyFrame::slotUpdateBtnState()
{
    if (!m_agreeBox || !m_startButton)
        return;
    m_startButton->setEnabled(m_agreeBox->isChecked());
}

void VYNPrivatePolicyFrame::slotUpdateGDPRStatus()
{
    accept();
}

void VYNPrivatePolicyFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - pos();
        event->accept();
    }
    QDialog::mousePressEvent(event);
}

void VYNPrivatePolicyFrame::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void VYNPrivatePolicyFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void VYNPrivatePolicyFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(0, 3, width(), height() - 3);
    const QColor band(QStringLiteral("#1596EE"));
    painter.setPen(band);
    painter.setBrush(QBrush(band, Qt::SolidPattern));
    painter.drawRect(0, 0, width(), 3);
    painter.end();
    QDialog::paintEvent(event);
}

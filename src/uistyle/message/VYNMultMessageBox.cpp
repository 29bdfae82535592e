#include "VYNMultMessageBox.h"

#include "VYNFormHelper.h"
#include "VYNPushButton.h"
#include "VYNUIResource.h"

#include <QDesktopServices>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One detail paragraph: the 14 x 14 icon, then the line in grey.
const QString &detailTemplate()
{
    static const QString text = QStringLiteral("<p><img src='%1'width='14' height='14' align='left' valign='middle'/>")
                                + QString(59, QLatin1Char(' '))
                                + QStringLiteral("<font face='arial' size='3' color='#696969'>")
                                + QString(59, QLatin1Char(' ')) + QStringLiteral("%2</font><br><br></p>");
    return text;
}

} // namespace

VYNMultMessageBox::VYNMultMessageBox(const QString &title, const QString &text, bool focusOk, QWidget *parent,
                                     bool showCancel)
    : VYNDialogUIBase(parent)
    , m_strMsgText(text)
    , m_bFocusOk(focusOk)
    , m_bShowCancel(showCancel)
{
    setWindowTitle(title);
    setMaximumWidth(416);
    if (VYNFormHelper *helper = getFormHelperPtr()) {
        helper->setTitle(title);
        helper->setResize(false);
        helper->setMaximumVisible(false);
        helper->setMinimumVisible(false);
        helper->setHorizontalLineVisible(false);
    }
    setSizeGripEnabled(false);
    setupUI(widCenterContent());
    setNeedMutex(false);
}

VYNMultMessageBox::~VYNMultMessageBox() = default;

void VYNMultMessageBox::setupUI(QWidget *content)
{
    m_pWidgetMsgTop = new QWidget(this);
    m_pWidgetMsgDetail = new QWidget(this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(0);
    layout->addWidget(m_pWidgetMsgTop, 0);
    layout->addWidget(m_pWidgetMsgDetail, 0);
    setupWidgetMsgTop();
    setupWidgetMsgDetail();
    content->setLayout(layout);
    resize(416, 232);
}

void VYNMultMessageBox::setupWidgetMsgTop()
{
    if (!m_pWidgetMsgTop)
        return;
    m_pWidgetMsgTop->setFixedSize(414, 177);

    m_pIconLabel = new QLabel(m_pWidgetMsgTop);
    m_pIconLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pIconLabel->setMaximumSize(45, 45);

    m_pMsgLabel = new QLabel(m_pWidgetMsgTop);
    QFont font(QStringLiteral("arial"));
    font.setPointSize(12);
    m_pMsgLabel->setFont(font);
    m_pMsgLabel->setStyleSheet(QStringLiteral("color:#696969;"));
    m_pMsgLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Links go through onLinkActivated, which opens only safe schemes.
    m_pMsgLabel->setOpenExternalLinks(false);
    m_pMsgLabel->setWordWrap(true);
    m_pMsgLabel->adjustSize();
    connect(m_pMsgLabel, &QLabel::linkActivated, this, &VYNMultMessageBox::onLinkActivated);

    auto *iconRow = new QHBoxLayout;
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(12);
    iconRow->addWidget(m_pIconLabel);
    iconRow->addWidget(m_pMsgLabel);

    m_pBtnShowDetail = new VYNPushButton(m_pWidgetMsgTop, VYNPushButton::DefaultButton);
    m_pBtnShowDetail->setText(tr("了解详情"));
    m_pBtnOk = new VYNPushButton(m_pWidgetMsgTop, VYNPushButton::NormalButton);
    m_pBtnOk->setText(tr("确定"));
    m_pBtnCancel = new VYNPushButton(m_pWidgetMsgTop, VYNPushButton::NormalButton);
    m_pBtnCancel->setText(tr("Cancel"));
    for (VYNPushButton *button : {m_pBtnShowDetail, m_pBtnOk, m_pBtnCancel})
        button->setFixedHeight(30);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(15);
    buttonRow->addStretch();
    buttonRow->addStretch();
    buttonRow->addWidget(m_pBtnShowDetail);
    buttonRow->addWidget(m_pBtnOk);
    buttonRow->addWidget(m_pBtnCancel);

    m_pBtnCancel->hide();
    if (m_bShowCancel)
        m_pBtnCancel->show();
    VYNPushButton *focused = m_bFocusOk ? m_pBtnOk : m_pBtnShowDetail;
    focused->setDefault(true);
    focused->setFocus();

    auto *main = new QVBoxLayout(m_pWidgetMsgTop);
    main->setContentsMargins(20, 0, 20, 26);
    main->addStretch();
    main->addLayout(iconRow);
    main->addStretch();
    main->addStretch();
    main->addLayout(buttonRow);

    connect(m_pBtnShowDetail, &QPushButton::clicked, this, &VYNMultMessageBox::onBtnShowDetail);
    connect(m_pBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void VYNMultMessageBox::setupWidgetMsgDetail()
{
    if (!m_pWidgetMsgDetail)
        return;
    m_pWidgetMsgDetail->setFixedSize(414, 195);
    m_pWidgetMsgDetail->setStyleSheet(QStringLiteral("QWidget{background-color:rgb(222,222,222);border:none}"));
    m_pTextEditDetail = new QTextEdit(m_pWidgetMsgDetail);
    m_pTextEditDetail->setReadOnly(true);
    m_pTextEditDetail->setStyleSheet(QStringLiteral("QTextEdit{background-color:rgb(255,255,255)}"));
    auto *grid = new QGridLayout(m_pWidgetMsgDetail);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(m_pTextEditDetail, 0, 0, 1, 1);
    m_pWidgetMsgDetail->hide();
}

void VYNMultMessageBox::onBtnShowDetail()
{
    if (m_bShowDetail) {
        m_pWidgetMsgDetail->hide();
        setFixedSize(428, 232);
        m_bShowDetail = false;
        const QRect frame = geometry();
        move(qMax(0, frame.left()), qMax(0, frame.top()));
        return;
    }
    resize(428, 441);
    setMinimumSize(428, 441);
    setMaximumSize(9999, 9999);
    m_pWidgetMsgDetail->show();
    m_bShowDetail = true;
}

void VYNMultMessageBox::onLinkActivated(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}

void VYNMultMessageBox::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void VYNMultMessageBox::setMsgText(const QString &text)
{
    if (m_pMsgLabel)
        m_pMsgLabel->setText(text);
}

void VYNMultMessageBox::setIcon(const QString &path)
{
    if (m_pIconLabel)
        m_pIconLabel->setPixmap(QPixmap(path));
}

void VYNMultMessageBox::setDetailWidget(QWidget *widget)
{
    if (!m_pWidgetMsgDetail || !widget)
        return;
    QLayout *layout = m_pWidgetMsgDetail->layout();
    if (m_pTextEditDetail) {
        m_pTextEditDetail->hide();
        layout->removeWidget(m_pTextEditDetail);
    }
    widget->setParent(m_pWidgetMsgDetail);
    layout->addWidget(widget);
}

void VYNMultMessageBox::setMsgContentStyle(QString &style)
{
    if (m_pMsgLabel)
        m_pMsgLabel->setStyleSheet(style);
}

void VYNMultMessageBox::setDetailMsg(const QString &iconPath, QVector<QString> &lines)
{
    for (const QString &line : qAsConst(lines))
        setDetailMsgOne(iconPath, line);
}

void VYNMultMessageBox::setDetailMsgOne(const QString &iconPath, const QString &line)
{
    if (!m_pTextEditDetail)
        return;
    const QString html = detailTemplate().arg(iconPath.toHtmlEscaped(), line.toHtmlEscaped());
    m_pTextEditDetail->textCursor().insertFragment(QTextDocumentFragment::fromHtml(html));
}

int VYNMultMessageBox::showWithDetails(QWidget *parent, const QString &title, const QString &text,
                                       QVector<QString> &details, bool focusOk, const char *icon,
                                       const char *detailIcon)
{
    VYNMultMessageBox box(title, text, focusOk, parent, false);
    box.setMsgText(text);
    box.setIcon(VYNUIResource::getImageAbsPath() + QLatin1String(icon));
    box.setDetailMsg(VYNUIResource::getImageAbsPath() + QLatin1String(detailIcon), details);
    return box.exec();
}

int VYNMultMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                   QVector<QString> &details, bool focusOk, QString style)
{
    VYNMultMessageBox box(title, text, focusOk, parent, false);
    box.setMsgText(text);
    box.setMsgContentStyle(style);
    box.setIcon(VYNUIResource::getImageAbsPath() + QStringLiteral("msg_info.png"));
    box.setDetailMsg(VYNUIResource::getImageAbsPath() + QStringLiteral("prompt_info.png"), details);
    return box.exec();
}

int VYNMultMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                   QWidget *detailWidget, bool focusOk)
{
    VYNMultMessageBox box(title, text, focusOk, parent, false);
    box.setMsgText(text);
    box.setIcon(VYNUIResource::getImageAbsPath() + QStringLiteral("msg_info.png"));
    box.setDetailWidget(detailWidget);
    return box.exec();
}

int VYNMultMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                QVector<QString> &details, bool focusOk)
{
    return showWithDetails(parent, title, text, details, focusOk, "msg_question.png", "msg_question.png");
}

int VYNMultMessageBox::warning(QWidget *parent, const QString &title, const QString &text, QVector<QString> &details,
                               bool focusOk)
{
    return showWithDetails(parent, title, text, details, focusOk, "msg_failed.png", "msg_failed.png");
}

int VYNMultMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                QVector<QString> &details, bool focusOk)
{
    return showWithDetails(parent, title, text, details, focusOk, "msg_failed.png", "msg_failed.png");
}

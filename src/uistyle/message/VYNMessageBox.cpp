#include "VYNMessageBox.h"

#include "VYNDialogButtonBox.h"
#include "VYNFormHelper.h"
#include "VYNPushButton.h"
#include "VYNStyleHelper.h"
#include "VYNUIResource.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

namespace {

void setupTextLabel(QLabel *label)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Links go through onLinkActivated, which opens only safe schemes.
    label->setOpenExternalLinks(false);
    label->setWordWrap(true);
    label->adjustSize();
}

} // namespace

VYNMessageBox::VYNMessageBox(QWidget *parent, const QString &title, const QString &text,
                             const QString &informativeText, VYNStandardButtons buttons,
                             VYNStandardButton defaultButton)
    : VYNDialogUIBase(parent)
{
    setupUi(widCenterContent());
    resize(416, 236);
    if (VYNFormHelper *helper = getFormHelperPtr()) {
        helper->setTitle(title);
        helper->setResize(false);
        helper->setMaximumVisible(false);
        helper->setMinimumVisible(false);
        helper->setHorizontalLineVisible(false);
    }

    setupTextLabel(m_pTextLabel);
    setText(text);
    setupTextLabel(m_pInformativeLabel);
    m_pInformativeLabel->setText(informativeText);
    m_pInformativeLabel->setVisible(!informativeText.isEmpty());

    setWindowTitle(title);
    m_pButtonBox->setStandardButtons(int(buttons));
    if (QLayout *layout = m_pButtonBox->layout())
        layout->setSpacing(15);
    setDefaultButton(defaultButton);
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &VYNMessageBox::onButtonClicked);
    connect(m_pTextLabel, &QLabel::linkActivated, this, &VYNMessageBox::onLinkActivated);
    connect(m_pInformativeLabel, &QLabel::linkActivated, this, &VYNMessageBox::onLinkActivated);
    setNeedMutex(false);
}

VYNMessageBox::~VYNMessageBox() = default;

void VYNMessageBox::setupUi(QWidget *content)
{
    m_pIconLabel = new QLabel(this);
    QSizePolicy iconPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    iconPolicy.setHeightForWidth(m_pIconLabel->sizePolicy().hasHeightForWidth());
    m_pIconLabel->setSizePolicy(iconPolicy);
    m_pIconLabel->setMaximumSize(45, 45);

    m_pTextLabel = new QLabel(this);
    QFont textFont(QStringLiteral("arial"), 12);
    textFont.setPixelSize(14);
    m_pTextLabel->setFont(textFont);
    m_pTextLabel->setStyleSheet(QStringLiteral("color:#333333;"));
    setupTextLabel(m_pTextLabel);

    m_pInformativeLabel = new QLabel(this);
    QFont informativeFont(QStringLiteral("arial"));
    informativeFont.setPixelSize(12);
    m_pInformativeLabel->setFont(informativeFont);
    m_pInformativeLabel->setStyleSheet(QStringLiteral("color:#666666;"));
    setupTextLabel(m_pInformativeLabel);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("pButtonBox"));
    buttonRow->setSpacing(6);
    m_pButtonBox = new VYNDialogButtonBox(nullptr);
    m_pButtonBox->setObjectName(QStringLiteral("m_pButtonBox"));
    buttonRow->addWidget(m_pButtonBox);

    auto *textColumn = new QVBoxLayout();
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(10);
    textColumn->addWidget(m_pTextLabel);
    textColumn->addWidget(m_pInformativeLabel);

    auto *iconRow = new QHBoxLayout();
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(12);
    iconRow->addWidget(m_pIconLabel);
    iconRow->addLayout(textColumn);

    auto *mainLayout = new QVBoxLayout();
    mainLayout->setContentsMargins(20, 0, 20, 26);
    mainLayout->addStretch();
    mainLayout->addLayout(iconRow);
    mainLayout->addStretch();
    mainLayout->addStretch();
    mainLayout->addLayout(buttonRow);
    content->setLayout(mainLayout);
}

QAbstractButton *VYNMessageBox::clickedButton() const
{
    return m_pClickedButton;
}

VYNMessageBox::VYNStandardButton VYNMessageBox::standardButton(QAbstractButton *button) const
{
    return VYNStandardButton(m_pButtonBox->standardButton(button));
}

int VYNMessageBox::execReturnCode(QAbstractButton *button) const
{
    return m_pButtonBox->standardButton(button);
}

void VYNMessageBox::setDefaultButton(VYNStandardButton which)
{
    setDefaultButton(m_pButtonBox->button(int(which)));
}

void VYNMessageBox::setDefaultButton(VYNPushButton *button)
{
    if (!button || !m_pButtonBox->buttons().contains(button))
        return;
    m_pDefaultButton = button;
    button->setDefault(true);
    button->setButtonType(VYNPushButton::DefaultButton);
    VYNStyleHelper *styles = VYNStyleHelper::getInstance();
    styles->setStyle(button, styles->currentStyle());
    button->setFocus();
}

void VYNMessageBox::setTitle(const QString &title)
{
    if (VYNFormHelper *helper = getFormHelperPtr())
        helper->setTitle(title);
}

void VYNMessageBox::setText(const QString &text)
{
    m_pTextLabel->setText(text);
}

void VYNMessageBox::setIcon(const QString &path)
{
    m_pIconLabel->setPixmap(QPixmap(path));
}

void VYNMessageBox::setButtonText(VYNStandardButton which, const QString &text)
{
    if (VYNPushButton *button = m_pButtonBox->button(int(which)))
        button->setText(text);
}

void VYNMessageBox::translateUI()
{
}

void VYNMessageBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateUI();
        return;
    }
    QWidget::changeEvent(event);
}

void VYNMessageBox::onButtonClicked(QAbstractButton *button)
{
    m_pClickedButton = button;
    done(execReturnCode(button));
}

void VYNMessageBox::onLinkActivated(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    qWarning("Message box link not opened, only http, https and mailto are allowed: %s",
             qPrintable(link));
}

QString VYNMessageBox::iconFile(VYNInformationIconType iconType)
{
    switch (iconType) {
    case InfoIcon:
        return QStringLiteral("msg_info.png");
    case SuccessIcon:
        return QStringLiteral("msg_success.png");
    case MinorInfoIcon:
        return QStringLiteral("msg_minor_info.png");
    case QuestionIcon:
        return QStringLiteral("msg_question.png");
    }
    return QString();
}

VYNMessageBox::VYNStandardButton VYNMessageBox::showBox(VYNMessageBox &box, const QString &iconFile)
{
    box.setIcon(iconFile.isEmpty() ? QString() : VYNUIResource::getImageAbsPath() + iconFile);
    const int result = box.exec();
    if (result == 0)
        return Cancel;
    return box.standardButton(box.clickedButton());
}

VYNMessageBox::VYNStandardButton VYNMessageBox::information(const QString &text,
                                                            VYNInformationIconType iconType,
                                                            QString title, QWidget *parent)
{
    if (title.isEmpty())
        title = tr("提示");
    return information(parent, title, text, QString(), Ok, Ok, iconType);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::information(const QString &text,
                                                            const QString &informativeText,
                                                            VYNInformationIconType iconType,
                                                            QString title, QWidget *parent)
{
    if (title.isEmpty())
        title = tr("提示");
    return information(parent, title, text, informativeText, Ok, Ok, iconType);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::information(const QString &text,
                                                            VYNStandardButtons buttons,
                                                            VYNStandardButton defaultButton,
                                                            VYNInformationIconType iconType,
                                                            QString title, QWidget *parent)
{
    return information(parent, title, text, QString(), buttons, defaultButton, iconType);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::information(const QString &text,
                                                            const QString &informativeText,
                                                            VYNStandardButtons buttons,
                                                            VYNStandardButton defaultButton,
                                                            VYNInformationIconType iconType,
                                                            QString title, QWidget *parent)
{
    if (title.isEmpty())
        title = tr("提示");
    return information(parent, title, text, informativeText, buttons, defaultButton, iconType);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::information(QWidget *parent, const QString &title,
                                                            const QString &text,
                                                            const QString &informativeText,
                                                            VYNStandardButtons buttons,
                                                            VYNStandardButton defaultButton,
                                                            VYNInformationIconType iconType)
{
    VYNMessageBox box(parent, title, text, informativeText, buttons, defaultButton);
    if (iconType == QuestionIcon)
        box.setTitle(tr("确认"));
    return showBox(box, iconFile(iconType));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::warning(const QString &text, QString title,
                                                        QWidget *parent)
{
    if (title.isEmpty())
        title = tr("警告");
    return warning(parent, title, text, Ok, Ok);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::question(const QString &text,
                                                         VYNStandardButtons buttons,
                                                         VYNStandardButton defaultButton,
                                                         QString title, QWidget *parent)
{
    if (title.isEmpty())
        title = tr("确认");
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    return showBox(box, QStringLiteral("msg_question.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::fixedWidthQuestion(const QString &text,
                                                                   VYNStandardButtons buttons,
                                                                   VYNStandardButton defaultButton,
                                                                   QString title, QWidget *parent,
                                                                   int width)
{
    if (title.isEmpty())
        title = tr("确认");
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    box.setFixedWidth(width);
    box.m_pTextLabel->setGeometry(80, 80, width - 130, 60);
    box.m_pInformativeLabel->setGeometry(80, box.m_pInformativeLabel->y(), width - 130, 60);
    box.m_pInformativeLabel->hide();
    return showBox(box, QStringLiteral("msg_question.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::error(const QString &text, QString title,
                                                      QWidget *parent)
{
    if (title.isEmpty())
        title = tr("错误");
    return error(parent, title, text, Ok, Ok);
}

VYNMessageBox::VYNStandardButton VYNMessageBox::customQuestion(const QString &text, QString yesText,
                                                               QString noText,
                                                               VYNStandardButtons buttons,
                                                               VYNStandardButton defaultButton,
                                                               QString title, QWidget *parent)
{
    if (title.isEmpty())
        title = tr("确认");
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    box.setButtonText(Yes, yesText);
    box.setButtonText(No, noText);
    return showBox(box, QStringLiteral("msg_question.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::error(QWidget *parent, const QString &title,
                                                      const QString &text, VYNStandardButtons buttons,
                                                      VYNStandardButton defaultButton)
{
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    return showBox(box, QStringLiteral("error.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::success(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        VYNStandardButtons buttons,
                                                        VYNStandardButton defaultButton)
{
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    return showBox(box, QStringLiteral("msg_success.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::warning(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        VYNStandardButtons buttons,
                                                        VYNStandardButton defaultButton)
{
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    return showBox(box, QStringLiteral("msg_failed.png"));
}

VYNMessageBox::VYNStandardButton VYNMessageBox::critical(QWidget *parent, const QString &title,
                                                         const QString &text,
                                                         VYNStandardButtons buttons,
                                                         VYNStandardButton defaultButton)
{
    VYNMessageBox box(parent, title, text, QString(), buttons, defaultButton);
    return showBox(box, QStringLiteral("msg_failed.png"));
}

#include "VYNLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

VYNLineEdit::VYNLineEdit(QWidget *parent, int width, int height)
    : QLineEdit(parent)
{
    resize(width, height);
    setFixedHeight(height);
    initView();
}

VYNLineEdit::~VYNLineEdit() = default;

void VYNLineEdit::initView()
{
    m_leftMargin = 3;
    m_rightMargin = 6;
    setObjectName(QStringLiteral("VYNLineEdit"));

    const int side = static_cast<int>(height() * 0.6);
    m_leftIcon = new QLabel;
    m_leftIcon->setFixedSize(side, side);
    m_leftIcon->hide();
    m_leftIcon->setFocusPolicy(Qt::NoFocus);

    m_rightButton = new QPushButton(this);
    m_rightButton->setCursor(Qt::PointingHandCursor);
    m_rightButton->setFixedSize(side, side);
    m_rightButton->hide();
    m_rightButton->setFocusPolicy(Qt::NoFocus);

    m_iconLayout = new QHBoxLayout;
    m_iconLayout->addWidget(m_leftIcon);
    m_iconLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_iconLayout->addWidget(m_rightButton);
    m_iconLayout->setSpacing(0);
    m_iconLayout->setContentsMargins(m_leftMargin, 0, m_rightMargin, 0);
    setLayout(m_iconLayout);

    updateTextAlign();
    connect(m_rightButton, &QPushButton::clicked, this, &VYNLineEdit::onRightButtonClicked);
    connect(this, &QLineEdit::textChanged, this, &VYNLineEdit::checkInputTextLength);
}

QString VYNLineEdit::leftIconStyleSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    const QString gap(30, QLatin1Char(' '));
    return QString(QStringLiteral("QLabel{border-image:url(%1); background:transparent;}") + gap
           + QStringLiteral("QLabel:hover{border-image:url(%2)}") + gap
           + QStringLiteral("QLabel:pressed{border-image:url(%3)}"))
        .arg(normal, hover, pressed);
}

void VYNLineEdit::setLeftIcon(const QString &normal, const QString &hover, const QString &pressed)
{
    m_leftIcon->show();
    const QString hoverImage = hover.isEmpty() ? normal : hover;
    const QString pressedImage = pressed.isEmpty() ? normal : pressed;
    m_leftIcon->setStyleSheet(leftIconStyleSheet(normal, hoverImage, pressedImage));
    updateTextAlign();
}

void VYNLineEdit::setRightIcon(const QString &normal, const QString &hover, const QString &pressed)
{
    m_rightButton->show();
    const QString hoverImage = hover.isEmpty() ? normal : hover;
    const QString pressedImage = pressed.isEmpty() ? normal : pressed;
    m_rightButton->setStyleSheet(QStringLiteral("QPushButton{image:url(%1); background:transparent; border: none;}"
                                                "QPushButton:hover{image:url(%2)} QPushButton:pressed{image:url(%3)}")
                                     .arg(normal, hoverImage, pressedImage));
    updateTextAlign();
}

void VYNLineEdit::setLeftIconSize(int width, int height)
{
    m_leftIcon->setFixedSize(width, height);
}

void VYNLineEdit::setRightIconSize(int width, int height)
{
    m_rightButton->setFixedSize(width, height);
}

void VYNLineEdit::getLeftIconSize(int &width, int &height)
{
    width = m_leftIcon->width();
    height = m_leftIcon->height();
}

void VYNLineEdit::getRightIconSize(int &width, int &height)
{
    width = m_rightButton->width();
    height = m_rightButton->height();
}

void VYNLineEdit::updateTextAlign()
{
    const QMargins margins = textMargins();
    int extraLeft = 0;
    if (!m_leftIcon->isHidden())
        extraLeft = m_iconLayout->contentsMargins().left() + m_leftIcon->width();
    int extraRight = 0;
    if (!m_rightButton->isHidden())
        extraRight = m_iconLayout->contentsMargins().right() + m_rightButton->width() - 2;
    setTextMargins(m_leftMargin + extraLeft, margins.top(), m_rightMargin + extraRight, margins.bottom());
}

void VYNLineEdit::keyPressEvent(QKeyEvent *event)
{
    // A password must not leave the box through the clipboard, nor be replaced wholesale.
    if (echoMode() == QLineEdit::Password
        && (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
            || event->matches(QKeySequence::Paste)))
        return;
    QLineEdit::keyPressEvent(event);
}

void VYNLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focusInSignal();
}

void VYNLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusOutSignal();
}

void VYNLineEdit::onRightButtonClicked()
{
    emit rigthButtonClicked();
}

void VYNLineEdit::checkInputTextLength(const QString &text)
{
    emit inputTextLength(text.length());
}

#include "VYNNewProjectBtn.h"

#include "VYNCustomButton.h"

#include <QKeyEvent>

namespace {

QString buttonSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    const QString dir = QStringLiteral(":/ProjectList/image/ProjectList/");
    return QStringLiteral("QPushButton{border-image:url(%1%2);}QPushButton:hover{border-image:url(%1%3);}"
                          "QPushButton:pressed{border-image:url(%1%4);}")
        .arg(dir, normal, hover, pressed);
}

} // namespace

VYNNewProjectBtn::VYNNewProjectBtn(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(87, 22);

    m_closeButton = new VYNCustomButton(this);
    m_closeButton->setGeometry(width() - 29, 0, 29, 22);
    m_closeButton->installEventFilter(this);
    m_closeButton->setStyleSheet(buttonSheet("Close_default.png", "Close_Enter.png", "Close_Down.png"));
    connect(m_closeButton, &QPushButton::clicked, this, &VYNNewProjectBtn::onCloseClicked);

    m_maxButton = new VYNCustomButton(this);
    m_maxButton->setGeometry(width() - 58, 0, 29, 22);
    setMaxButtonState(0);
    connect(m_maxButton, &QPushButton::clicked, this, &VYNNewProjectBtn::onMaxClicked);

    m_minButton = new VYNCustomButton(this);
    m_minButton->setGeometry(width() - 87, 0, 29, 22);
    m_minButton->setStyleSheet(buttonSheet("min_default.png", "min_Enter.png", "min_Down.png"));
    connect(m_minButton, &QPushButton::clicked, this, &VYNNewProjectBtn::onMinClicked);
}

void VYNNewProjectBtn::setMaxButtonState(int state)
{
    if (state == 1)
        m_maxButton->setStyleSheet(buttonSheet("max_default.png", "max_enter.png", "max_down.png"));
    else
        m_maxButton->setStyleSheet(buttonSheet("restore_default.png", "restore_enter.png", "restore_down.png"));
}

bool VYNNewProjectBtn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_closeButton && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Space must never close the window.
        if (key == Qt::Key_Space)
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit onEnterPress();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

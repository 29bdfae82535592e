#include "VYNPushButton.h"

#include <QFontMetrics>
#include <QImage>

#include <cstdlib>

VYNPushButton::VYNPushButton(QWidget *parent, VYNPushButtonType type)
    : QPushButton(parent)
{
    setButtonType(type);
}

QString VYNPushButton::formatObjectName(VYNPushButtonType type)
{
    return QStringLiteral("VYNPushButton_%1").arg(int(type));
}

void VYNPushButton::setButtonType(VYNPushButtonType type)
{
    setObjectName(formatObjectName(type));
}

void VYNPushButton::setButtonPadding(int padding)
{
    m_nPadding = padding;
}

void VYNPushButton::setMouseRelease(bool enable)
{
    m_bMouseRelease = enable;
}

void VYNPushButton::setButtonIcon(QString normal, QString hover, QString pressed, QString checked,
                                  QString disabled)
{
    const QImage image(normal);
    setFixedHeight(image.height());
    setFixedWidth(image.width());
    const QString sheet = QStringLiteral(
        "QPushButton{background:url(%1);}QPushButton:hover{background:url(%2);}"
        "QPushButton:pressed{background:url(%3);}QPushButton:checked{background:url(%4);}"
        "QPushButton:disabled{background:url(%5);}");
    setStyleSheet(sheet.arg(normal).arg(hover).arg(pressed).arg(checked).arg(disabled));
}

void VYNPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bMouseRelease)
        QPushButton::mouseReleaseEvent(event);
}

void VYNPushButton::paintEvent(QPaintEvent *event)
{
    const int spare = width() - fontMetrics().horizontalAdvance(text());
    if (!m_bWidened && spare < m_nPadding && objectName() == formatObjectName(AutoWidthButton)) {
        setFixedWidth(width() + 2 * std::abs(m_nPadding - spare));
        m_bWidened = true;
    }
    QPushButton::paintEvent(event);
}

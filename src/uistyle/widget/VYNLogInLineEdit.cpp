#include "VYNLogInLineEdit.h"

#include <QLabel>

namespace {

QString bottomLineStyleSheet(const QString &color)
{
    return QStringLiteral("QLineEdit{ border: none; border-bottom: 1px solid %1;color: #535353; }").arg(color);
}

} // namespace

VYNLogInLineEdit::VYNLogInLineEdit(QWidget *parent, int width, int height)
    : VYNLineEdit(parent, width, height)
{
}

VYNLogInLineEdit::~VYNLogInLineEdit() = default;

void VYNLogInLineEdit::setLeftIcon(const QString &focusImage, const QString &normalImage)
{
    m_leftIcon->show();
    m_focusImage = focusImage;
    m_normalImage = normalImage;
    m_leftIcon->setStyleSheet(leftIconStyleSheet(normalImage, normalImage, normalImage));
    updateTextAlign();
}

void VYNLogInLineEdit::setBottomLineColor(const QString &focusColor, const QString &normalColor)
{
    m_focusLineColor = focusColor;
    m_normalLineColor = normalColor;
    setStyleSheet(bottomLineStyleSheet(normalColor));
}

void VYNLogInLineEdit::applyLook(const QString &image, const QString &lineColor)
{
    m_leftIcon->setStyleSheet(leftIconStyleSheet(image, image, image));
    setStyleSheet(bottomLineStyleSheet(lineColor));
    updateTextAlign();
}

void VYNLogInLineEdit::focusInEvent(QFocusEvent *event)
{
    // The base's handler would signal before the look changes.
    QLineEdit::focusInEvent(event);
    applyLook(m_focusImage, m_focusLineColor);
    emit focusInSignal();
}

void VYNLogInLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    applyLook(m_normalImage, m_normalLineColor);
    emit focusOutSignal();
}

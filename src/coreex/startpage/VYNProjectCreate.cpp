#include "VYNProjectCreate.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

VYNProjectCreate::VYNProjectCreate(const QString &iconFile, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    initToolButton(iconFile, text);
}

void VYNProjectCreate::initToolButton(const QString &iconFile, const QString &text)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QToolButton(this);
    layout->addWidget(m_button);
    m_button->setIcon(QIcon(iconFile));
    m_button->setIconSize(QSize(115, 115));
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setText(text);
    m_button->setStyleSheet(QStringLiteral(
        "QToolButton{border:none; background-color: rgb(221,239,249); color:rgb(91,91,91);font-size:14px;"
        "font-family:Arial;padding-top: 12px;border-radius:10px;}QToolButton:hover{background-color: rgb(210,239,255)}"
        "QToolButton:pressed{background-color: rgb(180,227,254)}"));
    m_button->setFixedSize(m_idefbtnWidth, m_idefbtnHeigth);
    setFixedSize(m_idefbtnWidth, m_idefbtnHeigth);
    connect(m_button, &QToolButton::clicked, this, &VYNProjectCreate::clicked);
}

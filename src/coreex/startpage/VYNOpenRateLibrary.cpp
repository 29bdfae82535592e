#include "VYNOpenRateLibrary.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

VYNOpenRateLibrary::VYNOpenRateLibrary(IKVDService *service, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
{
    setWindowFlags(Qt::FramelessWindowHint);
    initFram();
}

void VYNOpenRateLibrary::initFram()
{
    setFixedSize(589, 180);
    m_button = new QToolButton(this);
    m_button->setGeometry(0, 0, m_idefbtnWidth, m_idefbtnHeigth);
    m_button->setIcon(QIcon(QStringLiteral(":/ProjectList/image/ProjectList/rateLibraby.png")));
    m_button->setIconSize(QSize(115, 115));
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setText(QCoreApplication::translate("VYNNewProject", "库管理"));
    m_button->setStyleSheet(QStringLiteral(
        "QToolButton{border:none; background-color: rgb(221,239,249); color:rgb(91,91,91);font-size:14px;"
        "font-family:Arial;padding-top: 12px;border-radius:10px;}QToolButton:hover{background-color: rgb(210,239,255)}"
        "QToolButton:pressed{background-color: rgb(180,227,254)}"));
    connect(m_button, &QToolButton::clicked, this, &VYNOpenRateLibrary::openRateLibrary);
}

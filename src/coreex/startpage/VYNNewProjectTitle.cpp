#include "VYNNewProjectTitle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

VYNNewProjectTitle::VYNNewProjectTitle(QWidget *parent)
    : QWidget(parent)
{
    initFrame();
}

void VYNNewProjectTitle::initFrame()
{
    m_title = new QLabel(QCoreApplication::translate("VYNNewProject", "我的工程"), this);
    m_title->setStyleSheet(QStringLiteral("QLabel{border:none;font-family:\"Arial\";font-size:16px;color:rgb(0, 0, 0);}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    setFixedSize(150, 30);
}

#include "VYNCheckOutPushButton.h"

#include "VYNUIResource.h"

#include <QIcon>

VYNCheckOutPushButton::VYNCheckOutPushButton(QWidget *parent)
    : QPushButton(parent)
{
    qRegisterMetaType<VYNCheckOutPushButton *>("VYNCheckOutPushButton*");
    const QString folder = VYNUIResource::getAppAbsPath() + QStringLiteral("/images/checkOut/");
    m_checkOut = QPixmap(folder + QStringLiteral("checkOut.png"));
    m_checkIn = QPixmap(folder + QStringLiteral("checkIn.png"));
    m_otherCheckOut = QPixmap(folder + QStringLiteral("otherCheckOut.png"));
    setStyleSheet(QStringLiteral("border:0px;"));
    connect(this, SIGNAL(clicked()), this, SLOT(onClicked()));
}

void VYNCheckOutPushButton::setCheckState(VYNCheckOutType state)
{
    switch (state) {
    case ButtonOtherCheckedOut:
        setIcon(QIcon(m_otherCheckOut));
        break;
    case ButtonCheckedOut:
        setIcon(QIcon(m_checkOut));
        break;
    case ButtonCheckedIn:
        setIcon(QIcon(m_checkIn));
        break;
    default:
        setIcon(QIcon(QPixmap()));
        break;
    }
}

void VYNCheckOutPushButton::setId(int id) { m_id = id; }
int VYNCheckOutPushButton::getId() const { return m_id; }

void VYNCheckOutPushButton::onClicked() { emit checkInOutClicked(this); }

#include "VYNNewProjectWidgetEx.h"

#include "VYNCombobox.h"
#include "VYNDateEdit.h"
#include "VYNLineEdit.h"
#include "VYNPushButton.h"
#include "VYNTextEdit.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>

namespace {

// Either tip of the dense layout takes two lines above this length.
void placeTip(QTextEdit *tip)
{
    if (tip->toPlainText().length() > 65)
        tip->setGeometry(148, 0, 330, 40);
    else
        tip->setGeometry(148, 15, 330, 25);
}

} // namespace

VYNNewProjectWidgetEx::VYNNewProjectWidgetEx(QWidget *parent)
    : VYNNewProjectWidget(parent)
{
    // The base constructor built and wired its own layout; hide it and build the dense one.
    setAllBtnVisible();
    intiUI();
    bindSlots();
}

void VYNNewProjectWidgetEx::setBtnVisible(bool visible)
{
    m_okBtn->setVisible(visible);
    m_cancelBtn->setVisible(visible);
}

void VYNNewProjectWidgetEx::intiUI()
{
    m_inCheck = true;
    createWidgets(false);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color:#DBDBDB"));
    rule->setGeometry(48, 15, 430, 1);

    const QList<QLabel *> labels = {m_nameLabel,      m_typeLabel,       m_codeLabel,       m_supervisorLabel,
                                    m_cfaLabel,       m_floorAreaLabel,  m_tenderDateLabel, m_territoryLabel,
                                    m_areaLabel,      m_setPasswordLabel, m_passwordLabel,  m_confirmPasswordLabel};
    const QList<QWidget *> boxes = {m_nameEdit,  m_typeEdit,      m_codeEdit,       m_supervisorEdit,
                                    m_cfaEdit,   m_floorAreaEdit, m_tenderDateEdit, m_territoryBox,
                                    m_areaEdit,  m_passwordEdit,  m_confirmPasswordEdit};
    const int labelY[] = {42, 78, 114, 150, 186, 222, 258, 294, 330, 346, 382, 418};
    const int boxY[] = {42, 78, 114, 150, 186, 222, 258, 294, 330, 346, 382};
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(20, labelY[i], 115, 25);
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i]->setFixedSize(330, 25);
        boxes[i]->move(148, boxY[i]);
    }

    m_settingTip->setGeometry(148, 0, 330, 25);
    m_settingTip->setFixedWidth(330);
    m_passwordTip->setGeometry(148, 418, 330, 25);
    m_passwordTip->setFixedWidth(330);

    m_okBtn->setGeometry(355, 420, 80, 30);
    m_cancelBtn->setGeometry(450, 420, 80, 30);

    watchBoxes();
    m_inCheck = false;
}

void VYNNewProjectWidgetEx::bindSlots()
{
    connect(m_settingTip, &QTextEdit::textChanged, this, &VYNNewProjectWidgetEx::proSetPromoteChanged);
    connect(m_passwordTip, &QTextEdit::textChanged, this, &VYNNewProjectWidgetEx::pswPromoteChanged);
}

void VYNNewProjectWidgetEx::proSetPromoteChanged()
{
    placeTip(m_settingTip);
}

void VYNNewProjectWidgetEx::pswPromoteChanged()
{
    placeTip(m_passwordTip);
}

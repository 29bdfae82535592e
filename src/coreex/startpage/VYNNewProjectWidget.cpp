#include "VYNNewProjectWidget.h"

#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNCollector.h"
#include "VYNCombobox.h"
#include "VYNDateEdit.h"
#include "VYNFont.h"
#include "VYNLineEdit.h"
#include "VYNNewProjectInfo.h"
#include "VYNPushButton.h"
#include "VYNTextEdit.h"
#include "kvdcommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

#include <iterator>

namespace {

const char *const Context = "VYNNewProjectFrame";
const QString Category = QStringLiteral("Create New Project");

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

struct Territory
{
    VYNProductTerritoryType value;
    const char *name;
};

// Thailand comes before the global edition on purpose.
const Territory Territories[] = {
    {pttSG, "新加坡"}, {pttHK, "香港"},       {pttMY, "马来西亚"},       {pttMAC, "澳门"},  {pttGB, "英国"},
    {pttIN, "印度"},   {pttID, "印度尼西亚"}, {pttTLD, "Thailand"}, {pttGL, "全球版"},
};

const char *const EmptyName = "工程名称不能为空。";
const char *const TooLong = "输入内容的长度不能超过255个字符。";
const char *const SpecialChars = "不能包含以下特殊字符：\\ / : * ? \" < > | 换行符 制表符";
const char *const NameExists = "该工程名称已经存在。";
const char *const BadNumber = "数值无效，请输入大于0的数字。";
const char *const PasswordsDiffer = "两次输入的密码不一致，请重新输入。";

void sendEvent(const QString &action)
{
    VYNCollector::getInstance()->sendEvent(Category, action, QString(), -1);
}

bool isEnter(int key)
{
    return key == Qt::Key_Enter || key == Qt::Key_Return;
}

bool hasSpecialChar(const QString &name)
{
    static const QString chars = QStringLiteral("\\/:*?<>|\"\n\r\t") + QChar(0xFF1A) + QChar(0xFF1F);
    for (const QChar c : name) {
        if (chars.contains(c))
            return true;
    }
    return false;
}

QLabel *makeLabel(QWidget *parent, const QString &caption, bool left)
{
    auto *label = new QLabel(parent);
    label->setText(caption);
    label->setFont(VYNFont::defaultFont());
    label->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return label;
}

VYNLineEdit *makeLineEdit(QWidget *parent)
{
    auto *edit = new VYNLineEdit(parent);
    edit->setFont(VYNFont::defaultFont());
    return edit;
}

QTextEdit *makeTip(QWidget *parent)
{
    auto *tip = new QTextEdit(parent);
    tip->setObjectName(QStringLiteral("promote"));
    tip->setEnabled(false);
    tip->hide();
    return tip;
}

} // namespace

VYNNewProjectWidget::VYNNewProjectWidget(QWidget *parent)
    : QDialog(parent)
    , m_info(new VYNNewProjectInfo(false))
{
    init();
}

VYNNewProjectWidget::~VYNNewProjectWidget()
{
    delete m_info;
}

void VYNNewProjectWidget::init()
{
    intiUI();
    bindSlots();
}

VYNNewProjectInfo *VYNNewProjectWidget::newProjectInfo() const
{
    return m_info;
}

bool VYNNewProjectWidget::canConfirm() const
{
    return !m_nameEdit->toPlainText().trimmed().isEmpty() && m_passwordEdit->text() == m_confirmPasswordEdit->text()
        && m_settingTip->isHidden() && m_passwordTip->isHidden();
}

QString VYNNewProjectWidget::getDefaultProjectName() const
{
    VYNCWProjectList *list = VYNCollaborator::getInstance()->projectListManager();
    return list ? list->genProjectName() : QString();
}

QStringList VYNNewProjectWidget::getProductTerritoryNames()
{
    QStringList names;
    m_defaultTerritoryIndex = 0;
    for (const Territory &territory : Territories) {
        if (territory.value == pttMY)
            m_defaultTerritoryIndex = names.size();
        names << text(territory.name);
    }
    return names;
}

void VYNNewProjectWidget::setAllBtnVisible()
{
    const QList<QWidget *> widgets = {
        m_okBtn,          m_cancelBtn,       m_titleLabel,    m_nameLabel,           m_typeLabel,
        m_codeLabel,      m_supervisorLabel, m_cfaLabel,      m_floorAreaLabel,      m_tenderDateLabel,
        m_territoryLabel, m_areaLabel,       m_setPasswordLabel, m_passwordLabel,    m_confirmPasswordLabel,
        m_noteLabel,      m_nameEdit,        m_typeEdit,      m_codeEdit,            m_supervisorEdit,
        m_cfaEdit,        m_floorAreaEdit,   m_tenderDateEdit, m_territoryBox,       m_areaEdit,
        m_passwordEdit,   m_confirmPasswordEdit};
    for (QWidget *widget : widgets) {
        if (widget)
            widget->hide();
    }
}

void VYNNewProjectWidget::createWidgets(bool withTitleAndNote)
{
    VYNFont headingFont = VYNFont::defaultFont();
    headingFont.setPixelSize(14);
    const QString star = QStringLiteral("<font color=red>*</font>");

    if (withTitleAndNote) {
        m_titleLabel = makeLabel(this, text("工程信息"), true);
        m_titleLabel->setFont(headingFont);
    }
    m_nameLabel = makeLabel(this, text("工程名称") + star, false);
    m_typeLabel = makeLabel(this, text("工程类型"), false);
    m_codeLabel = makeLabel(this, text("工程代号"), false);
    m_supervisorLabel = makeLabel(this, text("工程负责人"), false);
    m_cfaLabel = makeLabel(this, text("建造面积(m2)"), false);
    m_floorAreaLabel = makeLabel(this, text("净建筑面积(m2)"), false);
    m_tenderDateLabel = makeLabel(this, text("投标日期"), false);
    m_territoryLabel = makeLabel(this, text("适用于") + star, false);
    m_areaLabel = makeLabel(this, text("工程所在地"), false);
    m_setPasswordLabel = makeLabel(this, text("设置密码"), true);
    m_setPasswordLabel->setFont(headingFont);
    m_passwordLabel = makeLabel(this, text("新密码"), false);
    m_confirmPasswordLabel = makeLabel(this, text("确认密码"), false);
    if (withTitleAndNote)
        m_noteLabel = makeLabel(this, text("说明：") + QStringLiteral("<font color=red> * </font>") + text("项为必须输入项。"),
                                true);

    m_nameEdit = new VYNTextEdit(this);
    m_nameEdit->setFont(VYNFont::defaultFont());
    m_nameEdit->setPlainText(getDefaultProjectName());
    m_typeEdit = makeLineEdit(this);
    m_codeEdit = makeLineEdit(this);
    m_supervisorEdit = makeLineEdit(this);
    m_cfaEdit = makeLineEdit(this);
    m_floorAreaEdit = makeLineEdit(this);
    m_floorAreaEdit->setAcceptDrops(false);
    m_tenderDateEdit = new VYNDateEdit(this);
    m_tenderDateEdit->setFont(VYNFont::defaultFont());
    m_tenderDateEdit->setDate(QDate::currentDate());
    m_tenderDateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_tenderDateEdit->setCalendarPopup(true);
    m_tenderDateEdit->setAcceptDrops(false);
    m_territoryBox = new VYNCombobox(this);
    m_territoryBox->addItems(getProductTerritoryNames());
    m_territoryBox->setCurrentIndex(qMin(m_defaultTerritoryIndex, m_territoryBox->count() - 1));
    m_territoryBox->setAcceptDrops(false);
    m_areaEdit = makeLineEdit(this);
    m_passwordEdit = makeLineEdit(this);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_confirmPasswordEdit = makeLineEdit(this);
    m_confirmPasswordEdit->setEchoMode(QLineEdit::Password);
    m_confirmPasswordEdit->setAcceptDrops(false);

    // Nothing in the form shows the password rows; a host may.
    for (QWidget *widget : {static_cast<QWidget *>(m_setPasswordLabel), static_cast<QWidget *>(m_passwordLabel),
                            static_cast<QWidget *>(m_confirmPasswordLabel), static_cast<QWidget *>(m_passwordEdit),
                            static_cast<QWidget *>(m_confirmPasswordEdit)}) {
        widget->setEnabled(false);
        widget->hide();
    }

    m_settingTip = makeTip(this);
    m_passwordTip = makeTip(this);

    m_okBtn = new VYNPushButton(this, VYNPushButton::DefaultButton);
    m_okBtn->setText(text("确定"));
    m_cancelBtn = new VYNPushButton(this, VYNPushButton::NormalButton);
    m_cancelBtn->setText(text("取消"));
    for (VYNPushButton *button : {m_okBtn, m_cancelBtn}) {
        button->setFont(VYNFont::defaultFont());
        button->setDefault(false);
        button->setAutoDefault(false);
    }
}

void VYNNewProjectWidget::watchBoxes()
{
    for (QObject *box : {static_cast<QObject *>(m_nameEdit), static_cast<QObject *>(m_typeEdit),
                         static_cast<QObject *>(m_codeEdit), static_cast<QObject *>(m_supervisorEdit),
                         static_cast<QObject *>(m_cfaEdit), static_cast<QObject *>(m_floorAreaEdit),
                         static_cast<QObject *>(m_tenderDateEdit), static_cast<QObject *>(m_territoryBox),
                         static_cast<QObject *>(m_areaEdit), static_cast<QObject *>(m_passwordEdit),
                         static_cast<QObject *>(m_confirmPasswordEdit), static_cast<QObject *>(m_okBtn),
                         static_cast<QObject *>(m_cancelBtn)})
        box->installEventFilter(this);
}

void VYNNewProjectWidget::intiUI()
{
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(560, 463);
    setWindowFlags(Qt::FramelessWindowHint);

    createWidgets(true);
    const QList<QLabel *> rows = {m_nameLabel,      m_typeLabel,       m_codeLabel,      m_supervisorLabel,
                                  m_cfaLabel,       m_floorAreaLabel,  m_tenderDateLabel, m_territoryLabel,
                                  m_areaLabel,      m_setPasswordLabel, m_passwordLabel};
    const int rowY[] = {52, 88, 124, 160, 198, 234, 270, 306, 342, 358, 394};
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setGeometry(20, rowY[i], 167, 26);
    m_titleLabel->setGeometry(20, 15, 167, 26);
    m_confirmPasswordLabel->setGeometry(20, 420, 167, 26);
    m_noteLabel->setGeometry(20, 420, 279, 26);

    const QList<QWidget *> boxes = {m_nameEdit,     m_typeEdit,       m_codeEdit,      m_supervisorEdit,
                                    m_cfaEdit,      m_floorAreaEdit,  m_tenderDateEdit, m_territoryBox,
                                    m_areaEdit};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setGeometry(198, rowY[i], 279, 26);
    m_passwordEdit->setGeometry(198, 394, 279, 26);
    m_confirmPasswordEdit->setGeometry(198, 416, 279, 26);

    m_settingTip->setGeometry(198, 0, 279, 42);
    m_settingTip->setAlignment(Qt::AlignVCenter);
    m_settingTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_passwordTip->setGeometry(198, 442, 279, 42);

    m_okBtn->setGeometry(355, 420, 80, 30);
    m_cancelBtn->setGeometry(450, 420, 80, 30);

    watchBoxes();
    m_inCheck = false;
}

void VYNNewProjectWidget::bindSlots()
{
    connect(m_okBtn, &VYNPushButton::clicked, this, &VYNNewProjectWidget::onOk);
    connect(m_cancelBtn, &VYNPushButton::clicked, this, &VYNNewProjectWidget::onCancel);
    connect(m_settingTip, &QTextEdit::textChanged, this, &VYNNewProjectWidget::proSetPromoteChanged);
    connect(m_passwordTip, &QTextEdit::textChanged, this, &VYNNewProjectWidget::pswPromoteChanged);
}

void VYNNewProjectWidget::showProjectSettingTip(const QString &message)
{
    m_settingTip->clear();
    m_settingTip->setText(message);
    m_settingTip->show();
}

void VYNNewProjectWidget::hideProjectSettingTip()
{
    m_settingTip->clear();
    m_settingTip->setText(QString());
    m_settingTip->hide();
}

void VYNNewProjectWidget::showPasswordTip(const QString &message)
{
    m_passwordTip->clear();
    m_passwordTip->setText(message);
    m_passwordTip->show();
}

void VYNNewProjectWidget::hidePasswordTip()
{
    m_passwordTip->clear();
    m_passwordTip->setText(QString());
    m_passwordTip->hide();
}

bool VYNNewProjectWidget::checkDigit(const QString &value) const
{
    return value.isEmpty() || (isNumeric(value) && value.toDouble() > 0);
}

void VYNNewProjectWidget::proSetPromoteChanged()
{
    if (m_settingTip->toPlainText().length() > 50)
        m_settingTip->setGeometry(198, 0, 279, 42);
    else
        m_settingTip->setGeometry(198, 15, 279, 28);
}

void VYNNewProjectWidget::pswPromoteChanged()
{
    if (m_passwordTip->toPlainText().length() > 50)
        m_passwordTip->setGeometry(198, 430, 279, 42);
    else
        m_passwordTip->setGeometry(198, 430, 279, 28);
}

bool VYNNewProjectWidget::refuse(QWidget *box, const QString &message)
{
    m_inCheck = true;
    showProjectSettingTip(message);
    box->setFocus();
    if (auto *textEdit = qobject_cast<QTextEdit *>(box))
        textEdit->selectAll();
    else if (auto *lineEdit = qobject_cast<QLineEdit *>(box))
        lineEdit->selectAll();
    m_inCheck = false;
    return true;
}

bool VYNNewProjectWidget::checkFocusOut(QObject *watched)
{
    if (watched == m_nameEdit) {
        const QString name = m_nameEdit->toPlainText();
        const char *problem = nullptr;
        VYNCWProjectList *list = nullptr;
        if (name.trimmed().isEmpty())
            problem = EmptyName;
        else if (name.length() > 255)
            problem = TooLong;
        else if (hasSpecialChar(name))
            problem = SpecialChars;
        else if ((list = VYNCollaborator::getInstance()->projectListManager()) && list->existsProject(name))
            problem = NameExists;
        const bool okPressed = m_okBtn->hasFocus();
        if (problem) {
            if (okPressed)
                m_okBtn->clearFocus();
            return refuse(m_nameEdit, text(problem));
        }
        hideProjectSettingTip();
        if (!okPressed)
            sendEvent(QStringLiteral("Edit Project Name"));
        return false;
    }

    const struct
    {
        VYNLineEdit *box;
        const char *action;
    } textBoxes[] = {{m_typeEdit, "Input Project Type"},
                     {m_codeEdit, "Edit Project Code"},
                     {m_supervisorEdit, "Edit Project Supervisor"},
                     {m_areaEdit, "Edit Project Area"}};
    for (const auto &entry : textBoxes) {
        if (watched != entry.box)
            continue;
        if (entry.box->text().length() > 255)
            return refuse(entry.box, text(TooLong));
        hideProjectSettingTip();
        entry.box->setCursorPosition(0);
        sendEvent(QString::fromLatin1(entry.action));
        return false;
    }

    const struct
    {
        VYNLineEdit *box;
        const char *action;
    } areaBoxes[] = {{m_cfaEdit, "Edit Project CFA"}, {m_floorAreaEdit, "Edit Project GFA"}};
    for (const auto &entry : areaBoxes) {
        if (watched != entry.box)
            continue;
        if (!checkDigit(entry.box->text()))
            return refuse(entry.box, text(BadNumber));
        hideProjectSettingTip();
        if (!entry.box->text().isEmpty())
            sendEvent(QString::fromLatin1(entry.action));
        entry.box->setCursorPosition(0);
        return false;
    }

    if (watched == m_confirmPasswordEdit) {
        if (m_confirmPasswordEdit->text() != m_passwordEdit->text())
            showPasswordTip(text(PasswordsDiffer));
        else
            hidePasswordTip();
    }
    return false;
}

bool VYNNewProjectWidget::handleEnter(QObject *watched, QKeyEvent *event)
{
    if (watched == m_nameEdit && event->modifiers() == Qt::AltModifier) {
        event->setModifiers(Qt::NoModifier);
        return false;
    }
    if (watched == m_okBtn || watched == m_cancelBtn) {
        emit static_cast<VYNPushButton *>(watched)->clicked(false);
        return true;
    }

    const struct
    {
        QWidget *box;
        QWidget *next;
    } moves[] = {{m_nameEdit, m_typeEdit},
                 {m_typeEdit, m_codeEdit},
                 {m_codeEdit, m_supervisorEdit},
                 {m_supervisorEdit, m_cfaEdit},
                 {m_cfaEdit, m_floorAreaEdit},
                 {m_floorAreaEdit, m_tenderDateEdit},
                 {m_tenderDateEdit, m_territoryBox},
                 {m_territoryBox, m_areaEdit},
                 {m_areaEdit, m_okBtn},
                 {m_passwordEdit, m_confirmPasswordEdit}};
    for (const auto &move : moves) {
        if (watched != move.box)
            continue;
        if (watched == m_nameEdit)
            m_typeEdit->setCursorPosition(0);
        else if (auto *lineEdit = qobject_cast<VYNLineEdit *>(move.box); lineEdit && move.box != m_passwordEdit)
            lineEdit->setCursorPosition(0);
        focusNextChild();
        move.next->setFocus();
        if (watched == m_areaEdit)
            emit confirmWidget();
        return true;
    }
    return false;
}

bool VYNNewProjectWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QList<QObject *> watchedBoxes = {m_nameEdit,     m_typeEdit,      m_codeEdit,       m_supervisorEdit,
                                           m_cfaEdit,      m_floorAreaEdit, m_tenderDateEdit, m_territoryBox,
                                           m_areaEdit,     m_passwordEdit,  m_confirmPasswordEdit, m_okBtn,
                                           m_cancelBtn};
    if (!watchedBoxes.contains(watched))
        return QObject::eventFilter(watched, event);
    if (m_inCheck)
        return false;
    if (event->type() == QEvent::FocusOut)
        return checkFocusOut(watched);
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (isEnter(keyEvent->key()))
            return handleEnter(watched, keyEvent);
    }
    return false;
}

void VYNNewProjectWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit closeWidget();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VYNNewProjectWidget::onOk()
{
    const QString name = m_nameEdit->toPlainText().trimmed();
    if (name.isEmpty()) {
        showProjectSettingTip(text(EmptyName));
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    if (m_passwordEdit->text() != m_confirmPasswordEdit->text()) {
        showPasswordTip(text(PasswordsDiffer));
        m_confirmPasswordEdit->setFocus();
        return;
    }
    if (!m_settingTip->isHidden() || !m_passwordTip->isHidden())
        return;
    if (!m_info)
        m_info = new VYNNewProjectInfo(false);

    m_info->setProName(name);
    m_info->setProType(m_typeEdit->text());
    m_info->setProCode(m_codeEdit->text());
    m_info->setProSupervisor(m_supervisorEdit->text());
    m_info->setProjectArea(m_areaEdit->text());
    m_info->setProFloorArea(m_floorAreaEdit->text().toDouble());
    m_info->setProCFA(m_cfaEdit->text().toDouble());
    const QDateTime tenderDate = m_tenderDateEdit->dateTime();
    const QDateTime now = QDateTime::currentDateTime();
    m_info->setProTenderDate(tenderDate);
    m_info->setProReceiveDate(tenderDate < now ? tenderDate : now);
    m_info->setProPassword(m_confirmPasswordEdit->text());
    auto territory = static_cast<VYNProductTerritoryType>(-1);
    for (const Territory &entry : Territories) {
        if (text(entry.name) == m_territoryBox->currentText()) {
            territory = entry.value;
            break;
        }
    }
    m_info->setProductTerritoryType(territory);
    accept();
}

void VYNNewProjectWidget::onCancel()
{
    reject();
}

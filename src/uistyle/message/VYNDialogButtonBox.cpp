#include "VYNDialogButtonBox.h"

#include "VYNPushButton.h"

#include <QCoreApplication>

namespace {

struct StandardButtonInfo {
    int value;
    const char *text;
    QDialogButtonBox::ButtonRole role;
};

// One entry per bit, in ascending order.
const StandardButtonInfo ButtonTable[] = {
    {0x1, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "重新登录"), QDialogButtonBox::AcceptRole},
    {0x2, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "覆盖"), QDialogButtonBox::AcceptRole},
    {0x4, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "追加"), QDialogButtonBox::AcceptRole},
    {0x8, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "引用"), QDialogButtonBox::YesRole},
    {0x10, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "重命名"), QDialogButtonBox::YesRole},
    {0x20, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "新增"), QDialogButtonBox::YesRole},
    {0x40, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "匹配"), QDialogButtonBox::AcceptRole},
    {0x80, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "确定"), QDialogButtonBox::AcceptRole},
    {0x100, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "保存"), QDialogButtonBox::AcceptRole},
    {0x200, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "保存全部"), QDialogButtonBox::AcceptRole},
    {0x400, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "打开"), QDialogButtonBox::AcceptRole},
    {0x800, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "是"), QDialogButtonBox::YesRole},
    {0x1000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "全部是"), QDialogButtonBox::YesRole},
    {0x2000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "否"), QDialogButtonBox::NoRole},
    {0x4000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "全部否"), QDialogButtonBox::NoRole},
    {0x8000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "放弃"), QDialogButtonBox::RejectRole},
    {0x10000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "重试"), QDialogButtonBox::AcceptRole},
    {0x20000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "忽略"), QDialogButtonBox::AcceptRole},
    {0x40000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "关闭"), QDialogButtonBox::RejectRole},
    {0x80000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "取消"), QDialogButtonBox::RejectRole},
    {0x100000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "不保存"), QDialogButtonBox::DestructiveRole},
    {0x200000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "帮助"), QDialogButtonBox::HelpRole},
    {0x400000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "应用"), QDialogButtonBox::ApplyRole},
    {0x800000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "重置"), QDialogButtonBox::ResetRole},
    {0x1000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "继续"), QDialogButtonBox::YesRole},
    {0x2000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "恢复默认"), QDialogButtonBox::ResetRole},
    {0x4000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "全部删除"), QDialogButtonBox::YesRole},
    {0x8000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "移除"), QDialogButtonBox::YesRole},
    {0x10000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "检查清单"), QDialogButtonBox::AcceptRole},
    {0x20000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "Continue"), QDialogButtonBox::AcceptRole},
    {0x40000000, QT_TRANSLATE_NOOP("VYNDialogButtonBox", "Store"), QDialogButtonBox::RejectRole},
};

const StandardButtonInfo *findInfo(int which)
{
    for (const StandardButtonInfo &info : ButtonTable) {
        if (info.value == which)
            return &info;
    }
    return nullptr;
}

} // namespace

VYNDialogButtonBox::VYNDialogButtonBox(QWidget *parent)
    : QDialogButtonBox(parent)
{
}

VYNDialogButtonBox::~VYNDialogButtonBox() = default;

void VYNDialogButtonBox::setStandardButtons(int buttons)
{
    m_buttonMap.clear();
    for (const StandardButtonInfo &info : ButtonTable) {
        if (!(buttons & info.value))
            continue;
        auto *pushButton = new VYNPushButton(nullptr, VYNPushButton::NormalButton);
        pushButton->setText(standardButtonText(info.value));
        m_buttonMap.insert(pushButton, info.value);
        addButton(pushButton, info.role);
    }
}

int VYNDialogButtonBox::standardButton(QAbstractButton *button) const
{
    return m_buttonMap.value(button, 0);
}

VYNPushButton *VYNDialogButtonBox::button(int which) const
{
    if (which == 0)
        return nullptr;
    for (auto it = m_buttonMap.cbegin(); it != m_buttonMap.cend(); ++it) {
        if (it.value() == which)
            return static_cast<VYNPushButton *>(it.key());
    }
    return nullptr;
}

int VYNDialogButtonBox::buttonRole(int which)
{
    const StandardButtonInfo *info = findInfo(which);
    return info ? int(info->role) : int(QDialogButtonBox::InvalidRole);
}

QString VYNDialogButtonBox::standardButtonText(int which) const
{
    const StandardButtonInfo *info = findInfo(which);
    return info ? QCoreApplication::translate("VYNDialogButtonBox", info->text) : QString();
}

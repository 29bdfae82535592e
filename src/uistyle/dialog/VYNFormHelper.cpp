#include "VYNFormHelper.h"

#include "VYNDialogUIBase.h"
#include "VYNTitleBarBase.h"

VYNFormHelper::VYNFormHelper(QWidget *parent)
    : QWidget(nullptr, Qt::WindowFlags())
    , m_pParent(parent)
{
    if (m_pParent)
        m_pParent->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

VYNFormHelper::~VYNFormHelper() = default;

void VYNFormHelper::setTitleWidgetPtr(VYNTitleBarBase *titleBar)
{
    m_pTitleBar = titleBar;
}

void VYNFormHelper::setTitleIco(const QString &path)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitleIco(path);
}

void VYNFormHelper::setTitleIcoVisible(bool visible)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitleIcoVisible(visible);
}

void VYNFormHelper::setTitle(const QString &title)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitle(title);
}

void VYNFormHelper::setTitleFont(QFont font)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitleFont(font);
}

void VYNFormHelper::setTitlePosition(int x, int y)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitlePosition(x, y);
}

void VYNFormHelper::setTitleBackground(const QString &background)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitleBackground(background);
}

void VYNFormHelper::setTopTitleVisible(bool visible)
{
    if (m_pTitleBar)
        m_pTitleBar->setTopTitleVisible(visible);
}

void VYNFormHelper::setTitleHeight(int height)
{
    if (m_pTitleBar)
        m_pTitleBar->setTitleHeight(height);
}

void VYNFormHelper::setMinimumVisible(bool visible)
{
    if (m_pTitleBar)
        m_pTitleBar->setMinimumVisible(visible);
}

void VYNFormHelper::setMaximumVisible(bool visible)
{
    if (m_pTitleBar)
        m_pTitleBar->setMaximumVisible(visible);
}

void VYNFormHelper::setCloseVisible(bool visible)
{
    if (m_pTitleBar)
        m_pTitleBar->setCloseVisible(visible);
}

void VYNFormHelper::setMinimumEnable(bool enable)
{
    if (m_pTitleBar)
        m_pTitleBar->setMinimumEnable(enable);
}

void VYNFormHelper::setMaximumEnable(bool enable)
{
    if (m_pTitleBar)
        m_pTitleBar->setMaximumEnable(enable);
}

void VYNFormHelper::setCloseEnable(bool enable)
{
    if (m_pTitleBar)
        m_pTitleBar->setCloseEnable(enable);
}

void VYNFormHelper::setBigTitle(bool big)
{
    QFont font;
    if (big) {
        font.setPixelSize(20);
        font.setWeight(QFont::Normal);
        setTitleFont(font);
        setTitlePosition(15, 12);
    } else {
        font.setPixelSize(12);
        setTitleFont(font);
        setTitlePosition(14, 12);
    }
}

void VYNFormHelper::setResize(bool resize)
{
    if (!m_pTitleBar || !m_pParent)
        return;
    setMaximumVisible(resize);
    m_pTitleBar->setResize(resize);
    if (auto *dialog = qobject_cast<VYNDialogUIBase *>(m_pParent))
        dialog->setResize(resize);
}

void VYNFormHelper::setHorizontalLineVisible(bool visible)
{
    if (auto *dialog = qobject_cast<VYNDialogUIBase *>(m_pParent))
        dialog->setHorizontalLineVisible(visible);
}

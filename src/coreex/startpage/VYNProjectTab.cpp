#include "VYNProjectTab.h"

#include "VYNNewProjectTitle.h"
#include "VYNProjListButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>

namespace {
const int tabSpacing = 32;
}

VYNProjectTab::VYNProjectTab(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    m_layout = new QHBoxLayout;
    m_layout->setSpacing(tabSpacing);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void VYNProjectTab::addTab(const QString &name, VYNCWProjectList::TProjectsType type, bool checked)
{
    auto *tab = new VYNProjListButton(name, type, this);
    tab->installEventFilter(this);
    tab->setChecked(checked);
    m_tabs.append(tab);
    m_layout->addWidget(tab);
    m_layout->setContentsMargins(0, 8, 0, 0);
    setLayout(m_layout);
}

void VYNProjectTab::addTitle()
{
    m_title = new VYNNewProjectTitle(this);
    if (QLayout *layout = m_title->layout())
        layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_title);
    // Owned by the bar also when no tab is ever added.
    setLayout(m_layout);
}

int VYNProjectTab::getRealWidth()
{
    if (m_title)
        return m_title->width();
    int width = 0;
    for (VYNProjListButton *tab : m_tabs)
        width += tab->textWidth();
    if (m_tabs.size() > 1)
        width += tabSpacing * (m_tabs.size() - 1);
    return width;
}

bool VYNProjectTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *tab = qobject_cast<VYNProjListButton *>(watched);
        // Also on the tab already chosen, so the host can refresh its list.
        if (tab && m_tabs.contains(tab)) {
            tab->setChecked(true);
            onTabButtonStateChanged(false, tab->projectType());
            emit changeProjetctType(tab->projectType());
        }
    }
    return QObject::eventFilter(watched, event);
}

void VYNProjectTab::onTabButtonReleased(int nType)
{
    emit changeProjetctType(static_cast<VYNCWProjectList::TProjectsType>(nType));
}

void VYNProjectTab::onTabButtonStateChanged(bool isChecked, VYNCWProjectList::TProjectsType eType)
{
    for (VYNProjListButton *tab : m_tabs) {
        if (tab->projectType() != eType)
            tab->setChecked(isChecked);
    }
}

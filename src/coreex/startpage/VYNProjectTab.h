#pragma once

#include "VYNCWProjectList.h"
#include "vyncoreex_global.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class VYNNewProjectTitle;
class VYNProjListButton;

// Switches the project list between list kinds, or shows the title instead.
class VYNCOREEX_EXPORT VYNProjectTab : public QWidget
{
    Q_OBJECT

public:
    explicit VYNProjectTab(QWidget *parent = nullptr);

    void addTab(const QString &name, VYNCWProjectList::TProjectsType type, bool checked);
    void addTitle();
    int getRealWidth();
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void changeProjetctType(VYNCWProjectList::TProjectsType type);

public slots:
    void onTabButtonReleased(int nType);
    void onTabButtonStateChanged(bool isChecked, VYNCWProjectList::TProjectsType eType);

private:
    QList<VYNProjListButton *> m_tabs;
    VYNNewProjectTitle *m_title = nullptr;
    QHBoxLayout *m_layout = nullptr;
};

#pragma once

#include "VYNCWProjectList.h"
#include "vyncoreex_global.h"

#include <QWidget>

class IKVDService;
class QToolButton;

// The large new-project button and the roads that create a project or a rate library.
class VYNCOREEX_EXPORT VYNNewProjectCreate : public QWidget
{
    Q_OBJECT

public:
    static const int m_idefbtnWidth = 280;
    static const int m_idefbtnHeigth = 180;
    static const int m_idefTop = 20;
    static const int m_idefSpace = 20;
    static const int m_idefRight = 105;

    explicit VYNNewProjectCreate(IKVDService *service, QWidget *parent = nullptr);

    void initFram();
    void setService(IKVDService *service);

signals:
    void DoNewLibrary();
    void projectOpen(const QString &name, const QString &guid);

public slots:
    void onClickedProject();
    void onClickedLibrary();
    void onChangedProjectType(VYNCWProjectList::TProjectsType type);

private:
    void setButtonColor(QToolButton *button, const QString &color);
    void warnOnFailure(int code);

    QToolButton *m_button = nullptr;
    VYNCWProjectList::TProjectsType m_listType = VYNCWProjectList::ptProject;
    IKVDService *m_service = nullptr;
};

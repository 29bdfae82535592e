#pragma once

#include "VYNProjectListFrameBase.h"

// A compact read-only picker of the projects of one list kind, embedded by dialogs.
class VYNCOREEX_EXPORT VYNProjListSimpleFrame : public VYNProjectListFrameBase
{
    Q_OBJECT

public:
    VYNProjListSimpleFrame(IVYNProject *project, QWidget *parent, Qt::WindowFlags flags,
                           VYNCWProjectList::TProjectsType kind);
    ~VYNProjListSimpleFrame() override;

    void initializeFrame(const VYNCWProjectList::TProjectsType &kind) override;
    void initializeConnections() override;

    // Always true; empty texts when nothing is chosen.
    bool getSelProject(QString &projectName, QString &projectGuid);

signals:
    void doubleClick(QString projectName, QString projectGUID);
    void selectedValid(bool valid);

public slots:
    void onDoubleClick(const QModelIndex &index);
    void onClickedIndex(const QModelIndex &index);
    void onAfterProjectRemove(const QString &strGuid);
    void onCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    void setTableViewProp();
};

#pragma once

#include "VYNCWProjectList.h"
#include "vyncoreex_global.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

class IVYNProject;
class VYNProjListTableView;
class VYNProjectListModelBase;
class VYNXMLIOGridStyleDelegate;

// What every project list frame shares; the frames own what the pointers point to.
class VYNCOREEX_EXPORT VYNProjectListFrameBase : public QWidget
{
    Q_OBJECT

public:
    VYNProjectListFrameBase(IVYNProject *project, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    virtual void initializeFrame(const VYNCWProjectList::TProjectsType &kind) = 0;
    virtual void initializeConnections() = 0;

signals:
    void colFilterStatusChanged(int column, bool filtered);

protected:
    VYNProjListTableView *m_tableView = nullptr;
    VYNProjectListModelBase *m_model = nullptr;
    VYNXMLIOGridStyleDelegate *m_gridStyleDelegate = nullptr;
    IVYNProject *m_project = nullptr;
    QString m_selectedGuid = QStringLiteral("");
    QModelIndex m_hoverIndex;
    QString m_removingGuid;
};

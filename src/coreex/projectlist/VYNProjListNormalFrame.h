#pragma once

#include "VYNProjectInfo.h"
#include "VYNProjectListFrameBase.h"

#include <QList>
#include <QMap>
#include <QStringList>

class QAction;
class QStandardItemModel;
class VYNProgressDialog;
class VYNProjectItemInfo;

// The grouped project list of the start page for one list kind, with user-chosen
// columns kept in a per-user grid style file and per-column value filters.
class VYNCOREEX_EXPORT VYNProjListNormalFrame : public VYNProjectListFrameBase
{
    Q_OBJECT

public:
    VYNProjListNormalFrame(IVYNProject *project, QWidget *parent, Qt::WindowFlags flags,
                           VYNCWProjectList::TProjectsType kind);
    ~VYNProjListNormalFrame() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void showProjectList(bool show);
    void showSettingColumn(bool show);
    void showColumn(int column, bool show);
    bool canDrawDefaultPage();
    QString converIfEmpty(const QString &text);

    void getItemName(QStringList &names, QStandardItemModel *model);
    void updateFilter(const QString &colName, QStandardItemModel *model, bool bIsSearchModel);
    int getLogicIndexByColname(const QString &colName);
    void doFilterCal(QList<VYNProjectItemInfo *> &items, const QString &exceptColName);
    void getColFilterCondition(QStringList &values, const QString &colName);
    void parseProjListInfo(QStringList &values, const QString &colName, const QList<VYNProjectItemInfo *> &items);
    QMap<QString, QStringList> getColFilterMap();
    bool getFilterStatus();
    bool isFilterMapEmpty();

    bool isHoverState(const QModelIndex &index);

signals:
    void projectOpen(QString name, QString identifier);
    void proRename(const VYNProjectInfo &projectInfo);
    void updateWindowTitle();
    void rowsCountChanged();
    void showProjectInfo();
    void clickProjetctSignal(bool exportEnable);

public slots:
    void onShowPopupWidget(int logicIndex, QPoint headerPoint);
    void horHeaderContextMenu(const QPoint &pos);
    void tableViewContextMenu(const QPoint &pos);
    void onRowCountChanged(const QModelIndex &parent, int first, int last);
    void onSortByColumn(const QString &columnName, Qt::SortOrder order);
    void onSectionResized(int logicalIndex, int oldSize, int size);
    void onEnterIndex(const QModelIndex &index);
    void onClearHover();
    void onClickedIndex(const QModelIndex &index);
    void onOpenProject(const QModelIndex &index);
    void onProDel();
    void PermSetting();
    void onNewVersion();
    void onUnDoPublish();
    void onProRename();
    void onLeaveTableView();
    void onLeaving(const QModelIndex &oldIndex, const QModelIndex &newIndex);
    void onEnterTableView();
    void onNewConstructionProject();
    void onAfterProjectRemove(const QString &guid);
    void onAfterProjListUpdate(const QString &guid);
    void onRemoveProject(const QString &guid);
    void onRemoveProjectPerm(const QString &guid);
    void onResetFinish();
    void onHideColumn(bool checked);

protected:
    void initializeFrame(const VYNCWProjectList::TProjectsType &kind) override;
    void initializeConnections() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QString getGridViewStyle();
    QAction *createAction(const QString &colName, bool checked, int column, QWidget *parent);
    void resizeProjectNameColumn();
    void saveGridStyle(bool disconnect);
    void setTableViewProp();
    void syncSortOrder();
    bool isLibraryProject();
    QString projectType2String(VYNCWProjectList::TProjectsType type);
    QString translateStr(const QString &text);
    QString getIdOrGuidByItem(VYNProjectItemInfo *item);

private:
    VYNProjectItemInfo *m_newGroupItem = nullptr;
    QString m_hoverId;
    VYNProgressDialog *m_progressDialog = nullptr;
    bool m_filterStatus = false;
    QMap<QString, QStringList> m_colFilterMap;
    QStringList m_filterOrder;
};

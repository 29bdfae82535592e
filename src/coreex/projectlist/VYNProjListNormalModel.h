#pragma once

#include "VYNProjectListModelBase.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>

class VYNProjectGroupInfo;
class VYNProjListModelNormalData;

// The model of the grouped project list: group rows, separator rows and project
// rows with their addenda and contract projects folded into row chains.
class VYNCOREEX_EXPORT VYNProjListNormalModel : public VYNProjectListModelBase
{
    Q_OBJECT

public:
    using ColumnFilters = QMap<QString, QStringList>;

    VYNProjListNormalModel(QObject *parent, VYNCWProjectList::TProjectsType projectsType);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    VYNProjectInfo *projectByGuid(const QString &guid) const override;
    VYNProjectInfo *projectAt(int row) const override;
    void reloadProjects(int sortKey, int sortOrder) override;

    VYNProjectItemInfo *itemAt(const QModelIndex &index) const;
    QModelIndex indexOfItem(VYNProjectItemInfo *item) const;
    VYNProjectGroupInfo *groupAt(const QModelIndex &index) const;
    QList<int> groupRows(const QModelIndex &index) const;
    QList<int> relatedRowChainRows(VYNProjectItemInfo *item) const;
    QList<VYNProjectItemInfo *> rowChain(VYNProjectItemInfo *item) const;
    QList<int> hiddenRows() const;
    void setHiddenRows(const QList<int> &rows);
    bool isFolded(VYNProjectItemInfo *item) const;
    void setFolded(VYNProjectItemInfo *item, bool folded);
    bool existsGroupName(const QString &name) const;
    bool isAddendumFamilyHead(VYNProjectInfo *project) const;
    bool isParentFamilyHead(VYNProjectInfo *project) const;
    bool isRowChainHead(VYNProjectInfo *project) const;
    bool hasAddenda(VYNProjectInfo *project) const;
    bool hasChildProjects(VYNProjectInfo *project) const;
    bool isHeadRow(const QModelIndex &index) const;
    bool addendumSourceIndex(const QModelIndex &index, QModelIndex &source) const;
    bool parentProjectIndex(const QModelIndex &index, QModelIndex &parent) const;
    VYNProjectInfo *childProjectOf(VYNProjectItemInfo *item) const;
    // Tells the user which rule a refused name breaks.
    bool checkGroupName(const QString &name) const;
    void setEditorWidget(QWidget *editor);

    // Keeps the items that pass every filter: column key to accepted values.
    static QList<VYNProjectItemInfo *> filterItems(const QList<VYNProjectItemInfo *> &items,
                                                   const ColumnFilters &filters);

protected:
    bool reloadResetsModel() const override;

private:
    VYNProjListModelNormalData *store() const;
    QVariant projectOrGroupData(VYNProjectItemInfo *item, const QModelIndex &index, int role) const;
    QVariant displayData(VYNProjectItemInfo *item, const QString &key) const;
    QString stateIcons(const VYNProjectInfo *project) const;

    VYNCWProjectList::ItemMap m_groupItems;
    QLocale m_dateLocale;
    QPointer<QWidget> m_editor;
};

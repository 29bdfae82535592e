#pragma once

#include "vyncoreex_global.h"

#include "VYNCWProjectList.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class VYNProjectInfo;
class VYNProjectItemInfo;
class VYNProjectListModelData;

// The table model shared by the project lists: columns keyed by the grid style,
// header texts, sorting, the current project and the collaboration list's signals.
// The derived model creates the row store. GUI thread only.
class VYNCOREEX_EXPORT VYNProjectListModelBase : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Custom roles shared with the views and the delegate.
    enum DataRole : int {
        GuidRole = Qt::UserRole,
        NameRole = 257,
        RowLineRole = 258,
        ProjectStateRole = 259,
        StateIconsRole = 260,
        ProjectGuidRole = 261,
        GroupCountRole = 262,
        PlainNameRole = 512,
    };

    VYNProjectListModelBase(QObject *parent, VYNCWProjectList::TProjectsType projectsType);
    ~VYNProjectListModelBase() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    virtual VYNProjectInfo *projectByGuid(const QString &guid) const = 0;
    virtual VYNProjectInfo *projectAt(int row) const = 0;
    virtual int rowOfProject(const QString &guid) const;
    virtual void reloadProjects(int sortKey, int sortOrder);

    VYNCWProjectList::TProjectsType projectsType() const;
    // Changes only the kind; the caller reloads.
    void setProjectsType(const VYNCWProjectList::TProjectsType &projectsType);
    void setCurrentGuid(const QString &guid, bool reset);
    QString currentGuid() const;
    QString currentProjectName() const;
    int versionCount(VYNProjectInfo *project) const;
    QString projectName(const QString &guid) const;
    void setListShown(bool shown);
    QModelIndex indexOfGuid(const QString &guid) const;
    QString columnKey(int section) const;
    int columnOfKey(const QString &key) const;
    QList<VYNProjectItemInfo *> projectList(bool all) const;
    void setRows(const QList<VYNProjectItemInfo *> &items);
    void beginResetList();
    void endResetList();

signals:
    void selectGuidSignal(QString projectGUID);
    void upadateGuidSignal(QString projectGUID);
    void removeProjectSignal(QString projectGUID);
    void removeProjectPermSignal(QString projectGUID);
    void listChanged();
    void sortBy(QString columnName, Qt::SortOrder order);

public slots:
    void onBeginChanged();
    void onVYNProjectListChanged();
    void onProjectRemoved(const QString &projectGUID);
    void onProjectPermRemoved(const QString &projectGUID);
    void onProjectClosed();
    void onProjectOrPermissionNew(const QString &projectGUID, const bool &createByUser);

protected:
    enum StatusIcon : int { OpenIcon = 0, PublishIcon = 1, BQLibraryIcon = 3, PostContractIcon = 4 };

    // False when reloadProjects leaves the reset to its caller.
    virtual bool reloadResetsModel() const;
    QString statusIcon(int key) const;
    // The project counts as open when it, or the parent of an open internal version, is current.
    static bool isOpenProject(const QString &guid);
    // The type icon of a project: type 3, type 5, else published; empty when none.
    QString typeIcon(const VYNProjectInfo *project) const;

    VYNCWProjectList::TProjectsType m_projectsType;
    QMap<int, QVariant> m_columns;
    VYNCWProjectList *m_projectList = nullptr;
    VYNProjectListModelData *m_data = nullptr;
    bool m_listShown = true;
    QMap<int, QString> m_statusIcons;

private:
    void moveSelectionFrom(const QString &guid);
};

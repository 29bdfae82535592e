#pragma once

#include "vyncoreex_global.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class VYNProjectInfo;
class VYNProjectItemInfo;

// The rows of one project list, kept for the item model that created it: plain
// data, no signals, GUI thread only. Projects and groups belong to the back end.
class VYNCOREEX_EXPORT VYNProjectListModelData
{
public:
    // Column keys of sorting and of columnText.
    enum ColumnKey : int { CreatedTimeKey = 0, ModifiedTimeKey = 1, CFAKey = 2, NameKey = 3, TypeKey = 4, CodeKey = 5 };

    VYNProjectListModelData();
    VYNProjectListModelData(const VYNProjectListModelData &) = delete;
    VYNProjectListModelData &operator=(const VYNProjectListModelData &) = delete;
    virtual ~VYNProjectListModelData();

    virtual void clear();
    virtual int rowCount() const = 0;
    virtual VYNProjectInfo *projectAt(int row) const = 0;
    virtual int rowOfProject(const QString &guid) const = 0;
    virtual QString columnText(const VYNProjectItemInfo *item, int columnKey) const;
    virtual void sortByCreatedTime(int order);
    virtual void sortByModifiedTime(int order);
    virtual void sortByColumnText(int order, int columnKey);
    virtual QList<VYNProjectItemInfo *> projectList(bool all) const;
    virtual void setRows(const QList<VYNProjectItemInfo *> &rows);
    virtual void updateNeighbourGuid();

    VYNProjectInfo *projectByGuid(const QString &guid) const;
    bool isViewable(const QString &guid) const;
    void setCurrentGuid(const QString &guid);
    QString currentGuid() const;
    QString neighbourGuid() const;
    QString currentProjectName() const;
    int versionCount(VYNProjectInfo *project) const;
    int sortKey() const;
    int sortOrder() const;

    // Seconds since 1970 as a 32-bit time_t: null, invalid, early and late times
    // all become the largest value.
    static uint timeKey(const QDateTime &time);
    // Empty text first, then the bytes of the local 8-bit encoding.
    static int compareText(const QString &a, const QString &b);

protected:
    // Keys a rebuild's sort by the stored key.
    void sortByKey(int key, int order);
    bool timeBefore(const VYNProjectItemInfo *a, const VYNProjectItemInfo *b, bool modified, int order) const;
    bool textBefore(const VYNProjectItemInfo *a, const VYNProjectItemInfo *b, int columnKey, int order) const;
    // Text-sorts the list (stably or not), then orders its blank block by modification time.
    void sortByText(QList<VYNProjectItemInfo *> &items, int columnKey, int order, bool stable) const;
    void sortByTime(QList<VYNProjectItemInfo *> &items, bool modified, int order) const;

    QList<QList<VYNProjectInfo *>> m_versionChains;
    QString m_currentGuid;
    QString m_neighbourGuid;
    QHash<VYNProjectItemInfo *, int> m_chainIndex;
    int m_sortKey = CreatedTimeKey;
    int m_sortOrder = 1;
    QHash<QString, VYNProjectInfo *> m_guidIndex;
};

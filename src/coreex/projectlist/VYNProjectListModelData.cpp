#include "VYNProjectListModelData.h"

#include "VYNPermissionControl.h"
#include "VYNProjectInfo.h"

#include <QDateTime>
#include <QtAlgorithms>

#include <algorithm>
#include <climits>

VYNProjectListModelData::VYNProjectListModelData() = default;

VYNProjectListModelData::~VYNProjectListModelData() = default;

void VYNProjectListModelData::clear()
{
    m_versionChains.clear();
    m_chainIndex.clear();
    m_guidIndex.clear();
}

QString VYNProjectListModelData::columnText(const VYNProjectItemInfo *item, int columnKey) const
{
    if (!item)
        return QString();
    switch (columnKey) {
    case CFAKey:
        return item->getProjItemInfoCFA();
    case NameKey:
        return item->name();
    case TypeKey:
        return item->getProjInfo().typeDec;
    case CodeKey:
        return item->getProjInfo().code;
    default:
        return QString();
    }
}

void VYNProjectListModelData::sortByCreatedTime(int order)
{
    m_sortKey = CreatedTimeKey;
    m_sortOrder = order;
    if (m_versionChains.isEmpty())
        return;
    std::sort(m_versionChains.begin(), m_versionChains.end(),
              [this, order](const QList<VYNProjectInfo *> &a, const QList<VYNProjectInfo *> &b) {
                  return timeBefore(a.last(), b.last(), false, order);
              });
    m_chainIndex.clear();
    for (int i = 0; i < m_versionChains.size(); ++i) {
        for (VYNProjectInfo *project : m_versionChains.at(i))
            m_chainIndex.insert(project, i);
    }
}

void VYNProjectListModelData::sortByModifiedTime(int order)
{
    m_sortKey = ModifiedTimeKey;
    m_sortOrder = order;
    if (m_versionChains.isEmpty())
        return;
    std::sort(m_versionChains.begin(), m_versionChains.end(),
              [this, order](const QList<VYNProjectInfo *> &a, const QList<VYNProjectInfo *> &b) {
                  return timeBefore(a.last(), b.last(), true, order);
              });
    m_chainIndex.clear();
    for (int i = 0; i < m_versionChains.size(); ++i) {
        for (VYNProjectInfo *project : m_versionChains.at(i))
            m_chainIndex.insert(project, i);
    }
}

void VYNProjectListModelData::sortByColumnText(int, int)
{
}

QList<VYNProjectItemInfo *> VYNProjectListModelData::projectList(bool) const
{
    return {};
}

void VYNProjectListModelData::setRows(const QList<VYNProjectItemInfo *> &)
{
}

void VYNProjectListModelData::updateNeighbourGuid()
{
    m_neighbourGuid.clear();
    VYNProjectInfo *current = m_guidIndex.value(m_currentGuid);
    if (!current || m_versionChains.size() < 2)
        return;
    for (int i = 0; i < m_versionChains.size(); ++i) {
        if (!m_versionChains.at(i).contains(current))
            continue;
        const int neighbour = i + 1 < m_versionChains.size() ? i + 1 : i - 1;
        m_neighbourGuid = m_versionChains.at(neighbour).first()->guid();
        return;
    }
}

VYNProjectInfo *VYNProjectListModelData::projectByGuid(const QString &guid) const
{
    return m_guidIndex.value(guid);
}

bool VYNProjectListModelData::isViewable(const QString &guid) const
{
    return VYNPermissionControl::getInstance()->canViewAmount(guid);
}

void VYNProjectListModelData::setCurrentGuid(const QString &guid)
{
    if (guid == m_currentGuid)
        return;
    m_currentGuid = guid;
    updateNeighbourGuid();
}

QString VYNProjectListModelData::currentGuid() const
{
    return m_currentGuid;
}

QString VYNProjectListModelData::neighbourGuid() const
{
    return m_neighbourGuid;
}

QString VYNProjectListModelData::currentProjectName() const
{
    const VYNProjectInfo *project = m_guidIndex.value(m_currentGuid);
    return project ? project->name() : QString();
}

int VYNProjectListModelData::versionCount(VYNProjectInfo *project) const
{
    const auto it = m_chainIndex.constFind(project);
    if (it == m_chainIndex.constEnd())
        return 0;
    return m_versionChains.value(it.value()).size();
}

int VYNProjectListModelData::sortKey() const
{
    return m_sortKey;
}

int VYNProjectListModelData::sortOrder() const
{
    return m_sortOrder;
}

uint VYNProjectListModelData::timeKey(const QDateTime &time)
{
    if (!time.isValid())
        return UINT_MAX;
    const qint64 seconds = time.toMSecsSinceEpoch() / 1000;
    if (seconds < 0 || seconds >= qint64(UINT_MAX))
        return UINT_MAX;
    return uint(seconds);
}

int VYNProjectListModelData::compareText(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? (b.isEmpty() ? 0 : -1) : 1;
    return qstrcmp(a.toLocal8Bit(), b.toLocal8Bit());
}

void VYNProjectListModelData::sortByKey(int key, int order)
{
    if (key == ModifiedTimeKey)
        sortByModifiedTime(order);
    else if (key == NameKey || key == CodeKey)
        sortByColumnText(order, key);
    else
        sortByCreatedTime(order);
}

bool VYNProjectListModelData::timeBefore(const VYNProjectItemInfo *a, const VYNProjectItemInfo *b, bool modified,
                                         int order) const
{
    const uint ka = timeKey(modified ? a->modifiedTime() : a->createdTime());
    const uint kb = timeKey(modified ? b->modifiedTime() : b->createdTime());
    return order == 0 ? ka < kb : ka > kb;
}

bool VYNProjectListModelData::textBefore(const VYNProjectItemInfo *a, const VYNProjectItemInfo *b, int columnKey,
                                         int order) const
{
    const int c = compareText(columnText(a, columnKey), columnText(b, columnKey));
    return order == 0 ? c < 0 : c > 0;
}

void VYNProjectListModelData::sortByText(QList<VYNProjectItemInfo *> &items, int columnKey, int order,
                                         bool stable) const
{
    const auto before = [this, columnKey, order](const VYNProjectItemInfo *a, const VYNProjectItemInfo *b) {
        return textBefore(a, b, columnKey, order);
    };
    if (stable)
        std::stable_sort(items.begin(), items.end(), before);
    else
        std::sort(items.begin(), items.end(), before);

    // Items without a text gather at one end; order them by modification time.
    auto first = items.begin();
    auto last = items.end();
    if (order == 0) {
        last = std::find_if(items.begin(), items.end(),
                            [this, columnKey](const VYNProjectItemInfo *item) {
                                return !columnText(item, columnKey).isEmpty();
                            });
    } else {
        first = std::find_if(items.begin(), items.end(), [this, columnKey](const VYNProjectItemInfo *item) {
            return columnText(item, columnKey).isEmpty();
        });
    }
    std::sort(first, last, [this, order](const VYNProjectItemInfo *a, const VYNProjectItemInfo *b) {
        return timeBefore(a, b, true, order);
    });
}

void VYNProjectListModelData::sortByTime(QList<VYNProjectItemInfo *> &items, bool modified, int order) const
{
    std::sort(items.begin(), items.end(), [this, modified, order](const VYNProjectItemInfo *a, const VYNProjectItemInfo *b) {
        return timeBefore(a, b, modified, order);
    });
}

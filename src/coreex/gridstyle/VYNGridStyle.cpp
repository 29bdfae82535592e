#include "VYNGridStyle.h"

#include "VYNAppInfo.h"
#include "VYNColumnStyle.h"
#include "VYNCustomItem.h"
#include "VYNGroupStyle.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

VYNGridStyle::VYNGridStyle(QWidget *grid)
    : m_grid(grid)
{
}

VYNGridStyle::~VYNGridStyle()
{
    clear();
}

QVariant VYNGridStyle::getColumnBackPixmap(const QString &onlyName)
{
    const VYNColumnStyle *column = columnStyle(onlyName);
    if (!column || !column->groupHeader())
        return QVariant();
    const VYNGroupStyle *group = groupStyle(column->groupID());
    if (!group || group->isAllMemberHide())
        return QVariant();
    QString path = VYNAppInfo::getInstance()->appInfoData(aitImagePath);
    if (group->groupStatus() == VYNGroupStyle::Expand)
        path += QStringLiteral("column_expand.png");
    else if (group->groupStatus() == VYNGroupStyle::Shrink)
        path += QStringLiteral("column_shrink.png");
    return QVariant::fromValue(QIcon(path));
}

void VYNGridStyle::readXMLData()
{
    clear();
    emit readStyle(this);
}

void VYNGridStyle::loadGridStyle(bool connect)
{
    beforeLoadGridStyle();
    readXMLData();
    setGridStyle();
    if (connect)
        connectGridSignal();
}

void VYNGridStyle::saveGridStyle(bool disconnect)
{
    getGridStyle();
    if (disconnect)
        disconnectGridSignal();
    writeXMLData();
}

void VYNGridStyle::updateStyle()
{
    getGridStyle();
}

void VYNGridStyle::readData()
{
    readXMLData();
}

int VYNGridStyle::columnStyleCount() const
{
    return m_columnStyles.count();
}

VYNColumnStyle *VYNGridStyle::columnStyle(int index) const
{
    return m_columnStyles.value(index, nullptr);
}

VYNColumnStyle *VYNGridStyle::columnStyle(const QString &onlyName) const
{
    return columnStyle(indexOf(onlyName));
}

int VYNGridStyle::groupStyleCount() const
{
    return m_groupStyles.count();
}

VYNGroupStyle *VYNGridStyle::groupStyle(int groupID) const
{
    return m_groupStyles.value(groupID, nullptr);
}

int VYNGridStyle::indexOf(const QString &onlyName) const
{
    for (int i = 0; i < m_columnStyles.count(); ++i) {
        if (m_columnStyles.at(i)->onlyName() == onlyName)
            return i;
    }
    return -1;
}

int VYNGridStyle::indexOf(VYNColumnStyle *column) const
{
    return m_columnStyles.indexOf(column);
}

QList<int> VYNGridStyle::getIndex(const QString &onlyName) const
{
    QList<int> result;
    for (int i = 0; i < m_columnStyles.count(); ++i) {
        if (m_columnStyles.at(i)->onlyName() == onlyName)
            result.append(i);
    }
    return result;
}

QVariant VYNGridStyle::getColumnBackColor(const QString &onlyName)
{
    const VYNColumnStyle *column = columnStyle(onlyName);
    if (!column)
        return QVariant();
    if (column->groupID() > 0) {
        if (const VYNGroupStyle *group = groupStyle(column->groupID()))
            return QVariant(QColor(group->groupColor()));
    }
    if (column->color().isEmpty())
        return QVariant();
    return QVariant(QColor(column->color()));
}

QVariant VYNGridStyle::getColumnGroupHeader(const QString &onlyName)
{
    const VYNColumnStyle *column = columnStyle(onlyName);
    return QVariant(column && column->groupHeader());
}

void VYNGridStyle::addAdjustColumn(const QString &onlyName, int groupID, bool add)
{
    if (!add) {
        m_adjustColumnNames.remove(onlyName);
        return;
    }
    m_adjustColumnNames.insert(onlyName, true);
    if (groupID > 0)
        m_adjustGroupIDs.insert(groupID, true);
}

bool VYNGridStyle::isAdjustColumn(VYNColumnStyle *column) const
{
    if (!column)
        return false;
    if (m_adjustGroupIDs.contains(column->groupID()))
        return true;
    return m_adjustColumnNames.contains(column->onlyName());
}

bool VYNGridStyle::contains(const QString &onlyName) const
{
    return m_adjustColumnNames.contains(onlyName);
}

bool VYNGridStyle::adjustColumnEmpty() const
{
    return m_adjustColumnNames.isEmpty();
}

void VYNGridStyle::clearAdjustColumn()
{
    m_adjustColumnNames.clear();
    m_adjustGroupIDs.clear();
}

int VYNGridStyle::getGroupMemberCount(VYNColumnStyle *column) const
{
    if (!column)
        return 0;
    int count = 0;
    for (const VYNColumnStyle *other : m_columnStyles) {
        if (column->isInSameGroup(other))
            ++count;
    }
    return count;
}

bool VYNGridStyle::syncColumnOrder(VYNGridStyle *other)
{
    if (!other || other->columnStyleCount() == 0 || columnStyleCount() == 0)
        return false;
    if (!needAdjustColumnOrder(other))
        return false;

    QList<VYNColumnStyle *> newOrder;
    QList<VYNColumnStyle *> remaining = m_columnStyles;
    QList<VYNColumnStyle *> toMove;
    for (VYNColumnStyle *otherColumn : qAsConst(other->m_columnStyles)) {
        VYNColumnStyle *column = columnStyle(indexOf(otherColumn->onlyName()));
        // A name the other style holds twice must not put one column in twice.
        if (!column || newOrder.contains(column))
            continue;
        newOrder.append(column);
        remaining.removeOne(column);
        if (other->isAdjustColumn(column))
            toMove.append(column);
    }

    if (remaining.isEmpty()) {
        m_columnStyles = newOrder;
    } else {
        adjustExpandColumnOrder(toMove, other->m_columnStyles);
        if (!toMove.isEmpty())
            other->clearAdjustColumn();
    }
    writeXMLData();
    return true;
}

void VYNGridStyle::adjustColumnOrder(QList<VYNColumnStyle *> toPlace, QList<VYNColumnStyle *> reference,
                                     QList<VYNColumnStyle *> &result)
{
    const auto indexByName = [](const QList<VYNColumnStyle *> &list, const QString &name) {
        for (int i = 0; i < list.count(); ++i) {
            if (list.at(i)->onlyName() == name)
                return i;
        }
        return -1;
    };

    for (VYNColumnStyle *column : qAsConst(toPlace)) {
        const int k = indexByName(reference, column->onlyName());
        if (k == 0) {
            result.prepend(column);
            continue;
        }
        bool placed = false;
        for (int j = k - 1; j >= 0; --j) {
            const int at = indexByName(result, reference.at(j)->onlyName());
            if (at >= 0) {
                result.insert(at + 1, column);
                placed = true;
                break;
            }
        }
        if (!placed)
            result.append(column);
    }
}

void VYNGridStyle::adjustExpandColumnOrder(QList<VYNColumnStyle *> toMove, QList<VYNColumnStyle *> otherColumns)
{
    const auto predecessors = [](const QList<VYNColumnStyle *> &columns) {
        QMap<QString, QString> map;
        for (int i = 1; i < columns.count(); ++i)
            map.insert(columns.at(i)->onlyName(), columns.at(i - 1)->onlyName());
        return map;
    };

    const QMap<QString, QString> otherPredecessors = predecessors(otherColumns);
    QMap<QString, QString> ownPredecessors = predecessors(m_columnStyles);
    for (VYNColumnStyle *column : qAsConst(toMove)) {
        const QString name = column->onlyName();
        const QString predecessor = otherPredecessors.value(name);
        if (predecessor.isEmpty() || predecessor == ownPredecessors.value(name))
            continue;
        const int from = indexOf(name);
        const int pi = indexOf(predecessor);
        if (pi < 0 || pi >= columnStyleCount() - 1)
            continue;
        int to;
        VYNColumnStyle *atPredecessor = m_columnStyles.at(pi);
        if (!atPredecessor->isInSameGroup(m_columnStyles.at(pi + 1))) {
            to = pi + (pi < from ? 1 : 0);
        } else {
            to = pi - 1 + getGroupMemberCount(atPredecessor);
            if (to < from)
                ++to;
        }
        moveColumn(column, from, to);
        ownPredecessors = predecessors(m_columnStyles);
    }
}

QList<QString> VYNGridStyle::getFrontOnlyNamesByReloadXML(QList<QString> names)
{
    readXMLData();
    QList<QString> result;
    for (const QString &name : qAsConst(names)) {
        const int index = indexOf(name);
        result.append(index > 0 ? m_columnStyles.at(index - 1)->onlyName() : QString());
    }
    return result;
}

QWidget *VYNGridStyle::grid() const
{
    return m_grid;
}

void VYNGridStyle::beforeLoadGridStyle()
{
}

void VYNGridStyle::connectGridSignal()
{
}

void VYNGridStyle::disconnectGridSignal()
{
}

void VYNGridStyle::writeXMLData()
{
    emit writeStyle(this);
}

VYNColumnStyle *VYNGridStyle::addColumnStyle(VYNCustomItem &item)
{
    VYNColumnStyle *column = insertColumnStyle(item, -1, false);
    if (column->groupID() > 0 && !column->isExpandColumn()) {
        if (VYNGroupStyle *group = groupStyle(column->groupID())) {
            if (column->groupHeader())
                group->setHeader(column);
            else
                group->addMember(column);
        }
    }
    return column;
}

void VYNGridStyle::moveColumn(int from, int to)
{
    const int count = m_columnStyles.count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return;
    m_columnStyles.move(from, to);
}

VYNGroupStyle *VYNGridStyle::addGroupStyle(VYNCustomItem &item)
{
    auto *group = new VYNGroupStyle(item);
    const int id = item.asInterger(QStringLiteral("GroupID"));
    delete m_groupStyles.value(id, nullptr);
    m_groupStyles.insert(id, group);
    return group;
}

VYNColumnStyle *VYNGridStyle::insertColumnStyle(VYNCustomItem &item, int index, bool byGroup)
{
    auto *column = new VYNColumnStyle(item);
    const int at = byGroup ? getColumnInsertIndex(item, index) : index;
    if (at < 0 || at >= m_columnStyles.count())
        m_columnStyles.append(column);
    else
        m_columnStyles.insert(at, column);
    return column;
}

int VYNGridStyle::getColumnInsertIndex(VYNCustomItem &item, int index)
{
    const int count = m_columnStyles.count();
    const int base = index < 0 ? count : index;
    if (item.asInterger(QStringLiteral("ColumnType")) != VYNColumnInfo::ExpandColumn
        || item.asString(QStringLiteral("GroupID")).isEmpty())
        return base;
    const int groupID = item.asInterger(QStringLiteral("GroupID"));
    for (int i = count - 1; i >= 0; --i) {
        if (m_columnStyles.at(i)->groupID() == groupID)
            return i + 1;
    }
    return count;
}

void VYNGridStyle::moveColumn(VYNColumnStyle *column, int from, int to)
{
    if (!column)
        return;
    if (!column->groupHeader()) {
        moveColumn(from, to);
        return;
    }
    const int n = getGroupMemberCount(column);
    if (to < from) {
        for (int j = 0; j < n; ++j)
            moveColumn(from + j, to + j);
    } else {
        for (int j = 0; j < n; ++j)
            moveColumn(from, to);
    }
}

void VYNGridStyle::clear()
{
    qDeleteAll(m_columnStyles);
    m_columnStyles.clear();
    qDeleteAll(m_groupStyles);
    m_groupStyles.clear();
    m_adjustColumnNames.clear();
    m_adjustGroupIDs.clear();
}

void VYNGridStyle::removeColumnStyle(int index)
{
    if (index < 0 || index >= m_columnStyles.count())
        return;
    delete m_columnStyles.takeAt(index);
}

void VYNGridStyle::setColumnStyleOrder(const QList<VYNColumnStyle *> &order)
{
    if (order.count() != m_columnStyles.count())
        return;
    m_columnStyles = order;
}

QList<VYNColumnStyle *> VYNGridStyle::columnStyles() const
{
    return m_columnStyles;
}

bool VYNGridStyle::needAdjustColumnOrder(VYNGridStyle *other)
{
    int previous = -1;
    for (const VYNColumnStyle *otherColumn : qAsConst(other->m_columnStyles)) {
        const int index = indexOf(otherColumn->onlyName());
        if (index < 0)
            continue;
        if (index < previous)
            return true;
        previous = index;
    }
    return !other->adjustColumnEmpty();
}

#include "VYNForeignModelTreeNode.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"

VYNForeignModelTreeNode::VYNForeignModelTreeNode() = default;

VYNForeignModelTreeNode::VYNForeignModelTreeNode(std::shared_ptr<IVYNRecord> record, VYNForeignModelTreeNode *parent)
    : VYNStandardModelTreeNode(std::move(record), parent)
{
}

VYNForeignTreeNodeType VYNForeignModelTreeNode::getTreeNodeType() { return DataNode; }

QString VYNForeignModelTreeNode::getTableName()
{
    if (!m_masterRecord || !m_masterRecord->table())
        return QString();
    return m_masterRecord->table()->getTableName();
}

VYNForeignModelTreeNode *VYNForeignModelTreeNode::getHeaderTreeNode() { return m_headerTreeNode; }
void VYNForeignModelTreeNode::setHeaderTreeNode(VYNForeignModelTreeNode *node) { m_headerTreeNode = node; }

int VYNForeignModelTreeNode::queryDataNodeIndex(const std::shared_ptr<IVYNRecord> &record, bool childRowsFirst)
{
    const QString table = record && record->table() ? record->table()->getTableName() : QString();
    const int recno = record ? record->recno() : -1;
    const bool ownTable = getTableName().compare(table, Qt::CaseInsensitive) == 0;
    bool hasHeader = false;
    QVector<int> same;
    QVector<int> other;
    for (VYNCustomTreeNode *child : qAsConst(m_children)) {
        auto *node = static_cast<VYNForeignModelTreeNode *>(child);
        if (node->getTreeNodeType() == HeaderNode) {
            hasHeader = true;
            continue;
        }
        const int value = node->getMasterRec() ? node->getMasterRec()->recno() : -1;
        if (value == recno)
            continue;
        if (ownTable && node->getTableName().compare(table, Qt::CaseInsensitive) == 0)
            same.append(value);
        else
            other.append(value);
    }
    auto smaller = [recno](const QVector<int> &values) {
        int count = 0;
        for (int value : values)
            count += value < recno ? 1 : 0;
        return count;
    };
    if (ownTable) {
        int position = smaller(same);
        if (childRowsFirst)
            position += other.size() + (hasHeader ? 1 : 0);
        return position;
    }
    return smaller(other) + (hasHeader ? 1 : 0);
}

int VYNForeignModelTreeNode::queryHeaderNodeIndex(bool childRowsFirst)
{
    if (childRowsFirst)
        return 0;
    const QString own = getTableName();
    int count = 0;
    for (VYNCustomTreeNode *child : qAsConst(m_children)) {
        auto *node = dynamic_cast<VYNForeignModelTreeNode *>(child);
        if (node && node->getTreeNodeType() == DataNode
            && node->getTableName().compare(own, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

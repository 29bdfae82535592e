#include "VYNStandardModelTreeNode.h"

#include "IVYNRecord.h"

#include <algorithm>

VYNStandardModelTreeNode::VYNStandardModelTreeNode() = default;

VYNStandardModelTreeNode::VYNStandardModelTreeNode(std::shared_ptr<IVYNRecord> record,
                                                   VYNStandardModelTreeNode *parent)
    : VYNCustomTreeNode(parent)
    , m_masterRecord(std::move(record))
{
    if (m_masterRecord)
        m_nodeID = m_masterRecord->id();
}

std::shared_ptr<IVYNRecord> VYNStandardModelTreeNode::getMasterRec() { return m_masterRecord; }
void VYNStandardModelTreeNode::setMasterRec(const std::shared_ptr<IVYNRecord> &record) { m_masterRecord = record; }
bool VYNStandardModelTreeNode::isCompareViewRecord() { return m_compareViewRecord; }
void VYNStandardModelTreeNode::setCompareViewRecord(bool compare) { m_compareViewRecord = compare; }

VYNStandardModelTreeNode *VYNStandardModelTreeNode::createChild(std::shared_ptr<IVYNRecord> record)
{
    return new VYNStandardModelTreeNode(std::move(record), this);
}

int VYNStandardModelTreeNode::getIndexByasce(int recno)
{
    if (recno == -1 || m_children.isEmpty())
        return m_children.size();
    QVector<int> values;
    values.reserve(m_children.size() + 1);
    for (VYNCustomTreeNode *child : qAsConst(m_children)) {
        auto *node = static_cast<VYNStandardModelTreeNode *>(child);
        if (!node->m_masterRecord)
            continue;
        const int value = node->m_masterRecord->recno();
        if (value != recno)
            values.append(value);
    }
    values.append(recno);
    std::sort(values.begin(), values.end());
    return BinSearch(values, 0, values.size() - 1, recno);
}

int VYNStandardModelTreeNode::BinSearch(const QVector<int> &values, int low, int high, int value)
{
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (values.at(middle) == value)
            return middle;
        if (value < values.at(middle))
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

VYNCustomTreeNode *VYNStandardModelTreeNode::clone()
{
    auto *copy = new VYNStandardModelTreeNode();
    copy->m_checkState = m_checkState;
    copy->m_parent = m_parent;
    copy->m_nodeID = m_nodeID;
    copy->m_masterRecord = m_masterRecord;
    for (VYNCustomTreeNode *child : qAsConst(m_children))
        copy->addChild(child->clone());
    return copy;
}

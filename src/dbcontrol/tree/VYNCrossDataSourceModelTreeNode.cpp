#include "VYNCrossDataSourceModelTreeNode.h"

#include "IVYNRecord.h"

VYNCrossDataSourceModelTreeNode::VYNCrossDataSourceModelTreeNode() = default;

VYNCrossDataSourceModelTreeNode::VYNCrossDataSourceModelTreeNode(int columnCount, std::shared_ptr<IVYNRecord> record,
                                                                 VYNCrossDataSourceModelTreeNode *parent)
    : VYNStandardModelTreeNode(std::move(record), parent)
    , m_records(qMax(0, columnCount))
{
}

std::shared_ptr<IVYNRecord> VYNCrossDataSourceModelTreeNode::getMasterOrDetailRec(int index)
{
    return index >= 0 && index < m_records.size() ? m_records.at(index) : nullptr;
}

void VYNCrossDataSourceModelTreeNode::setMasterOrDetailRec(int index, std::shared_ptr<IVYNRecord> record)
{
    if (index >= 0 && index < m_records.size())
        m_records[index] = std::move(record);
}

void VYNCrossDataSourceModelTreeNode::insertMasterOrDetailRec(int index, std::shared_ptr<IVYNRecord> record)
{
    m_records.insert(qBound(0, index, m_records.size()), std::move(record));
}

void VYNCrossDataSourceModelTreeNode::appendMasterOrDetailRec(std::shared_ptr<IVYNRecord> record)
{
    m_records.append(std::move(record));
}

void VYNCrossDataSourceModelTreeNode::removeMasterOrDetailRec(int index)
{
    if (index >= 0 && index < m_records.size())
        m_records.remove(index);
}

void VYNCrossDataSourceModelTreeNode::moveDataRec(int from, int to)
{
    const int count = m_records.size();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return;
    std::shared_ptr<IVYNRecord> record = m_records.takeAt(from);
    m_records.insert(to, record);
}

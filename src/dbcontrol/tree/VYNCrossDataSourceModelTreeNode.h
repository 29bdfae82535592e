#pragma once

#include "VYNStandardModelTreeNode.h"

// A row of the cross model with one record slot per column.
class VYNDBCONTROL_EXPORT VYNCrossDataSourceModelTreeNode : public VYNStandardModelTreeNode
{
public:
    VYNCrossDataSourceModelTreeNode();
    VYNCrossDataSourceModelTreeNode(int columnCount, std::shared_ptr<IVYNRecord> record,
                                    VYNCrossDataSourceModelTreeNode *parent);

    std::shared_ptr<IVYNRecord> getMasterOrDetailRec(int index);
    void setMasterOrDetailRec(int index, std::shared_ptr<IVYNRecord> record);
    void insertMasterOrDetailRec(int index, std::shared_ptr<IVYNRecord> record);
    void appendMasterOrDetailRec(std::shared_ptr<IVYNRecord> record);
    void removeMasterOrDetailRec(int index);
    void moveDataRec(int from, int to);

private:
    QVector<std::shared_ptr<IVYNRecord>> m_records;
};

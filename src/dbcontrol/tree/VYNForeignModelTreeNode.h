#pragma once

#include "VYNForeignTreeNodeType.h"
#include "VYNStandardModelTreeNode.h"

#include <QString>

// A row of the foreign models, where master and child-table rows share one tree.
class VYNDBCONTROL_EXPORT VYNForeignModelTreeNode : public VYNStandardModelTreeNode
{
public:
    VYNForeignModelTreeNode();
    VYNForeignModelTreeNode(std::shared_ptr<IVYNRecord> record, VYNForeignModelTreeNode *parent);

    virtual VYNForeignTreeNodeType getTreeNodeType();
    virtual QString getTableName();

    VYNForeignModelTreeNode *getHeaderTreeNode();
    void setHeaderTreeNode(VYNForeignModelTreeNode *node);

    int queryDataNodeIndex(const std::shared_ptr<IVYNRecord> &record, bool childRowsFirst);
    int queryHeaderNodeIndex(bool childRowsFirst);

private:
    VYNForeignModelTreeNode *m_headerTreeNode = nullptr;
};

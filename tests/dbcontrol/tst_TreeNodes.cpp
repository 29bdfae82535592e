#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNCustomTreeNode.h"
#include "VYNForeignModelTreeNode.h"

#include <gtest/gtest.h>

TEST(TreeNodes, ChildListOperations)
{
    VYNCustomTreeNode root;
    auto *a = new VYNCustomTreeNode(&root);
    auto *a1 = new VYNCustomTreeNode(a);
    auto *b = new VYNCustomTreeNode(&root);
    a1->setNodeID(7);
    b->setNodeID(8);
    EXPECT_EQ(root.level(), -1);
    EXPECT_EQ(a->level(), 0);
    EXPECT_EQ(a1->level(), 1);
    EXPECT_EQ(root.getAllChild(), (QList<VYNCustomTreeNode *>{a, a1, b}));
    EXPECT_EQ(root.getGrandson(0, 0), a1);
    EXPECT_FALSE(root.contains(7));
    EXPECT_EQ(root.getNodeByID(8), b);

    root.deleteChild(2);
    EXPECT_EQ(root.getChildCount(), 2);
    VYNCustomTreeNode stranger(a);
    a->deleteChild(&stranger);
    a->deleteChild(&stranger);
    EXPECT_EQ(stranger.getParent(), nullptr);
    EXPECT_EQ(a->getChildCount(), 1);

    root.addChild(a);
    EXPECT_EQ(root.indexofChild(a, true), 0);
    EXPECT_EQ(root.indexofChild(a, false), 2);
    root.deleteChild(2);
    root.moveChild(0, 2);
    EXPECT_EQ(root.firstChild(), a);
    root.moveChild(0, 1);
    EXPECT_EQ(root.lastChild(), a);

    root.clearChild();
    EXPECT_EQ(a->getParent(), nullptr);
    delete a;
    delete a1;
    delete b;
}

TEST(TreeNodes, CloneCopiesTheSubtreeAsStandardNodes)
{
    VYNCrossDataSourceModelTreeNode root(3, nullptr, nullptr);
    auto *child = new VYNCrossDataSourceModelTreeNode(3, nullptr, &root);
    child->setNodeID(4);
    root.setCheckState(Qt::Checked);
    root.setCompareViewRecord(true);
    std::unique_ptr<VYNCustomTreeNode> copy(root.clone());
    EXPECT_EQ(dynamic_cast<VYNCrossDataSourceModelTreeNode *>(copy.get()), nullptr);
    auto *standard = dynamic_cast<VYNStandardModelTreeNode *>(copy.get());
    ASSERT_NE(standard, nullptr);
    EXPECT_FALSE(standard->isCompareViewRecord());
    EXPECT_EQ(copy->checkState(), Qt::Checked);
    ASSERT_EQ(copy->getChildCount(), 1);
    EXPECT_EQ(copy->getChild(0)->getParent(), copy.get());
    EXPECT_EQ(copy->getChild(0)->getNodeID(), 4);
    delete copy->getChild(0);
    delete child;
}

TEST(TreeNodes, RecordSlots)
{
    VYNCrossDataSourceModelTreeNode node(3, nullptr, nullptr);
    EXPECT_EQ(node.getMasterOrDetailRec(-1), nullptr);
    EXPECT_EQ(node.getMasterOrDetailRec(3), nullptr);
    node.removeMasterOrDetailRec(5);
    node.moveDataRec(0, 3);
    node.insertMasterOrDetailRec(3, nullptr);
    node.removeMasterOrDetailRec(3);
    EXPECT_EQ(node.getMasterOrDetailRec(2), nullptr);
}

TEST(TreeNodes, PositionsOfNewForeignRows)
{
    VYNForeignModelTreeNode node;
    EXPECT_EQ(node.queryHeaderNodeIndex(true), 0);
    EXPECT_EQ(node.getIndexByasce(-1), 0);
    EXPECT_EQ(node.queryDataNodeIndex(nullptr, true), 0);
}

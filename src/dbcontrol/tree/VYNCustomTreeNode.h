#pragma once

#include "vyndbcontrol_global.h"

#include <QList>

// A row of a record-bound model; it owns neither its children nor its parent.
class VYNDBCONTROL_EXPORT VYNCustomTreeNode
{
public:
    explicit VYNCustomTreeNode(VYNCustomTreeNode *parent = nullptr);
    VYNCustomTreeNode(const VYNCustomTreeNode &) = default;
    VYNCustomTreeNode &operator=(const VYNCustomTreeNode &) = default;
    virtual ~VYNCustomTreeNode();

    virtual VYNCustomTreeNode *getParent();
    void setParent(VYNCustomTreeNode *parent);

    void addChild(VYNCustomTreeNode *child);
    void insertChild(int index, VYNCustomTreeNode *child);
    void deleteChild(int index);
    void deleteChild(VYNCustomTreeNode *child);
    void clearChild();
    virtual VYNCustomTreeNode *getChild(int index);
    int getChildIndex(VYNCustomTreeNode *child);
    int indexofChild(VYNCustomTreeNode *child, bool fromFront);
    int getChildCount();
    VYNCustomTreeNode *firstChild();
    VYNCustomTreeNode *lastChild();
    VYNCustomTreeNode *getGrandson(int childIndex, int grandsonIndex);
    QList<VYNCustomTreeNode *> childs();
    QList<VYNCustomTreeNode *> getDirectAllChild();
    QList<VYNCustomTreeNode *> getAllChild();
    void setChilds(QList<VYNCustomTreeNode *> children);
    void moveChild(int from, int to);
    bool contains(int nodeID);
    VYNCustomTreeNode *getNodeByID(int nodeID);
    int getNodeID();
    void setNodeID(int nodeID);
    Qt::CheckState checkState();
    void setCheckState(Qt::CheckState state);
    bool isCheckable() const;
    bool isTristate() const;
    int level();

    virtual VYNCustomTreeNode *clone();

protected:
    void collectAll(QList<VYNCustomTreeNode *> &result);

    QList<VYNCustomTreeNode *> m_children;
    VYNCustomTreeNode *m_parent = nullptr;
    int m_nodeID = -1;
    Qt::CheckState m_checkState = Qt::Unchecked;
};

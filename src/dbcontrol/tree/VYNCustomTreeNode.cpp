#include "VYNCustomTreeNode.h"

VYNCustomTreeNode::VYNCustomTreeNode(VYNCustomTreeNode *parent)
{
    if (parent)
        parent->addChild(this);
}

VYNCustomTreeNode::~VYNCustomTreeNode() = default;

VYNCustomTreeNode *VYNCustomTreeNode::getParent() { return m_parent; }
void VYNCustomTreeNode::setParent(VYNCustomTreeNode *parent) { m_parent = parent; }

void VYNCustomTreeNode::addChild(VYNCustomTreeNode *child)
{
    m_children.append(child);
    child->setParent(this);
}

void VYNCustomTreeNode::insertChild(int index, VYNCustomTreeNode *child)
{
    m_children.insert(qBound(0, index, m_children.size()), child);
    child->setParent(this);
}

void VYNCustomTreeNode::deleteChild(int index)
{
    VYNCustomTreeNode *child = getChild(index);
    if (!child)
        return;
    child->setParent(nullptr);
    m_children.removeAt(index);
}

void VYNCustomTreeNode::deleteChild(VYNCustomTreeNode *child)
{
    m_children.removeOne(child);
    if (child)
        child->setParent(nullptr);
}

void VYNCustomTreeNode::clearChild()
{
    for (VYNCustomTreeNode *child : qAsConst(m_children))
        child->setParent(nullptr);
    m_children.clear();
}

VYNCustomTreeNode *VYNCustomTreeNode::getChild(int index)
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

int VYNCustomTreeNode::getChildIndex(VYNCustomTreeNode *child) { return m_children.indexOf(child); }

int VYNCustomTreeNode::indexofChild(VYNCustomTreeNode *child, bool fromFront)
{
    return fromFront ? m_children.indexOf(child) : m_children.lastIndexOf(child);
}

int VYNCustomTreeNode::getChildCount() { return m_children.size(); }
VYNCustomTreeNode *VYNCustomTreeNode::firstChild() { return m_children.isEmpty() ? nullptr : m_children.first(); }
VYNCustomTreeNode *VYNCustomTreeNode::lastChild() { return m_children.isEmpty() ? nullptr : m_children.last(); }

VYNCustomTreeNode *VYNCustomTreeNode::getGrandson(int childIndex, int grandsonIndex)
{
    VYNCustomTreeNode *child = getChild(childIndex);
    return child ? child->getChild(grandsonIndex) : nullptr;
}

QList<VYNCustomTreeNode *> VYNCustomTreeNode::childs() { return m_children; }
QList<VYNCustomTreeNode *> VYNCustomTreeNode::getDirectAllChild() { return QList<VYNCustomTreeNode *>(m_children); }

QList<VYNCustomTreeNode *> VYNCustomTreeNode::getAllChild()
{
    QList<VYNCustomTreeNode *> result;
    collectAll(result);
    return result;
}

void VYNCustomTreeNode::collectAll(QList<VYNCustomTreeNode *> &result)
{
    for (VYNCustomTreeNode *child : qAsConst(m_children)) {
        result.append(child);
        child->collectAll(result);
    }
}

void VYNCustomTreeNode::setChilds(QList<VYNCustomTreeNode *> children) { m_children = children; }

void VYNCustomTreeNode::moveChild(int from, int to)
{
    const int count = m_children.size();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    m_children.move(from, to);
}

bool VYNCustomTreeNode::contains(int nodeID) { return getNodeByID(nodeID) != nullptr; }

VYNCustomTreeNode *VYNCustomTreeNode::getNodeByID(int nodeID)
{
    for (VYNCustomTreeNode *child : qAsConst(m_children)) {
        if (child->getNodeID() == nodeID)
            return child;
    }
    return nullptr;
}

int VYNCustomTreeNode::getNodeID() { return m_nodeID; }
void VYNCustomTreeNode::setNodeID(int nodeID) { m_nodeID = nodeID; }
Qt::CheckState VYNCustomTreeNode::checkState() { return m_checkState; }
void VYNCustomTreeNode::setCheckState(Qt::CheckState state) { m_checkState = state; }
bool VYNCustomTreeNode::isCheckable() const { return true; }
bool VYNCustomTreeNode::isTristate() const { return true; }

int VYNCustomTreeNode::level()
{
    return m_parent ? m_parent->level() + 1 : -1;
}

VYNCustomTreeNode *VYNCustomTreeNode::clone()
{
    auto *copy = new VYNCustomTreeNode();
    copy->m_checkState = m_checkState;
    copy->m_parent = m_parent;
    copy->m_nodeID = m_nodeID;
    for (VYNCustomTreeNode *child : qAsConst(m_children))
        copy->addChild(child->clone());
    return copy;
}

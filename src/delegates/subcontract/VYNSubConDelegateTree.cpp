#include "VYNSubConDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNTable.h"
#include "VYNOwnTransaction.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billelement.h"

#include <algorithm>

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kBillItemID = QStringLiteral("BillItemID");

} // namespace

bool VYNSubConDelegate::canMirrorBillElement(const IVYNRecordPtr &billElement)
{
    IVYNBillElementDelegate *elements = billElements();
    IVYNETenderDelegate *tenders = eTenders();
    if (!billElement || !elements)
        return false;
    const int kind = elements->getItemKind(billElement->id());
    if (kind != billelement::bkNormal && kind != billelement::bkPreliminaries)
        return false;
    if (elements->getItemType(billElement) == billelement::beSubPage)
        return false;
    // An element with e-tender pages is not let on its own.
    return !(tenders && tenders->pageOfElement(billElement));
}

IVYNRecordPtr VYNSubConDelegate::createSCProjectRow(int itemType, int parentId, int billElementId, int position)
{
    if (itemType == -1)
        return IVYNRecordPtr();
    VYNRecordListItem item(QStringLiteral("SCProject"));
    item.setAsInteger(kItemType, itemType);
    if (parentId > 0)
        item.setAsInteger(kItemPID, parentId);
    if (billElementId > 0)
        item.setAsInteger(kBillElementID, billElementId);
    return insertRecordItem(position, item);
}

IVYNRecordPtr VYNSubConDelegate::findMirrorNode(int billElementId, int parentId)
{
    IVYNTable *table = scProjects();
    return table ? table->findByCondition(VYNSqlCondition(kBillElementID, billElementId)
                                          & VYNSqlCondition(kItemPID, parentId))
                 : IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::mirrorBillElement(const IVYNRecordPtr &billElement, const IVYNRecordPtr &parent,
                                                   bool recursive, bool &failed)
{
    Visited visited;
    return mirrorBillElement(billElement, parent, recursive, failed, visited);
}

IVYNRecordPtr VYNSubConDelegate::mirrorBillElement(const IVYNRecordPtr &billElement, const IVYNRecordPtr &parent,
                                                   bool recursive, bool &failed, Visited &visited)
{
    if (!parent || !canMirrorBillElement(billElement) || visited.contains(billElement->id()))
        return IVYNRecordPtr();
    visited.insert(billElement->id());
    IVYNRecordPtr node = findMirrorNode(billElement->id(), parent->id());
    if (!node) {
        const int elementType = billElement->asInteger(kItemType, false);
        if (elementType < billelement::beBill || elementType > billelement::bePage)
            return IVYNRecordPtr();
        node = createSCProjectRow(elementType + 1, parent->id(), billElement->id(), -1);
        if (!node) {
            failed = true;
            return IVYNRecordPtr();
        }
    }
    if (recursive) {
        IVYNTable *elements = billElement->table();
        for (const IVYNRecordPtr &child : elements->createRecordList(kItemPID, billElement->id(), true)) {
            mirrorBillElement(child, node, true, failed, visited);
            if (failed)
                return IVYNRecordPtr();
        }
    }
    return node;
}

IVYNRecordPtr VYNSubConDelegate::getParentMirrorNode(const IVYNRecordPtr &billElement,
                                                     const IVYNRecordPtr &scProject, bool &failed)
{
    Visited visited;
    return getParentMirrorNode(billElement, scProject, failed, visited);
}

IVYNRecordPtr VYNSubConDelegate::getParentMirrorNode(const IVYNRecordPtr &billElement,
                                                     const IVYNRecordPtr &scProject, bool &failed, Visited &visited)
{
    if (!billElement || visited.contains(billElement->id()))
        return IVYNRecordPtr();
    visited.insert(billElement->id());
    const IVYNRecordPtr parentElement = billElement->masterRecord(kItemPID);
    if (!parentElement)
        return IVYNRecordPtr();
    if (parentElement->asInteger(kItemType, false) == billelement::beBill)
        return mirrorBillElement(parentElement, scProject, false, failed);
    const IVYNRecordPtr grandNode = getParentMirrorNode(parentElement, scProject, failed, visited);
    if (!grandNode)
        return IVYNRecordPtr();
    return mirrorBillElement(parentElement, grandNode, false, failed);
}

IVYNRecordPtr VYNSubConDelegate::mirrorBillElementWithPath(const IVYNRecordPtr &billElement,
                                                           const IVYNRecordPtr &scProject, bool &failed)
{
    const IVYNRecordPtr parentNode = getParentMirrorNode(billElement, scProject, failed);
    if (failed)
        return IVYNRecordPtr();
    return mirrorBillElement(billElement, parentNode ? parentNode : scProject, true, failed);
}

IVYNRecordList VYNSubConDelegate::billItemsAboveStructureItem(const IVYNRecordPtr &billElement)
{
    IVYNBillElementDelegate *elements = billElements();
    const IVYNRecordPtr structure = elements ? elements->getHeadBillItem(billElement) : IVYNRecordPtr();
    IVYNRecordList list;
    if (!structure)
        return list;
    QSet<int> visited{structure->id()};
    IVYNRecordPtr current = structure->masterRecord(kItemPID);
    while (current && !visited.contains(current->id())) {
        visited.insert(current->id());
        list.prepend(current);
        current = current->masterRecord(kItemPID);
    }
    return list;
}

bool VYNSubConDelegate::appendElementBillItems(IVYNRecordList &list, const IVYNRecordPtr &billElement)
{
    if (!canMirrorBillElement(billElement))
        return false;
    IVYNBillElementDelegate *elements = billElements();
    const IVYNRecordPtr structure = elements ? elements->getHeadBillItem(billElement) : IVYNRecordPtr();
    if (structure) {
        list.append(structure);
        list.append(structure->getDetailRecords(kItemPID, QStringLiteral("BillItem"), false, true));
    }
    return true;
}

IVYNRecordList VYNSubConDelegate::childNodes(const IVYNRecordPtr &node)
{
    IVYNTable *table = scProjects();
    return node && table ? table->createRecordList(kItemPID, node->id(), true) : IVYNRecordList();
}

IVYNRecordPtr VYNSubConDelegate::addBillElementToSCProject(const IVYNRecordPtr &billElement,
                                                           const IVYNRecordPtr &scProject)
{
    if (!scProject || !canMirrorBillElement(billElement))
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    bool failed = false;
    const IVYNRecordPtr node = mirrorBillElementWithPath(billElement, scProject, failed);
    if (!node || failed)
        return IVYNRecordPtr();
    IVYNRecordList list = billItemsAboveStructureItem(billElement);
    if (!appendElementBillItems(list, billElement) || !addBillItemsToSCProject(list, scProject))
        return IVYNRecordPtr();
    return transaction.commit() ? node : IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::copyMirrorNode(const IVYNRecordPtr &node, const IVYNRecordPtr &newParent,
                                                bool &failed, Visited &visited)
{
    // A node copied below itself would otherwise be copied again and again.
    if (!node || visited.contains(node->id()))
        return IVYNRecordPtr();
    visited.insert(node->id());
    const IVYNRecordPtr copy = mirrorBillElement(node->masterRecord(kBillElementID), newParent, false, failed);
    if (!copy)
        return IVYNRecordPtr();
    visited.insert(copy->id());
    for (const IVYNRecordPtr &child : childNodes(node)) {
        copyMirrorNode(child, copy, failed, visited);
        if (failed)
            return IVYNRecordPtr();
    }
    return copy;
}

IVYNRecordPtr VYNSubConDelegate::copyMirrorNodeToProject(const IVYNRecordPtr &node, const IVYNRecordPtr &target,
                                                         bool &failed)
{
    const IVYNRecordPtr element = node->masterRecord(kBillElementID);
    // Groups and subcontract projects mirror no bill element.
    if (!element)
        return IVYNRecordPtr();
    const IVYNRecordPtr parentNode = getParentMirrorNode(element, target, failed);
    if (failed)
        return IVYNRecordPtr();
    Visited visited;
    const IVYNRecordPtr copy = copyMirrorNode(node, parentNode ? parentNode : target, failed, visited);
    if (!copy || failed)
        return IVYNRecordPtr();
    IVYNRecordList list = billItemsAboveStructureItem(element);
    if (!appendElementBillItems(list, element))
        return IVYNRecordPtr();
    IVYNRecordList assigned;
    IVYNRecordList missing;
    if (!filterBySCProject(assigned, list, getSCProject(node), true)
        || !filterBySCProject(missing, assigned, target, false))
        return IVYNRecordPtr();
    for (const IVYNRecordPtr &billItem : qAsConst(missing)) {
        if (!createSCItem(billItem, target, false)) {
            failed = true;
            return IVYNRecordPtr();
        }
    }
    return copy;
}

IVYNRecordPtr VYNSubConDelegate::copySCProjectToGroup(const IVYNRecordPtr &node, const IVYNRecordPtr &group)
{
    if (typeOf(node) != 1)
        return IVYNRecordPtr();
    const IVYNRecordPtr project = newSCProject(group);
    if (!project)
        return IVYNRecordPtr();
    // The source still holds its name, so the copy keeps the new default name.
    setSCProjectName(project, node->asString(QStringLiteral("Description")));
    for (const IVYNRecordPtr &child : childNodes(node)) {
        bool failed = false;
        copyMirrorNodeToProject(child, project, failed);
        // A node with nothing assigned is copied as a bare node; only a refused write fails the copy.
        if (failed)
            return IVYNRecordPtr();
    }
    return project;
}

IVYNRecordPtr VYNSubConDelegate::copySCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target)
{
    if (!node || !target)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    IVYNRecordPtr copy;
    switch (typeOf(target)) {
    case 1: {
        bool failed = false;
        copy = copyMirrorNodeToProject(node, target, failed);
        break;
    }
    case 0:
        copy = copySCProjectToGroup(node, target);
        break;
    default:
        // Assignments under a mirror node would name the node instead of a subcontract project.
        break;
    }
    return copy && transaction.commit() ? copy : IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::moveSCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target)
{
    if (!node || !target)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    const QString name = node->asString(QStringLiteral("Description"));
    const IVYNRecordPtr copy = copySCProjectNode(node, target);
    if (!copy)
        return IVYNRecordPtr();
    // A node moved to where it already is stays; removing it would remove the "copy" too.
    if (sameRow(copy, node))
        return transaction.commit() ? node : IVYNRecordPtr();
    if (isAncestorOf(node, copy) || !removeNode(node))
        return IVYNRecordPtr();
    // The name is free once the source is gone, so a moved project keeps it.
    if (typeOf(copy) == 1)
        setSCProjectName(copy, name);
    return transaction.commit() ? copy : IVYNRecordPtr();
}

bool VYNSubConDelegate::removeNode(const IVYNRecordPtr &node)
{
    if (!removeSCItemsOfNode(node))
        return false;
    return removeRecord(node);
}

bool VYNSubConDelegate::removeSCProject(const IVYNRecordPtr &node)
{
    VYNOwnTransaction transaction(model());
    return removeNode(node) && transaction.commit();
}

bool VYNSubConDelegate::removeSCProjectById(int id)
{
    const IVYNRecordPtr node = getSCProjectById(id);
    return node && removeSCProject(node);
}

bool VYNSubConDelegate::removeSCItemsOfNode(const IVYNRecordPtr &node)
{
    IVYNRecordList list;
    SCItemCache cache;
    Visited visited;
    if (!collectSCItemsOfNode(list, node, cache, visited))
        return false;
    return removeRows(scItems(), list);
}

bool VYNSubConDelegate::collectSCItemsOfNode(IVYNRecordList &list, const IVYNRecordPtr &node, SCItemCache &cache,
                                             Visited &visited)
{
    if (!node || visited.contains(node->id()))
        return false;
    visited.insert(node->id());
    const IVYNRecordPtr project = getSCProject(node);
    if (!project)
        return false;
    if (!cache.contains(project->id()))
        cache.insert(project->id(), scItemsOfProject(project->id()));
    if (!node->isNull(kBillElementID)) {
        IVYNTable *billItemTable = findTable(QStringLiteral("BillItem"));
        const IVYNRecordList elementItems = billItemTable
                                                ? billItemTable->createRecordList(kBillElementID,
                                                                                  node->asInteger(kBillElementID, true),
                                                                                  true)
                                                : IVYNRecordList();
        if (elementItems.isEmpty())
            return false;
        QSet<int> ids;
        for (const IVYNRecordPtr &billItem : elementItems)
            ids.insert(billItem->id());
        QSet<int> listed;
        for (const IVYNRecordPtr &row : qAsConst(list))
            listed.insert(row->id());
        for (const IVYNRecordPtr &scItem : cache.value(project->id())) {
            if (ids.contains(scItem->asInteger(kBillItemID, true)))
                appendOnce(list, listed, scItem);
        }
    }
    for (const IVYNRecordPtr &child : childNodes(node))
        collectSCItemsOfNode(list, child, cache, visited);
    return true;
}

bool VYNSubConDelegate::moveSCRecord(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    IVYNTable *table = moved ? moved->table() : nullptr;
    if (!table || !anchor || anchor->table() != table)
        return false;
    const int from = moved->recno();
    const int position = anchor->recno();
    // The moved row leaves its old place, which shifts the rows behind it.
    int to = position;
    if (after && from > position)
        to = position + 1;
    else if (!after && from < position)
        to = position - 1;
    return table->move(from, to);
}

IVYNRecordList VYNSubConDelegate::sortedByBillElement(IVYNRecordList nodes)
{
    QHash<int, int> keys;
    for (const IVYNRecordPtr &node : qAsConst(nodes)) {
        const IVYNRecordPtr element = node->masterRecord(kBillElementID);
        keys.insert(node->id(), element ? element->recno() : -1);
    }
    std::stable_sort(nodes.begin(), nodes.end(), [&keys](const IVYNRecordPtr &a, const IVYNRecordPtr &b) {
        return keys.value(a->id()) < keys.value(b->id());
    });
    return nodes;
}

IVYNRecordList VYNSubConDelegate::getSCNodesUnder(int parentId)
{
    IVYNTable *table = scProjects();
    if (!table)
        return IVYNRecordList();
    IVYNRecordList result;
    // Bill, element and page nodes below a subcontract project: three levels.
    for (const IVYNRecordPtr &first : sortedByBillElement(table->createRecordList(kItemPID, parentId, true))) {
        result.append(first);
        for (const IVYNRecordPtr &second : sortedByBillElement(childNodes(first))) {
            result.append(second);
            result.append(sortedByBillElement(childNodes(second)));
        }
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getSCNodesOfStructureItems(const IVYNRecordList &billItems)
{
    IVYNTable *table = scProjects();
    if (!table)
        return IVYNRecordList();
    IVYNRecordList result;
    for (const IVYNRecordPtr &billItem : billItems) {
        if (!isStructureItem(billItem))
            continue;
        result.append(table->createRecordList(kBillElementID, billItem->asInteger(kBillElementID, true), true));
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getSCItemsOfNode(const int &nodeId)
{
    const IVYNRecordPtr node = getSCProjectById(nodeId);
    const IVYNRecordPtr project = getSCProject(node);
    const IVYNRecordList items = project ? getSCItemsOfSCProject(project->id()) : IVYNRecordList();
    IVYNBillElementDelegate *elements = billElements();
    if (items.isEmpty() || !elements)
        return IVYNRecordList();
    const bool fromProject = typeOf(node) == 1;
    const IVYNRecordList nodes = fromProject ? childNodes(node) : IVYNRecordList{node};
    IVYNRecordList result;
    QSet<int> taken;
    for (const IVYNRecordPtr &current : nodes) {
        const IVYNRecordPtr structure = elements->getHeadBillItem(current->masterRecord(kBillElementID));
        if (!structure)
            continue;
        QSet<int> below;
        for (const IVYNRecordPtr &billItem :
             structure->getDetailRecords(kItemPID, QStringLiteral("BillItem"), false, true))
            below.insert(billItem->id());
        if (fromProject)
            below.insert(structure->id());
        for (const IVYNRecordPtr &scItem : items) {
            if (below.contains(scItem->asInteger(kBillItemID, true)))
                appendOnce(result, taken, scItem);
        }
    }
    return result;
}

#include "VYNSubConDelegate.h"

#include "IVYNTable.h"
#include "VYNOwnTransaction.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billitem.h"

#include "VYNLog.h"

#include <algorithm>

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const QString kBillItemID = QStringLiteral("BillItemID");
const QString kSCProjectID = QStringLiteral("SCProjectID");
const QString kBillElementID = QStringLiteral("BillElementID");

QSet<int> idsOf(const IVYNRecordList &records)
{
    QSet<int> ids;
    for (const IVYNRecordPtr &record : records) {
        if (record)
            ids.insert(record->id());
    }
    return ids;
}

bool isHeadingOrNote(int type)
{
    return type == billitem::biHeading || type == billitem::biNote;
}

} // namespace

bool VYNSubConDelegate::isStructureItem(const IVYNRecordPtr &billItem)
{
    IVYNBillItemDelegate *items = billItems();
    return billItem && items && items->isElementRow(billItem);
}

int VYNSubConDelegate::billItemType(const IVYNRecordPtr &billItem)
{
    IVYNBillItemDelegate *items = billItems();
    return items ? items->itemType(billItem, false) : -1;
}

IVYNRecordList VYNSubConDelegate::childrenOf(const IVYNRecordPtr &billItem)
{
    IVYNBillItemDelegate *items = billItems();
    return billItem && items ? items->childItems(billItem) : IVYNRecordList();
}

IVYNRecordPtr VYNSubConDelegate::parentOf(const IVYNRecordPtr &billItem)
{
    return billItem ? billItem->masterRecord(kItemPID) : IVYNRecordPtr();
}

IVYNRecordList VYNSubConDelegate::getRelatedBillItems(const IVYNRecordPtr &billItem, bool withStructureItems)
{
    if (!billItem || isStructureItem(billItem))
        return IVYNRecordList();
    const int type = billItemType(billItem);
    IVYNRecordList result = getAncestorContextItems(billItem, type, withStructureItems);
    result.append(getSiblingContextItems(billItem, type));
    result.append(getDescendantItems(billItem, type, false));
    return result;
}

IVYNRecordList VYNSubConDelegate::getDescendantItems(const IVYNRecordPtr &billItem, int itemType, bool includeType2)
{
    IVYNRecordList result;
    Visited visited;
    collectDescendantItems(billItem, itemType, includeType2, result, visited);
    return result;
}

void VYNSubConDelegate::collectDescendantItems(const IVYNRecordPtr &billItem, int itemType, bool includeType2,
                                               IVYNRecordList &out, Visited &visited)
{
    if (!billItem || itemType == -1 || isStructureItem(billItem)
        || (itemType == billitem::biUnitRateSubItem && !includeType2) || visited.contains(billItem->id()))
        return;
    visited.insert(billItem->id());
    for (const IVYNRecordPtr &child : childrenOf(billItem)) {
        out.append(child);
        collectDescendantItems(child, billItemType(child), true, out, visited);
    }
}

IVYNRecordList VYNSubConDelegate::getType2Children(const IVYNRecordPtr &billItem)
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &child : childrenOf(billItem)) {
        if (billItemType(child) == billitem::biUnitRateSubItem)
            result.append(child);
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getPrecedingHeadingItems(const IVYNRecordPtr &billItem)
{
    IVYNRecordList result;
    if (billItemType(billItem) == -1 || isStructureItem(billItem))
        return result;
    const IVYNRecordList siblings = childrenOf(parentOf(billItem));
    int index = -1;
    for (int i = 0; i < siblings.size(); ++i) {
        if (siblings.at(i)->id() == billItem->id())
            index = i;
    }
    for (int i = index - 1; i >= 0; --i) {
        const IVYNRecordPtr &sibling = siblings.at(i);
        const int type = billItemType(sibling);
        const IVYNRecordList below = getDescendantItems(sibling, type, true);
        for (int j = below.size() - 1; j >= 0; --j) {
            if (!isHeadingOrNote(billItemType(below.at(j))))
                return result;
            result.prepend(below.at(j));
        }
        if (!isHeadingOrNote(type))
            return result;
        result.prepend(sibling);
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getSiblingContextItems(const IVYNRecordPtr &billItem, int itemType)
{
    IVYNRecordList result;
    if (itemType == -1 || isStructureItem(billItem))
        return result;
    const IVYNRecordPtr parent = parentOf(billItem);
    if (isStructureItem(parent))
        return IVYNRecordList{billItem};
    IVYNBillItemDelegate *items = billItems();
    const IVYNRecordList siblings = childrenOf(parent);
    int index = -1;
    for (int i = 0; i < siblings.size(); ++i) {
        if (siblings.at(i)->id() == billItem->id())
            index = i;
    }
    const bool typeTwoOrNote = itemType == billitem::biUnitRateSubItem || itemType == billitem::biNote;
    const int rate = items ? items->rateType(billItem) : -1;
    const bool withSplitRows = items && rate != billitem::rtAmountOnly && rate != billitem::rtNotPriced
                               && items->sharesSplitApplyUnit(billItem);
    const auto prependNote = [this, &result](const IVYNRecordPtr &note) {
        result.prepend(note);
        const IVYNRecordList children = getType2Children(note);
        for (int j = children.size() - 1; j >= 0; --j)
            result.prepend(children.at(j));
    };
    for (int i = siblings.size() - 1; i >= 0; --i) {
        const IVYNRecordPtr &sibling = siblings.at(i);
        const int type = billItemType(sibling);
        if (typeTwoOrNote) {
            if (type == billitem::biNote)
                prependNote(sibling);
            else if (type == billitem::biUnitRateSubItem)
                result.prepend(sibling);
            continue;
        }
        if (i == index || type == billitem::biUnitRateSubItem)
            result.prepend(sibling);
        else if (i < index && type == billitem::biNote)
            prependNote(sibling);
        else if (i < index && type == billitem::biSplitItem && withSplitRows)
            result.prepend(sibling);
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getAncestorContextItems(const IVYNRecordPtr &billItem, int itemType,
                                                          bool withStructureItems)
{
    IVYNRecordList result;
    if (itemType == -1 || isStructureItem(billItem))
        return result;
    IVYNRecordPtr current = billItem;
    IVYNRecordPtr parent = parentOf(billItem);
    Visited visited{billItem->id()};
    while (parent && !visited.contains(parent->id())) {
        visited.insert(parent->id());
        if (isStructureItem(parent)) {
            IVYNRecordList front = getPrecedingHeadingItems(current);
            if (withStructureItems) {
                IVYNRecordList chain;
                IVYNRecordPtr structure = parent;
                QSet<int> seen;
                while (structure && isStructureItem(structure) && !seen.contains(structure->id())) {
                    seen.insert(structure->id());
                    chain.prepend(structure);
                    structure = parentOf(structure);
                }
                front = chain + front;
            }
            return front + result;
        }
        if (current->id() != billItem->id()) {
            const IVYNRecordList children = childrenOf(parent);
            int index = children.size();
            for (int i = 0; i < children.size(); ++i) {
                if (children.at(i)->id() == current->id())
                    index = i;
            }
            IVYNRecordList front;
            for (int i = children.size() - 1; i >= 0; --i) {
                const IVYNRecordPtr &child = children.at(i);
                const int type = billItemType(child);
                if (type == billitem::biUnitRateSubItem) {
                    front.prepend(child);
                } else if (type == billitem::biNote && i < index) {
                    front.prepend(child);
                    const IVYNRecordList typeTwo = getType2Children(child);
                    for (int j = typeTwo.size() - 1; j >= 0; --j)
                        front.prepend(typeTwo.at(j));
                }
            }
            result = front + result;
        }
        result.prepend(parent);
        current = parent;
        parent = parentOf(parent);
    }
    return result;
}

IVYNRecordPtr VYNSubConDelegate::createSCItem(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject,
                                              bool recursive)
{
    Visited visited;
    return createSCItem(billItem, scProject, recursive, visited);
}

IVYNRecordPtr VYNSubConDelegate::createSCItem(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject,
                                              bool recursive, Visited &visited)
{
    if (!billItem || !scProject || visited.contains(billItem->id()))
        return IVYNRecordPtr();
    visited.insert(billItem->id());
    VYNRecordListItem item(QStringLiteral("SCItem"));
    item.setAsInteger(kBillItemID, billItem->id());
    item.setAsInteger(kSCProjectID, scProject->id());
    const IVYNRecordPtr scItem = insertRecordItem(-1, item);
    if (scItem && recursive) {
        for (const IVYNRecordPtr &child : childrenOf(billItem)) {
            if (!createSCItem(child, scProject, true, visited))
                return IVYNRecordPtr();
        }
    }
    return scItem;
}

bool VYNSubConDelegate::addBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject)
{
    if (billItems.isEmpty())
        return true;
    IVYNRecordList missing;
    if (!filterBySCProject(missing, billItems, scProject, false))
        return false;
    // A bill item may stand twice in a gathered list; it gets one assignment.
    QSet<int> created;
    for (const IVYNRecordPtr &billItem : qAsConst(missing)) {
        if (created.contains(billItem->id()))
            continue;
        created.insert(billItem->id());
        if (!createSCItem(billItem, scProject, false))
            return false;
    }
    return true;
}

bool VYNSubConDelegate::filterBySCProject(IVYNRecordList &out, const IVYNRecordList &billItems,
                                          const IVYNRecordPtr &scProject, bool assigned)
{
    if (billItems.isEmpty() || !scProject)
        return false;
    const IVYNRecordList rows = scItemsOfProject(scProject->id());
    if (rows.isEmpty()) {
        if (!assigned)
            out = billItems;
        return true;
    }
    QSet<int> ids;
    for (const IVYNRecordPtr &row : rows)
        ids.insert(row->asInteger(kBillItemID, true));
    for (const IVYNRecordPtr &billItem : billItems) {
        if (billItem && ids.contains(billItem->id()) == assigned)
            out.append(billItem);
    }
    return true;
}

bool VYNSubConDelegate::getSCItemsOfBillItems(IVYNRecordList &out, const IVYNRecordList &billItems,
                                              const IVYNRecordPtr &scProject)
{
    if (billItems.isEmpty() || !scProject)
        return false;
    const IVYNRecordList rows = scItemsOfProject(scProject->id());
    if (rows.isEmpty())
        return true;
    out.clear();
    const QSet<int> ids = idsOf(billItems);
    for (const IVYNRecordPtr &row : rows) {
        if (ids.contains(row->asInteger(kBillItemID, true)))
            out.append(row);
    }
    return true;
}

IVYNRecordPtr VYNSubConDelegate::getBillItemOfSCItem(const IVYNRecordPtr &scItem)
{
    return scItem ? scItem->masterRecord(kBillItemID) : IVYNRecordPtr();
}

IVYNRecordList VYNSubConDelegate::scItemsOfProject(int scProjectId)
{
    IVYNTable *table = scItems();
    return table ? table->createRecordList(kSCProjectID, scProjectId, true) : IVYNRecordList();
}

IVYNRecordPtr VYNSubConDelegate::addBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject)
{
    if (!billItem || !scProject || isStructureItem(billItem))
        return IVYNRecordPtr();
    const IVYNRecordPtr element = billItem->masterRecord(kBillElementID);
    if (!element)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    bool failed = false;
    if (!mirrorBillElementWithPath(element, scProject, failed) || failed)
        return IVYNRecordPtr();
    const IVYNRecordList related = getRelatedBillItems(billItem, true);
    if (related.isEmpty() || !addBillItemsToSCProject(related, scProject) || !transaction.commit())
        return IVYNRecordPtr();
    return getSCItem(scProject->id(), billItem->id());
}

bool VYNSubConDelegate::copyBillItems(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                      const IVYNRecordPtr &to)
{
    if (billItems.isEmpty() || !from || !to)
        return false;
    IVYNRecordList collected;
    QSet<int> collectedIds;
    IVYNRecordList elements;
    QSet<int> elementIds;
    for (const IVYNRecordPtr &billItem : billItems) {
        for (const IVYNRecordPtr &related : getRelatedBillItems(billItem, true))
            appendOnce(collected, collectedIds, related);
        appendOnce(elements, elementIds, billItem ? billItem->masterRecord(kBillElementID) : IVYNRecordPtr());
    }
    for (const IVYNRecordPtr &element : qAsConst(elements)) {
        bool failed = false;
        mirrorBillElementWithPath(element, to, failed);
        if (failed)
            return false;
    }
    IVYNRecordList assigned;
    IVYNRecordList missing;
    if (!filterBySCProject(assigned, collected, from, true) || !filterBySCProject(missing, assigned, to, false))
        return false;
    for (const IVYNRecordPtr &billItem : qAsConst(missing)) {
        if (!createSCItem(billItem, to, false))
            return false;
    }
    return true;
}

bool VYNSubConDelegate::copyBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                                 const IVYNRecordPtr &to)
{
    // The mirror nodes made for a copy that fails go with it.
    VYNOwnTransaction transaction(model());
    return copyBillItems(billItems, from, to) && transaction.commit();
}

IVYNRecordPtr VYNSubConDelegate::copyBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                                         const IVYNRecordPtr &to)
{
    if (!billItem || !to)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    if (!copyBillItems(IVYNRecordList{billItem}, from, to))
        return IVYNRecordPtr();
    // Null also when only the item's neighbours were copied: then nothing is kept.
    const IVYNRecordPtr scItem = getSCItem(to->id(), billItem->id());
    return scItem && transaction.commit() ? scItem : IVYNRecordPtr();
}

bool VYNSubConDelegate::removeBillItems(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject,
                                        bool withRelated)
{
    if (billItems.isEmpty() || !scProject)
        return false;
    IVYNRecordList doomed;
    if (!withRelated) {
        if (!getSCItemsOfBillItems(doomed, billItems, scProject))
            return false;
        return removeRows(scItems(), doomed);
    }
    QSet<int> requested;
    IVYNRecordList related;
    QSet<int> relatedIds;
    for (const IVYNRecordPtr &billItem : billItems) {
        const IVYNRecordList list = getRelatedBillItems(billItem, true);
        if (list.isEmpty())
            continue;
        requested.insert(billItem->id());
        for (const IVYNRecordPtr &row : list)
            appendOnce(related, relatedIds, row);
    }
    IVYNRecordList candidates;
    if (!getSCItemsOfBillItems(candidates, related, scProject))
        return false;
    // A shared heading or note stays while a bill item that remains still needs it.
    QSet<int> needed;
    for (const IVYNRecordPtr &scItem : scItemsOfProject(scProject->id())) {
        const IVYNRecordPtr remaining = getBillItemOfSCItem(scItem);
        if (!remaining || relatedIds.contains(remaining->id()))
            continue;
        needed.unite(idsOf(getRelatedBillItems(remaining, true)));
    }
    for (const IVYNRecordPtr &candidate : qAsConst(candidates)) {
        const int billItemId = candidate->asInteger(kBillItemID, true);
        if (!needed.contains(billItemId) || requested.contains(billItemId))
            doomed.append(candidate);
    }
    return removeRows(scItems(), doomed);
}

bool VYNSubConDelegate::removeBillItemsFromSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject,
                                                     bool withRelated)
{
    return removeBillItems(billItems, scProject, withRelated);
}

bool VYNSubConDelegate::removeBillItemFromSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject,
                                                    bool withRelated)
{
    if (!billItem)
        return false;
    return removeBillItems(IVYNRecordList{billItem}, scProject, withRelated);
}

bool VYNSubConDelegate::moveBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                                 const IVYNRecordPtr &to)
{
    VYNOwnTransaction transaction(model());
    if (!copyBillItems(billItems, from, to))
        return false;
    // Within one project the items are already where they should be; removing them would lose them.
    if (!sameRow(from, to) && !removeBillItems(billItems, from, false))
        return false;
    return transaction.commit();
}

IVYNRecordPtr VYNSubConDelegate::moveBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                                         const IVYNRecordPtr &to)
{
    if (!billItem || !to)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    if (!copyBillItems(IVYNRecordList{billItem}, from, to))
        return IVYNRecordPtr();
    const IVYNRecordPtr scItem = getSCItem(to->id(), billItem->id());
    if (!scItem)
        return IVYNRecordPtr();
    if (!sameRow(from, to) && !removeBillItems(IVYNRecordList{billItem}, from, false))
        return IVYNRecordPtr();
    return transaction.commit() ? scItem : IVYNRecordPtr();
}

void VYNSubConDelegate::syncSCProjectsOfBillItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target)
        return;
    const auto contains = [](const IVYNRecordList &projects, const IVYNRecordPtr &project) {
        return std::any_of(projects.cbegin(), projects.cend(),
                           [&project](const IVYNRecordPtr &p) { return p->id() == project->id(); });
    };
    // Both bill items end up in the same projects, or nothing changes.
    VYNOwnTransaction transaction(model());
    bool ok = true;
    for (const IVYNRecordPtr &project : getSCProjectsOfBillItem(target)) {
        if (!contains(getSCProjectsOfBillItem(source), project))
            ok = ok && removeBillItems(IVYNRecordList{target}, project, false);
    }
    for (const IVYNRecordPtr &project : getSCProjectsOfBillItem(source)) {
        if (!contains(getSCProjectsOfBillItem(target), project))
            ok = ok && addBillItemToSCProject(target, project);
    }
    if (!ok) {
        VYN_LOG_ERROR(QStringLiteral("Bill item %1 could not be given the subcontract projects of bill item %2")
                          .arg(target->id())
                          .arg(source->id()));
        transaction.rollback();
        return;
    }
    transaction.commit();
}

IVYNRecordList VYNSubConDelegate::getSCProjectsOfBillItem(const IVYNRecordPtr &billItem)
{
    IVYNRecordList result;
    QSet<int> seen;
    for (const IVYNRecordPtr &scItem : getSCItemsOfBillItem(billItem)) {
        const int projectId = scItem->asInteger(kSCProjectID, true);
        if (seen.contains(projectId))
            continue;
        seen.insert(projectId);
        if (const IVYNRecordPtr project = scItem->masterRecord(kSCProjectID))
            result.append(project);
    }
    return result;
}

IVYNRecordList VYNSubConDelegate::getSCItemsOfSCProject(int scProjectId)
{
    IVYNTable *billItemTable = findTable(QStringLiteral("BillItem"));
    if (!billItemTable)
        return IVYNRecordList();
    QList<QPair<int, IVYNRecordPtr>> ordered;
    for (const IVYNRecordPtr &scItem : scItemsOfProject(scProjectId)) {
        const IVYNRecordPtr billItem = billItemTable->findByID(scItem->asInteger(kBillItemID, true));
        if (billItem)
            ordered.append(qMakePair(billItem->recno(), scItem));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QPair<int, IVYNRecordPtr> &a, const QPair<int, IVYNRecordPtr> &b) {
                         return a.first < b.first;
                     });
    IVYNRecordList result;
    for (const auto &entry : qAsConst(ordered))
        result.append(entry.second);
    return result;
}

IVYNRecordPtr VYNSubConDelegate::getSCItem(int scProjectId, int billItemId)
{
    IVYNTable *table = scItems();
    return table ? table->findByCondition(VYNSqlCondition(kSCProjectID, scProjectId)
                                          & VYNSqlCondition(kBillItemID, billItemId))
                 : IVYNRecordPtr();
}

IVYNRecordList VYNSubConDelegate::getSCItemsOfBillItem(const IVYNRecordPtr &billItem)
{
    IVYNTable *table = scItems();
    return billItem && table ? table->createRecordList(kBillItemID, billItem->id(), true) : IVYNRecordList();
}

IVYNRecordPtr VYNSubConDelegate::getSCProjectOfSCItem(const IVYNRecordPtr &scItem)
{
    return scItem ? scItem->masterRecord(kSCProjectID) : IVYNRecordPtr();
}

bool VYNSubConDelegate::isInSCProject(const IVYNRecordPtr &billItem)
{
    IVYNTable *table = scItems();
    return billItem && table && table->findByCondition(VYNSqlCondition(kBillItemID, billItem->id()));
}

bool VYNSubConDelegate::canAddToSCProject(const IVYNRecordPtr &billItem)
{
    return billItem && !isStructureItem(billItem);
}

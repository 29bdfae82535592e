#include "VYNSubConDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNModelException.h"
#include "VYNOwnTransaction.h"
#include "VYNRecordListItem.h"
#include "VYNSCBillItemFieldCalCulator.h"
#include "VYNSqlCondition.h"

#include "VYNLog.h"

#include <QCoreApplication>

namespace {

const QString kSCProject = QStringLiteral("SCProject");
const QString kSCItem = QStringLiteral("SCItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kDescription = QStringLiteral("Description");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kActiveGroup = QStringLiteral("ActiveSCGroupID");
const QString kAmount = QStringLiteral("Amount");

} // namespace

VYNSubConDelegate::VYNSubConDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
}

VYNSubConDelegate::~VYNSubConDelegate()
{
    // The field schema outlives the delegate: take back the calculator that points at it.
    IVYNTable *items = scItems();
    IVYNFieldSchema *field = items ? items->getTableSchema()->findFieldSchema(kAmount) : nullptr;
    auto *calculator = field ? dynamic_cast<VYNSCBillItemFieldCalCulator *>(field->getCalculator()) : nullptr;
    if (calculator && calculator->subConDelegate() == this)
        field->setNullCalculator(nullptr, field->getFieldAttrType());
}

void VYNSubConDelegate::initDelegate()
{
    VYNProjectDelegate::initDelegate();
    IVYNTable *items = scItems();
    IVYNFieldSchema *field = items ? items->getTableSchema()->findFieldSchema(kAmount) : nullptr;
    if (field)
        field->setNullCalculator(new VYNSCBillItemFieldCalCulator(this, kAmount), faNormal);
}

IVYNTable *VYNSubConDelegate::scProjects()
{
    return findTable(kSCProject);
}

IVYNTable *VYNSubConDelegate::scItems()
{
    return findTable(kSCItem);
}

IVYNTable *VYNSubConDelegate::rateDetails()
{
    return findTable(QStringLiteral("SubconRateDetail"));
}

IVYNTable *VYNSubConDelegate::expandColRelations()
{
    return findTable(QStringLiteral("SCProjectExpandColRelation"));
}

IVYNBillItemDelegate *VYNSubConDelegate::billItems()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

IVYNBillElementDelegate *VYNSubConDelegate::billElements()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billElementDelegate() : nullptr;
}

IVYNETenderDelegate *VYNSubConDelegate::eTenders()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->eTenderDelegate() : nullptr;
}

int VYNSubConDelegate::typeOf(const IVYNRecordPtr &row)
{
    return row ? row->asInteger(kItemType, false) : -1;
}

IVYNRecordPtr VYNSubConDelegate::ancestorOfType(const IVYNRecordPtr &row, int itemType)
{
    QSet<int> visited;
    IVYNRecordPtr current = row;
    // A cycle of parent links ends the walk without a result.
    while (current && !visited.contains(current->id())) {
        if (typeOf(current) == itemType)
            return current;
        visited.insert(current->id());
        current = current->masterRecord(kItemPID);
    }
    return IVYNRecordPtr();
}

bool VYNSubConDelegate::isAncestorOf(const IVYNRecordPtr &ancestor, const IVYNRecordPtr &row)
{
    if (!ancestor || !row)
        return false;
    QSet<int> visited;
    IVYNRecordPtr current = row->masterRecord(kItemPID);
    while (current && !visited.contains(current->id())) {
        if (current->id() == ancestor->id())
            return true;
        visited.insert(current->id());
        current = current->masterRecord(kItemPID);
    }
    return false;
}

bool VYNSubConDelegate::sameRow(const IVYNRecordPtr &a, const IVYNRecordPtr &b)
{
    if (!a || !b)
        return !a && !b;
    return a->table() == b->table() && a->id() == b->id();
}

void VYNSubConDelegate::appendOnce(IVYNRecordList &list, QSet<int> &ids, const IVYNRecordPtr &row)
{
    if (row && !ids.contains(row->id())) {
        ids.insert(row->id());
        list.append(row);
    }
}

bool VYNSubConDelegate::removeRows(IVYNTable *table, const IVYNRecordList &rows)
{
    if (!table)
        return false;
    try {
        return table->removeRecords(rows);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Subcontract rows of %1 could not be removed: %2")
                          .arg(table->getTableName(), error.getMessage()));
        return false;
    }
}

IVYNRecordPtr VYNSubConDelegate::newSCGroup(const QString &name)
{
    if (isSCGroupNameExist(name))
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    const IVYNRecordPtr group = createSCProjectRow(0, -1, -1, -1);
    if (!group)
        return IVYNRecordPtr();
    if (!name.isEmpty())
        group->setAsString(kDescription, name);
    return transaction.commit() ? group : IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::newSCProject(const IVYNRecordPtr &group)
{
    const IVYNRecordPtr owner = group ? group : getActiveSCGroup();
    // A project under anything but a group would break the tree.
    if (typeOf(owner) != 0)
        return IVYNRecordPtr();
    VYNOwnTransaction transaction(model());
    const IVYNRecordPtr project = createSCProjectRow(1, owner->id(), -1, -1);
    if (!project || setSCProjectName(project, genSCProjectName()) != 3 || !transaction.commit())
        return IVYNRecordPtr();
    return project;
}

int VYNSubConDelegate::setSCProjectName(const IVYNRecordPtr &row, const QString &name)
{
    if (!row)
        return -1;
    switch (typeOf(row)) {
    case 0:
        if (name.isEmpty())
            return 1;
        row->setAsString(kDescription, name);
        return 3;
    case 1:
        if (name.isEmpty())
            return 4;
        if (isSCProjectNameExist(name))
            return 2;
        row->setAsString(kDescription, name);
        return 3;
    default: {
        // A mirror node shows its bill element's name, so renaming it renames the element.
        const IVYNRecordPtr element = row->masterRecord(kBillElementID);
        if (!element)
            return -1;
        element->setAsString(kDescription, name);
        return 3;
    }
    }
}

QString VYNSubConDelegate::genSCProjectName()
{
    const QString pattern = QCoreApplication::translate("VYNSubConDelegate", "分包工程%1");
    QSet<QString> names;
    if (IVYNTable *table = scProjects()) {
        for (const IVYNRecordPtr &row : table->createRecordList(VYNSqlCondition(kItemType, 1), true))
            names.insert(row->asString(kDescription));
    }
    int number = 1;
    while (names.contains(pattern.arg(number)))
        ++number;
    return pattern.arg(number);
}

bool VYNSubConDelegate::isSCProjectNameExist(const QString &name)
{
    IVYNTable *table = scProjects();
    if (!table)
        return false;
    for (const IVYNRecordPtr &row : table->createRecordList(VYNSqlCondition(), true)) {
        if (typeOf(row) == 1 && row->asString(kDescription) == name)
            return true;
    }
    return false;
}

bool VYNSubConDelegate::isSCGroupNameExist(const QString &name)
{
    IVYNTable *table = scProjects();
    if (!table)
        return false;
    for (const IVYNRecordPtr &row : table->createRecordList(VYNSqlCondition(), true)) {
        if (typeOf(row) == 0 && row->asString(kDescription) == name)
            return true;
    }
    return false;
}

int VYNSubConDelegate::getSCItemType(const IVYNRecordPtr &row)
{
    return typeOf(row);
}

IVYNRecordPtr VYNSubConDelegate::getActiveSCGroup()
{
    const IVYNRecordPtr info = projectInfoRecord();
    if (!info || !info->hasField(kActiveGroup))
        return IVYNRecordPtr();
    return info->masterRecord(kActiveGroup);
}

bool VYNSubConDelegate::setActiveSCGroup(const IVYNRecordPtr &row)
{
    const IVYNRecordPtr group = getSCGroup(row);
    // Written where getActiveSCGroup reads it: the project's own row, which need not be the table's first.
    const IVYNRecordPtr info = projectInfoRecord();
    if (!group || !info || !info->hasField(kActiveGroup))
        return false;
    info->setAsInteger(kActiveGroup, group->id());
    return true;
}

IVYNRecordPtr VYNSubConDelegate::getSCGroupById(int id)
{
    return getSCGroup(getSCProjectById(id));
}

IVYNRecordPtr VYNSubConDelegate::getSCGroup(const IVYNRecordPtr &row)
{
    return ancestorOfType(row, 0);
}

IVYNRecordList VYNSubConDelegate::getSCGroups()
{
    IVYNTable *table = scProjects();
    return table ? table->createRecordList(VYNSqlCondition(kItemType, 0), true) : IVYNRecordList();
}

bool VYNSubConDelegate::isInActiveSCGroup(const IVYNRecordPtr &row)
{
    return sameRow(getSCGroup(row), getActiveSCGroup());
}

IVYNRecordList VYNSubConDelegate::getSCProjects(bool ofActiveGroup)
{
    IVYNTable *table = scProjects();
    if (!table)
        return IVYNRecordList();
    if (!ofActiveGroup)
        return table->createRecordList(VYNSqlCondition(kItemType, 1), true);
    const IVYNRecordPtr group = getActiveSCGroup();
    return group ? table->createRecordList(kItemPID, group->id(), true) : IVYNRecordList();
}

IVYNRecordPtr VYNSubConDelegate::getSCProjectById(int id)
{
    IVYNTable *table = scProjects();
    return table ? table->findByID(id) : IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::getSCProject(const IVYNRecordPtr &row)
{
    return ancestorOfType(row, 1);
}

IVYNRecordPtr VYNSubConDelegate::getTopLevelRecord(const IVYNRecordPtr &record)
{
    QSet<int> visited;
    IVYNRecordPtr current = record;
    while (current && !visited.contains(current->id())) {
        if (current->asInteger(kItemType, true) == 1)
            return current;
        visited.insert(current->id());
        current = current->masterRecord(kItemPID);
    }
    return IVYNRecordPtr();
}

bool VYNSubConDelegate::removeRecord(const IVYNRecordPtr &row)
{
    IVYNTable *table = row ? row->table() : nullptr;
    return table && table->removeRecord(row);
}

bool VYNSubConDelegate::removeSCItemById(int id)
{
    IVYNTable *table = scItems();
    return table && removeRecord(table->findByID(id));
}

VYNFloatFormating VYNSubConDelegate::getSCFloatFormating()
{
    return floatFormatingOf(floatformating::ffNetAmount, IVYNRecordPtr());
}

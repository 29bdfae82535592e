#include "VYNBillItemColumnOrderDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billelement.h"

namespace {

const QString kUserTable = QStringLiteral("BillItemColumnOrderUser");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kColumnName = QStringLiteral("ColumnName");
const QString kPrintToReport = QStringLiteral("PrintToReport");

} // namespace

VYNBillItemColumnOrderDelegate::VYNBillItemColumnOrderDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
    , m_userTable(findTable(kUserTable))
    , m_defaultTable(findTable(QStringLiteral("BillItemColumnOrderDefault")))
{
}

VYNBillItemColumnOrderDelegate::~VYNBillItemColumnOrderDelegate() = default;

IVYNBillElementDelegate *VYNBillItemColumnOrderDelegate::elements() const
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billElementDelegate() : nullptr;
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::billOf(const IVYNRecordPtr &element) const
{
    IVYNBillElementDelegate *tree = elements();
    return tree && element ? tree->getAncestorOfType(element, billelement::beBill) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::orderOwner(const IVYNRecordPtr &element) const
{
    IVYNBillElementDelegate *tree = elements();
    if (!tree || !element)
        return IVYNRecordPtr();
    return tree->getItemType(element) == billelement::beRoot ? element
                                                              : tree->getAncestorOfType(element, billelement::beBill);
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::findOwnerColumn(int ownerId, const QString &name) const
{
    if (!m_userTable)
        return IVYNRecordPtr();
    return m_userTable->findByCondition(VYNSqlCondition(kBillElementID, ownerId) & VYNSqlCondition(kColumnName, name));
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::findColumnRecord(const IVYNRecordPtr &element, const QString &name) const
{
    const IVYNRecordPtr owner = orderOwner(element);
    return owner ? findOwnerColumn(owner->id(), name) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::findColumnRecord(int ownerId, const QString &name) const
{
    IVYNBillElementDelegate *tree = elements();
    return tree ? findColumnRecord(tree->getBillElementById(ownerId), name) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::insertColumn(const IVYNRecordPtr &owner, const QString &name, int index)
{
    return owner ? insertColumn(owner->id(), name, index) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::insertColumn(int ownerId, const QString &name, int index)
{
    if (!m_userTable)
        return IVYNRecordPtr();
    VYNRecordListItem item(kUserTable);
    item.setAsInteger(kBillElementID, ownerId);
    item.setAsString(kColumnName, name);
    const IVYNRecordPtr existing = findColumnRecord(ownerId, name);
    if (existing) {
        if (index != -1 && index != existing->recno())
            m_userTable->move(existing->recno(), index);
        return IVYNRecordPtr();
    }
    return insertRecordItem(index, item);
}

bool VYNBillItemColumnOrderDelegate::removeColumn(const IVYNRecordPtr &row)
{
    return row && m_userTable && m_userTable->removeRecord(row);
}

bool VYNBillItemColumnOrderDelegate::moveColumn(const IVYNRecordPtr &owner, int fromIndex, int toIndex, bool after)
{
    const IVYNRecordList rows = columnRecords(owner);
    if (fromIndex < 0 || fromIndex >= rows.size() || toIndex < 0 || toIndex >= rows.size())
        return false;
    return moveColumn(rows.at(fromIndex), rows.at(toIndex), after);
}

bool VYNBillItemColumnOrderDelegate::moveColumn(const IVYNRecordPtr &row, const IVYNRecordPtr &targetRow, bool after)
{
    if (!row || !targetRow || !m_userTable)
        return false;
    const int from = row->recno();
    const int target = targetRow->recno();
    int destination;
    if (after)
        destination = from > target ? target + 1 : target;
    else
        destination = from < target ? target - 1 : target;
    return m_userTable->move(from, destination);
}

bool VYNBillItemColumnOrderDelegate::initColumnOrder(const IVYNRecordPtr &owner)
{
    if (!owner || !m_userTable)
        return true;
    const int scene = projectType() == projectinfo::ptContract ? 1 : 0;
    if (m_defaultTable) {
        const IVYNRecordList defaults =
            m_defaultTable->createRecordList(VYNSqlCondition(QStringLiteral("SceneFlag"), scene), true);
        for (const IVYNRecordPtr &row : defaults) {
            VYNRecordListItem item(kUserTable);
            item.setAsInteger(kBillElementID, owner->id());
            item.setAsString(kColumnName, row->asString(kColumnName));
            appendRecordItem(item);
        }
    }
    if (IVYNBillElementDelegate *tree = elements()) {
        const IVYNRecordList columns = tree->getSubConExpandColumns();
        for (const IVYNRecordPtr &column : columns)
            insertColumn(owner, tree->getExpandColFieldName(column), -1);
    }
    return true;
}

bool VYNBillItemColumnOrderDelegate::appendColumns(const IVYNRecordPtr &owner, const QStringList &names)
{
    if (!owner)
        return true;
    for (const QString &name : names) {
        VYNRecordListItem item(kUserTable);
        item.setAsInteger(kBillElementID, owner->id());
        item.setAsString(kColumnName, name);
        appendRecordItem(item);
    }
    return true;
}

IVYNRecordList VYNBillItemColumnOrderDelegate::columnRecords(const IVYNRecordPtr &owner)
{
    return owner ? columnRecords(owner->id()) : IVYNRecordList();
}

IVYNRecordList VYNBillItemColumnOrderDelegate::columnRecords(int ownerId)
{
    return m_userTable ? m_userTable->createRecordList(VYNSqlCondition(kBillElementID, ownerId), true)
                       : IVYNRecordList();
}

QStringList VYNBillItemColumnOrderDelegate::defaultColumnNames()
{
    QStringList names{kPrintToReport};
    if (m_defaultTable) {
        const IVYNRecordList rows = m_defaultTable->createRecordList(VYNSqlCondition(), true);
        for (const IVYNRecordPtr &row : rows)
            names.append(row->asString(kColumnName));
    }
    return names;
}

QStringList VYNBillItemColumnOrderDelegate::columnNames(const IVYNRecordPtr &owner)
{
    return owner ? columnNames(owner->id()) : QStringList();
}

QStringList VYNBillItemColumnOrderDelegate::columnNames(int ownerId)
{
    QStringList names{kPrintToReport};
    const IVYNRecordList rows = columnRecords(ownerId);
    for (const IVYNRecordPtr &row : rows)
        names.append(row->asString(kColumnName));
    return names;
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::insertColumnBefore(const IVYNRecordPtr &element, const QString &name,
                                                                 const QString &beforeName)
{
    const IVYNRecordPtr before = findColumnRecord(element, beforeName);
    return insertElementColumn(element, name, before ? before->recno() : -1);
}

IVYNRecordPtr VYNBillItemColumnOrderDelegate::insertElementColumn(const IVYNRecordPtr &element, const QString &name,
                                                                  int index)
{
    return insertColumn(orderOwner(element), name, index);
}

bool VYNBillItemColumnOrderDelegate::removeColumn(const IVYNRecordPtr &element, const QString &name)
{
    return removeColumn(findColumnRecord(element, name));
}

bool VYNBillItemColumnOrderDelegate::moveColumn(const IVYNRecordPtr &element, const QString &name,
                                                const QString &targetName, bool after)
{
    return moveColumn(findColumnRecord(element, name), findColumnRecord(element, targetName), after);
}

bool VYNBillItemColumnOrderDelegate::moveElementColumn(const IVYNRecordPtr &element, int fromIndex, int toIndex,
                                                       bool after)
{
    const IVYNRecordPtr owner = billOf(element);
    return owner && moveColumn(owner, fromIndex, toIndex, after);
}

IVYNRecordList VYNBillItemColumnOrderDelegate::resetColumnOrder(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr owner = billOf(element);
    if (!owner)
        return IVYNRecordList();
    clearColumnOrder(owner);
    initColumnOrder(owner);
    return columnRecords(owner);
}

IVYNRecordList VYNBillItemColumnOrderDelegate::copyColumnOrder(const IVYNRecordPtr &fromElement,
                                                               const IVYNRecordPtr &toElement)
{
    const IVYNRecordPtr from = billOf(fromElement);
    const IVYNRecordPtr to = billOf(toElement);
    if (!from || !to)
        return IVYNRecordList();
    clearColumnOrder(to);
    IVYNTable *columns = findTable(QStringLiteral("BEExpandColumn"));
    IVYNBillElementDelegate *tree = elements();
    if (!columns || !tree)
        return IVYNRecordList();
    IVYNRecordList created;
    const IVYNRecordList rows = columnRecords(from);
    for (const IVYNRecordPtr &row : rows) {
        QString name = row->asString(kColumnName);
        if (const IVYNRecordPtr column = tree->getExpandColByRefName(name)) {
            const IVYNRecordPtr counterpart = columns->findByCondition(
                VYNSqlCondition(kBillElementID, to->id())
                & VYNSqlCondition(QStringLiteral("Description"), column->asString(QStringLiteral("Description"))));
            if (counterpart)
                name = tree->getExpandColFieldName(counterpart);
        }
        if (const IVYNRecordPtr added = insertColumn(to->id(), name, -1))
            created.append(added);
    }
    return created;
}

bool VYNBillItemColumnOrderDelegate::clearColumnOrder(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr owner = billOf(element);
    if (!owner || !m_userTable)
        return false;
    return m_userTable->removeRecords(columnRecords(owner));
}

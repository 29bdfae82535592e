#include "VYNBillElementMgr.h"

#include "VYNBillElement.h"
#include "VYNSQLiteModeEx.h"
#include "VYNSqlCondition.h"

namespace {

const QString s_newDescription = QString::fromUtf8("待定");

// Item types and bill kinds, numbered as the business delegates' billelement::VYNItemType and
// billelement::VYNItemKind.
constexpr int kRoot = 0;
constexpr int kBill = 1;
constexpr int kElement = 2;
constexpr int kNoKind = 0;
constexpr int kNormalBill = 1;
constexpr int kPreliminaries = 2;

} // namespace

VYNBillElementMgr::VYNBillElementMgr(VYNSQLiteModeEx *model)
    : VYNTableEx(model, IVYNBillElementMgr::tableName())
{
}

VYNBillElementMgr::~VYNBillElementMgr() = default;

IVYNRecord *VYNBillElementMgr::doCreateRecord(const QSqlRecord &row)
{
    return new VYNBillElement(this, row);
}

IVYNRecord *VYNBillElementMgr::doCreateRecord()
{
    return new VYNBillElement(this);
}

int VYNBillElementMgr::elementType(const IVYNBillElementPtr &element)
{
    IVYNBillElement *typed = element.get();
    return typed ? typed->itemType() : -1;
}

int VYNBillElementMgr::elementTypeById(int id)
{
    return elementType(findElement(id));
}

std::shared_ptr<IVYNRecord> VYNBillElementMgr::newElement(int type, int kind, VYNBillElement *&element)
{
    std::shared_ptr<IVYNRecord> record = newRecord();
    element = dynamic_cast<VYNBillElement *>(record.get());
    element->setItemFrom(0);
    element->setItemKind(kind);
    element->setItemType(type);
    element->setDescription(s_newDescription);
    return record;
}

IVYNBillElementPtr VYNBillElementMgr::appendRootElement()
{
    VYNBillElement *element = nullptr;
    const std::shared_ptr<IVYNRecord> record = newElement(kRoot, kNoKind, element);
    appendRecord(record);
    return IVYNBillElementPtr(record);
}

IVYNBillElementPtr VYNBillElementMgr::insertBillOfKind(int parentId, int position, int kind)
{
    VYNBillElement *element = nullptr;
    const std::shared_ptr<IVYNRecord> record = newElement(kBill, kind, element);
    element->setItemPID(parentId);
    element->setProjectID(parentId);
    insertRecord(position, record, false);
    return IVYNBillElementPtr(record);
}

IVYNBillElementPtr VYNBillElementMgr::insertBill(int parentId, int position)
{
    return insertBillOfKind(parentId, position, kNormalBill);
}

IVYNBillElementPtr VYNBillElementMgr::insertKindTwoBill(int parentId, int position)
{
    return insertBillOfKind(parentId, position, kPreliminaries);
}

IVYNBillElementPtr VYNBillElementMgr::insertElement(int parentId, int position)
{
    const IVYNBillElementPtr parent = findElement(parentId);
    if (!parent.get())
        return IVYNBillElementPtr();
    VYNBillElement *element = nullptr;
    const std::shared_ptr<IVYNRecord> record = newElement(kElement, kNormalBill, element);
    element->setItemPID(parentId);
    const IVYNBillElementPtr root = parent->findAncestorOfType(kRoot, true);
    if (root.get())
        element->setProjectID(root->itemId());
    insertRecord(position, record, false);
    return IVYNBillElementPtr(record);
}

bool VYNBillElementMgr::removeElement(int id)
{
    return deleteRecord(id);
}

IVYNBillElementPtr VYNBillElementMgr::findElement(int id)
{
    return IVYNBillElementPtr(findByID(id));
}

bool VYNBillElementMgr::testElementPair(const IVYNBillElementPtr &first, const IVYNBillElementPtr &second, bool flag)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    Q_UNUSED(flag)
    return false;
}

IVYNBillElementPtr VYNBillElementMgr::findRootElement(int projectId)
{
    return IVYNBillElementPtr(
        findByCondition(VYNSqlCondition(QStringLiteral("ProjectID"), projectId)
                        & VYNSqlCondition(QStringLiteral("ItemType"), kRoot)));
}

IVYNBillElementPtr VYNBillElementMgr::ownerBill(const IVYNBillElementPtr &element)
{
    IVYNBillElement *typed = element.get();
    return typed ? typed->findAncestorOfType(kBill, true) : IVYNBillElementPtr();
}

IVYNBillElementPtr VYNBillElementMgr::ownerElement(const IVYNBillElementPtr &element)
{
    IVYNBillElement *typed = element.get();
    return typed ? typed->findAncestorOfType(kElement, true) : IVYNBillElementPtr();
}

bool VYNBillElementMgr::hasChildren(int id)
{
    return findByCondition(VYNSqlCondition(QStringLiteral("ItemPID"), id)) != nullptr;
}

#include "VYNBillElement.h"

#include "IVYNTable.h"
#include "VYNBillElementMgr.h"

namespace {

const QString s_itemType = QStringLiteral("ItemType");
const QString s_itemPID = QStringLiteral("ItemPID");

// Item types of pages, numbered as the business delegates' billelement::VYNItemType.
constexpr int kPage = 3;
constexpr int kSubPage = 4;

} // namespace

VYNBillElement::VYNBillElement(IVYNTable *table)
    : VYNRecordEx(table)
{
}

VYNBillElement::VYNBillElement(IVYNTable *table, const QSqlRecord &row)
    : VYNRecordEx(table, row)
{
}

VYNBillElement::~VYNBillElement() = default;

int VYNBillElement::itemType() const
{
    const int stored = asInteger(s_itemType, true);
    if (stored != kPage)
        return stored;
    // A page reports 4 when its parent reports 3, so the answer alternates along
    // the run of stored pages above it. The walk stops at a repeated id, which
    // then counts as the top of the run.
    IVYNTable *elements = table();
    QSet<int> visited{id()};
    int pages = 1;
    int parentId = asInteger(s_itemPID, true);
    while (elements && !visited.contains(parentId)) {
        const std::shared_ptr<IVYNRecord> parent = elements->findByID(parentId);
        if (!parent || parent->asInteger(s_itemType, true) != kPage)
            break;
        visited.insert(parentId);
        ++pages;
        parentId = parent->asInteger(s_itemPID, true);
    }
    return pages % 2 == 1 ? kPage : kSubPage;
}

int VYNBillElement::itemKind() const
{
    return asInteger(QStringLiteral("ItemKind"), true);
}

int VYNBillElement::itemPID() const
{
    return asInteger(s_itemPID, false);
}

IVYNBillElementMgr *VYNBillElement::elementMgr() const
{
    return dynamic_cast<IVYNBillElementMgr *>(table());
}

bool VYNBillElement::isItemType(int type) const
{
    return itemType() == type;
}

bool VYNBillElement::isItemKind(int kind) const
{
    return itemKind() == kind;
}

bool VYNBillElement::isReservedFlagSet() const
{
    return false;
}

bool VYNBillElement::hasChildren() const
{
    IVYNBillElementMgr *manager = elementMgr();
    return manager && manager->hasChildren(itemId());
}

QList<IVYNBillElementPtr> VYNBillElement::childElements() const
{
    return QList<IVYNBillElementPtr>();
}

IVYNBillElementPtr VYNBillElement::findAncestorOfTypes(QSet<int> types, bool includeSelf) const
{
    if (types.isEmpty())
        return IVYNBillElementPtr();
    if (includeSelf && types.contains(itemType()))
        return self();
    // Parent links that come back to an element already passed end the walk.
    QSet<const IVYNRecord *> visited{this};
    IVYNBillElementPtr current = parentElement();
    while (current.get()) {
        const IVYNRecord *record = current.sharedPtr().get();
        if (visited.contains(record))
            return IVYNBillElementPtr();
        visited.insert(record);
        if (types.contains(current->itemType()))
            return current;
        current = current->parentElement();
    }
    return IVYNBillElementPtr();
}

IVYNBillElementPtr VYNBillElement::findAncestorOfType(int type, bool includeSelf) const
{
    return findAncestorOfTypes(QSet<int>{type}, includeSelf);
}

IVYNBillElementPtr VYNBillElement::parentElement() const
{
    IVYNTable *elements = table();
    if (!elements)
        return IVYNBillElementPtr();
    return IVYNBillElementPtr(elements->findByID(itemPID()));
}

VYNBillElementMgr *VYNBillElement::elementTable() const
{
    return dynamic_cast<VYNBillElementMgr *>(table());
}

void VYNBillElement::setItemType(int type)
{
    setAsInteger(s_itemType, type);
}

void VYNBillElement::setItemKind(int kind)
{
    setAsInteger(QStringLiteral("ItemKind"), kind);
}

void VYNBillElement::setItemFrom(int from)
{
    setAsInteger(QStringLiteral("ItemFrom"), from);
}

void VYNBillElement::setDescription(const QString &description)
{
    setAsString(QStringLiteral("Description"), description);
}

void VYNBillElement::setItemPID(int pid)
{
    setAsInteger(s_itemPID, pid);
}

void VYNBillElement::setProjectID(int projectId)
{
    setAsInteger(QStringLiteral("ProjectID"), projectId);
}

IVYNBillElementPtr VYNBillElement::self() const
{
    IVYNTable *elements = table();
    if (!elements)
        return IVYNBillElementPtr();
    std::shared_ptr<IVYNRecord> held = elements->findByID(itemId());
    if (held.get() != static_cast<const IVYNRecord *>(this))
        return IVYNBillElementPtr();
    return IVYNBillElementPtr(held);
}

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNRecordEx.h"
#include "IVYNSharePtrCastTemplate.h"

#include <QList>
#include <QSet>

class IVYNBillElement;
class IVYNBillElementMgr;

using IVYNBillElementPtr = IVYNSharePtrCastTemplate<IVYNBillElement, std::shared_ptr<IVYNRecord>>;

// A row of "BillElement": the root (type 0), a bill (1), an element (2) or a
// page (3; 4 for a page directly under a page).
class VYNPROJECTORM_EXPORT IVYNBillElement : public virtual IVYNRecordEx
{
public:
    IVYNBillElement() = default;
    IVYNBillElement(const IVYNBillElement &) = default;
    IVYNBillElement &operator=(const IVYNBillElement &) = default;

    // ItemType; a page whose parent reports 3 reports 4.
    virtual int itemType() const = 0;
    // ItemKind, 0 when empty.
    virtual int itemKind() const = 0;
    // ItemPID, -1 when empty.
    virtual int itemPID() const = 0;
    // The element's table, null when it is not a bill element table.
    virtual IVYNBillElementMgr *elementMgr() const = 0;
    virtual bool isItemType(int type) const = 0;
    virtual bool isItemKind(int kind) const = 0;
    virtual bool isReservedFlagSet() const = 0;
    virtual bool hasChildren() const = 0;
    virtual QList<IVYNBillElementPtr> childElements() const = 0;
    // The nearest element at or above this one (at only with includeSelf)
    // whose type is in the set; empty when there is none.
    virtual IVYNBillElementPtr findAncestorOfTypes(QSet<int> types, bool includeSelf) const = 0;
    virtual IVYNBillElementPtr findAncestorOfType(int type, bool includeSelf) const = 0;
    // The element whose id is this element's ItemPID; empty when there is none.
    virtual IVYNBillElementPtr parentElement() const = 0;

protected:
    ~IVYNBillElement() = default;
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillElement.h"

#include <QString>

// The typed "BillElement" table: types, tree walks and the creation of roots,
// bills and elements with their fixed values.
class VYNPROJECTORM_EXPORT IVYNBillElementMgr
{
public:
    IVYNBillElementMgr() = default;
    IVYNBillElementMgr(const IVYNBillElementMgr &) = default;
    IVYNBillElementMgr &operator=(const IVYNBillElementMgr &) = default;

    static QString tableName() { return QStringLiteral("BillElement"); }

    // -1 for an empty handle.
    virtual int elementType(const IVYNBillElementPtr &element) = 0;
    // -1 when no element has the id.
    virtual int elementTypeById(int id) = 0;
    // The handles of the creating operations are returned also when the table refused the record.
    virtual IVYNBillElementPtr appendRootElement() = 0;
    virtual IVYNBillElementPtr insertBill(int parentId, int position) = 0;
    // Empty, and nothing created, when the parent does not exist.
    virtual IVYNBillElementPtr insertElement(int parentId, int position) = 0;
    virtual IVYNBillElementPtr insertKindTwoBill(int parentId, int position) = 0;
    virtual bool removeElement(int id) = 0;
    virtual IVYNBillElementPtr findElement(int id) = 0;
    virtual bool testElementPair(const IVYNBillElementPtr &first, const IVYNBillElementPtr &second, bool flag) = 0;
    virtual IVYNBillElementPtr findRootElement(int projectId) = 0;
    virtual IVYNBillElementPtr ownerBill(const IVYNBillElementPtr &element) = 0;
    virtual IVYNBillElementPtr ownerElement(const IVYNBillElementPtr &element) = 0;
    virtual bool hasChildren(int id) = 0;
    virtual ~IVYNBillElementMgr() = default;
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillElementMgr.h"
#include "VYNTableEx.h"

class VYNBillElement;

class VYNPROJECTORM_EXPORT VYNBillElementMgr : public VYNTableEx, public IVYNBillElementMgr
{
public:
    explicit VYNBillElementMgr(VYNSQLiteModeEx *model);
    ~VYNBillElementMgr() override;

    int elementType(const IVYNBillElementPtr &element) override;
    int elementTypeById(int id) override;
    IVYNBillElementPtr appendRootElement() override;
    IVYNBillElementPtr insertBill(int parentId, int position) override;
    IVYNBillElementPtr insertElement(int parentId, int position) override;
    IVYNBillElementPtr insertKindTwoBill(int parentId, int position) override;
    bool removeElement(int id) override;
    IVYNBillElementPtr findElement(int id) override;
    bool testElementPair(const IVYNBillElementPtr &first, const IVYNBillElementPtr &second, bool flag) override;
    IVYNBillElementPtr findRootElement(int projectId) override;
    IVYNBillElementPtr ownerBill(const IVYNBillElementPtr &element) override;
    IVYNBillElementPtr ownerElement(const IVYNBillElementPtr &element) override;
    bool hasChildren(int id) override;

protected:
    IVYNRecord *doCreateRecord(const QSqlRecord &row) override;
    IVYNRecord *doCreateRecord() override;

private:
    // A new record with the fixed values of a created element.
    std::shared_ptr<IVYNRecord> newElement(int type, int kind, VYNBillElement *&element);
    IVYNBillElementPtr insertBillOfKind(int parentId, int position, int kind);
};

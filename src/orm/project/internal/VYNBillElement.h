#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillElement.h"
#include "VYNRecordEx.h"

class VYNBillElementMgr;

class VYNPROJECTORM_EXPORT VYNBillElement : public VYNRecordEx, public IVYNBillElement
{
public:
    explicit VYNBillElement(IVYNTable *table);
    VYNBillElement(IVYNTable *table, const QSqlRecord &row);
    ~VYNBillElement() override;

    int itemType() const override;
    int itemKind() const override;
    int itemPID() const override;
    IVYNBillElementMgr *elementMgr() const override;
    bool isItemType(int type) const override;
    bool isItemKind(int kind) const override;
    bool isReservedFlagSet() const override;
    bool hasChildren() const override;
    QList<IVYNBillElementPtr> childElements() const override;
    IVYNBillElementPtr findAncestorOfTypes(QSet<int> types, bool includeSelf) const override;
    IVYNBillElementPtr findAncestorOfType(int type, bool includeSelf) const override;
    IVYNBillElementPtr parentElement() const override;

    VYNBillElementMgr *elementTable() const;

    void setItemType(int type);
    void setItemKind(int kind);
    void setItemFrom(int from);
    void setDescription(const QString &description);
    void setItemPID(int pid);
    void setProjectID(int projectId);

private:
    // The shared record the table holds for this element; empty while it is not in the table.
    IVYNBillElementPtr self() const;
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItemExpandColMgr.h"
#include "VYNTableEx.h"

class VYNPROJECTORM_EXPORT VYNBillItemExpandColMgr : public VYNTableEx, public IVYNBillItemExpandColMgr
{
public:
    explicit VYNBillItemExpandColMgr(VYNSQLiteModeEx *model);
    ~VYNBillItemExpandColMgr() override;

    bool remove(int id) override;

    IVYNBillItemExpandColPtr appendExpandColumn0(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn1(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn2(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn3(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn4(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn5(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn6(int billElementId, const QString &description) override;
    IVYNBillItemExpandColPtr appendExpandColumn7(int billElementId, const QString &description) override;
    bool removeExpandColumn(int id) override;
    int expandColumnType(const IVYNBillItemExpandColPtr &column) override;
    bool hasExpandColumn(int billElementId, int type) override;

protected:
    IVYNRecord *doCreateRecord(const QSqlRecord &row) override;
    IVYNRecord *doCreateRecord() override;

private:
    IVYNBillItemExpandColPtr appendExpandColumn(int billElementId, int type, const QString &description);
};

#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItemExpandCol.h"

#include <QString>

// The typed "BEExpandColumn" table. The appending operations make a column of
// the type of their number and return it also when the table refused it.
class VYNPROJECTORM_EXPORT IVYNBillItemExpandColMgr
{
public:
    IVYNBillItemExpandColMgr() = default;
    IVYNBillItemExpandColMgr(const IVYNBillItemExpandColMgr &) = default;
    IVYNBillItemExpandColMgr &operator=(const IVYNBillItemExpandColMgr &) = default;

    static QString tableName() { return QStringLiteral("BEExpandColumn"); }

    virtual IVYNBillItemExpandColPtr appendExpandColumn0(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn1(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn2(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn3(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn4(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn5(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn6(int billElementId, const QString &description) = 0;
    virtual IVYNBillItemExpandColPtr appendExpandColumn7(int billElementId, const QString &description) = 0;
    virtual bool removeExpandColumn(int id) = 0;
    // -1 for an empty handle.
    virtual int expandColumnType(const IVYNBillItemExpandColPtr &column) = 0;
    virtual bool hasExpandColumn(int billElementId, int type) = 0;

protected:
    ~IVYNBillItemExpandColMgr() = default;
};

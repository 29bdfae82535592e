#pragma once

#include "billitemtesthelpers.h"

#include "IVYNTableEventHandler.h"
#include "VYNSqlCondition.h"

namespace copytest {

// Refuses every new row of the table it is attached to while it is attached.
class RefusingInserts : public IVYNTableEventHandler
{
public:
    RefusingInserts(IVYNTable *table)
        : m_table(table)
    {
        m_table->attachBeforeInsertRecordEvent(this);
    }
    RefusingInserts(const RefusingInserts &) = delete;
    RefusingInserts &operator=(const RefusingInserts &) = delete;
    ~RefusingInserts() override { m_table->detachBeforeInsertRecordEvent(this); }

    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &, bool &accept) override { accept = false; }

private:
    IVYNTable *m_table;
};

// The bill item project with a second bill, so that items can be copied between bills whose expand
// columns differ.
class CopyFixture : public billitemtest::BillItemFixture
{
protected:
    void SetUp() override
    {
        BillItemFixture::SetUp();
        if (HasFatalFailure())
            return;
        otherBill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"ItemKind", 0}, {"Description", "Bill 2"}});
        otherBillRow = addRow("BillItem", {{"ItemType", 5}, {"BillElementID", otherBill->id()}});
    }

    // A bill item in the second bill.
    IVYNRecordPtr otherItem(int type = 1)
    {
        return items->createBillItem(otherBill->id(), otherBillRow->id(), type, -1);
    }

    IVYNRecordPtr column(const IVYNRecordPtr &onBill, int type, const char *description, const char *formula = "")
    {
        return addRow("BEExpandColumn", {{"BillElementID", onBill->id()},
                                         {"ItemType", type},
                                         {"Description", description},
                                         {"Formula", formula}});
    }

    IVYNRecordPtr detail(const IVYNRecordPtr &item, const IVYNRecordPtr &onColumn,
                         std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        const IVYNRecordPtr row = addRow("BEExpandColumnDetail", {{"BillItemID", item->id()},
                                                                  {"ExpandColumnID", onColumn->id()}});
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        return row;
    }

    IVYNRecordList rowsOf(const char *tableName, const char *field, int id)
    {
        return table(tableName)->createRecordList(VYNSqlCondition(QString::fromLatin1(field), id), true);
    }

    IVYNRecordPtr otherBill;
    IVYNRecordPtr otherBillRow;
};

} // namespace copytest

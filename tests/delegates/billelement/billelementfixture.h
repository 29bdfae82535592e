#pragma once

#include "delegatetesthelpers.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNETenderDelegate.h"
#include "VYNSqlCondition.h"

namespace delegatetest {

// A project with its bill element delegate. Elements are made through the
// delegate; head rows are added here when no bill item delegate made them.
class BillElementFixture : public RegistryFixture
{
protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_elements = m_delegates->billElementDelegate();
        m_tender = m_delegates->eTenderDelegate();
        ASSERT_TRUE(m_elements);
        ASSERT_TRUE(m_tender);
        m_root = m_elements->getRootElement();
        ASSERT_TRUE(m_root);
    }

    IVYNRecordPtr make(int kind, int type, const IVYNRecordPtr &parent, int index = -1)
    {
        const IVYNRecordPtr record = m_elements->insertBillElement(kind, type, parent ? parent->id() : -1, index);
        EXPECT_TRUE(record);
        if (record)
            ensureHeadRows(record);
        return record;
    }
    IVYNRecordPtr bill(int kind = 1) { return make(kind, 1, IVYNRecordPtr()); }
    IVYNRecordPtr element(const IVYNRecordPtr &bill) { return make(bill->asInteger("ItemKind", true), 2, bill); }
    IVYNRecordPtr page(const IVYNRecordPtr &parent) { return make(parent->asInteger("ItemKind", true), 3, parent); }

    void ensureHeadRows(const IVYNRecordPtr &record)
    {
        const int type = m_elements->getItemType(record);
        const int head = type == 1 ? 5 : type == 2 ? 6 : 7;
        const IVYNRecordPtr parent =
            type == 1 ? IVYNRecordPtr() : m_elements->getBillElementById(record->asInteger("ItemPID", true));
        if (!m_elements->getHeadBillItem(record)) {
            const IVYNRecordPtr parentHead = m_elements->getHeadBillItem(parent);
            addRow("BillItem", {{"BillElementID", record->id()}, {"ItemType", head},
                                {"ItemPID", parentHead ? QVariant(parentHead->id()) : QVariant()}});
        }
        if (!m_elements->summaryItemOf(record)) {
            const IVYNRecordPtr parentRow = m_elements->summaryItemOf(parent);
            addRow("BillItemSummary", {{"BillElementID", record->id()}, {"ItemType", head + 100},
                                       {"ItemPID", parentRow ? QVariant(parentRow->id()) : QVariant()}});
        }
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }
    IVYNRecordList rows(const char *tableName, const VYNSqlCondition &condition = VYNSqlCondition())
    {
        return table(tableName)->createRecordList(condition, true);
    }

    IVYNBillElementDelegate *m_elements = nullptr;
    IVYNETenderDelegate *m_tender = nullptr;
    IVYNRecordPtr m_root;
};

inline QList<int> idsOf(const IVYNRecordList &records)
{
    QList<int> ids;
    for (const IVYNRecordPtr &record : records)
        ids.append(record ? record->id() : 0);
    return ids;
}

} // namespace delegatetest

#pragma once

#include "delegatetesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNSubConDelegate.h"
#include "VYNSqlCondition.h"
#include "VYNSubConDelegate.h"

#include <QCoreApplication>

namespace subcontracttest {

// A project with two bills of kind 1 (bill -> element -> two pages, and a
// second bill with one element), their structure rows in the bill item tree,
// two decimals for every value type, the calculated fields installed and the
// subcontract delegate of the registry.
class SubContractFixture : public delegatetest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (int type = 0; type <= 7; ++type)
            addRow("FloatFormating", {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0}, {"DisplayDecimal", 2},
                                      {"CalcMode", 0}});
        bill = element("Bill 1", 1, 1);
        section = element("Element 1", 2, bill->id());
        page = element("Page 1", 3, section->id());
        page2 = element("Page 2", 3, section->id());
        bill2 = element("Bill 2", 1, 1);
        section2 = element("Element 2", 2, bill2->id());
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
        ASSERT_TRUE(m_delegates);
        items = m_delegates->billItemDelegate();
        ASSERT_NE(items, nullptr);
        sub = m_delegates->subConDelegate();
        ASSERT_NE(sub, nullptr);
        billRow = structureRow(bill, 5, IVYNRecordPtr());
        sectionRow = structureRow(section, 6, billRow);
        pageRow = structureRow(page, 7, sectionRow);
        page2Row = structureRow(page2, 7, sectionRow);
        bill2Row = structureRow(bill2, 5, IVYNRecordPtr());
        section2Row = structureRow(section2, 6, bill2Row);
    }

    void TearDown() override { m_delegates.reset(); }

    IVYNRecordPtr element(const char *description, int type, int parentId, int kind = 1)
    {
        return addRow("BillElement", {{"ItemPID", parentId}, {"ItemType", type}, {"ItemKind", kind},
                                      {"Description", description}});
    }

    IVYNRecordPtr structureRow(const IVYNRecordPtr &owner, int type, const IVYNRecordPtr &parent)
    {
        return addRow("BillItem", {{"ItemType", type}, {"BillElementID", owner->id()},
                                   {"ItemPID", parent ? QVariant(parent->id()) : QVariant()}});
    }

    // A bill item of the type under the parent row, in the parent's bill element.
    IVYNRecordPtr item(int type, const IVYNRecordPtr &parent, const char *description = "")
    {
        const int elementId = parent->asInteger(QStringLiteral("BillElementID"), true);
        const IVYNRecordPtr row = items->createBillItem(elementId, parent->id(), type, -1);
        EXPECT_TRUE(row);
        if (row && *description)
            row->setAsString(QStringLiteral("Description"), QString::fromUtf8(description));
        return row;
    }

    IVYNRecordPtr group(const QString &name)
    {
        const IVYNRecordPtr row = sub->newSCGroup(name);
        EXPECT_TRUE(row);
        return row;
    }

    IVYNRecordPtr project(const IVYNRecordPtr &owner)
    {
        const IVYNRecordPtr row = sub->newSCProject(owner);
        EXPECT_TRUE(row);
        return row;
    }

    // The ids of the bill items that the subcontract project holds, in bill order.
    QList<int> assigned(const IVYNRecordPtr &scProject)
    {
        QList<int> ids;
        for (const IVYNRecordPtr &scItem : sub->getSCItemsOfSCProject(scProject->id()))
            ids.append(scItem->asInteger(QStringLiteral("BillItemID"), true));
        return ids;
    }

    IVYNRecordPtr nodeOf(const IVYNRecordPtr &billElement, const IVYNRecordPtr &parent)
    {
        return table("SCProject")->findByCondition(VYNSqlCondition(QStringLiteral("BillElementID"), billElement->id())
                                                   & VYNSqlCondition(QStringLiteral("ItemPID"), parent->id()));
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
    IVYNBillItemDelegate *items = nullptr;
    IVYNSubConDelegate *sub = nullptr;
    IVYNRecordPtr bill, section, page, page2, bill2, section2;
    IVYNRecordPtr billRow, sectionRow, pageRow, page2Row, bill2Row, section2Row;
};

inline QList<int> ids(const IVYNRecordList &records)
{
    QList<int> result;
    for (const IVYNRecordPtr &record : records)
        result.append(record ? record->id() : 0);
    return result;
}

} // namespace subcontracttest

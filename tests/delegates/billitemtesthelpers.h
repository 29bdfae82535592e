#pragma once

#include "delegatetesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "VYNBillItemDelegate.h"

#include <QCoreApplication>

namespace billitemtest {

// A project with a bill, an element and a page, their structure rows in the
// item tree, two decimals for every value type and the bill item delegate with
// its calculated fields installed.
class BillItemFixture : public delegatetest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (withCommandLog) {
            m_model.reset();
            m_model.reset(CreateDBModel(m_project.path(), true, QString(), QString()));
            ASSERT_TRUE(m_model);
        }
        for (int type = 0; type <= 7; ++type)
            addRow("FloatFormating", {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0}, {"DisplayDecimal", 2},
                                      {"CalcMode", calcMode}});
        prepareProject();
        bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"ItemKind", 0}, {"Description", "Bill 1"}});
        element = addRow("BillElement", {{"ItemPID", bill->id()}, {"ItemType", 2}, {"Description", "Element"}});
        page = addRow("BillElement", {{"ItemPID", element->id()}, {"ItemType", 3}, {"Description", "Page"}});
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
        ASSERT_TRUE(m_delegates);
        items = m_delegates->billItemDelegate();
        ASSERT_NE(items, nullptr);
        delegate = dynamic_cast<VYNBillItemDelegate *>(items);
        ASSERT_NE(delegate, nullptr);
        billRow = addRow("BillItem", {{"ItemType", 5}, {"BillElementID", bill->id()}});
        elementRow = addRow("BillItem", {{"ItemType", 6}, {"BillElementID", element->id()}, {"ItemPID", billRow->id()}});
        pageRow = addRow("BillItem", {{"ItemType", 7}, {"BillElementID", page->id()}, {"ItemPID", elementRow->id()}});
    }

    void TearDown() override
    {
        for (const char *flag : {"blockUpLevelCalculate", "BatchExpandColumn", "DeleteBillItemRecord"})
            qApp->setProperty(flag, QVariant());
        m_delegates.reset();
    }

    // Runs before the registry is made: rows the delegate reads at construction.
    virtual void prepareProject() {}

    IVYNRecordPtr newItem(int type, const IVYNRecordPtr &parent, int position = -1)
    {
        return items->createBillItem(page->id(), parent ? parent->id() : -1, type, position);
    }

    bool type(const IVYNRecordPtr &row, const char *field, const QString &text)
    {
        return items->setFieldValue(row->findField(QString::fromLatin1(field)), text);
    }

    IVYNBillItemDelegate::VYNBillItemFieldData cell(const IVYNRecordPtr &row, const char *field)
    {
        IVYNBillItemDelegate::VYNBillItemFieldData data;
        data.record = row;
        data.fieldName = QString::fromLatin1(field);
        // A grid column that the row's table lacks has no field.
        data.field = row->hasField(data.fieldName) ? row->findField(data.fieldName) : IVYNFieldPtr();
        return data;
    }

    // A priced bill item: the rate stands for what the item's pricing gives it.
    IVYNRecordPtr pricedItem(const IVYNRecordPtr &parent, const QString &qty, double rate)
    {
        const IVYNRecordPtr row = newItem(1, parent);
        row->setAsDouble(QStringLiteral("Rate"), rate);
        EXPECT_TRUE(type(row, "Qty", qty));
        return row;
    }

    int calcMode = 0;
    bool withCommandLog = false;
    std::unique_ptr<IVYNProjectDelegates> m_delegates;
    IVYNBillItemDelegate *items = nullptr;
    VYNBillItemDelegate *delegate = nullptr;
    IVYNRecordPtr bill;
    IVYNRecordPtr element;
    IVYNRecordPtr page;
    IVYNRecordPtr billRow;
    IVYNRecordPtr elementRow;
    IVYNRecordPtr pageRow;
};

} // namespace billitemtest

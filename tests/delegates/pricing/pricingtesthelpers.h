#pragma once

#include "delegatetesthelpers.h"

#include "IVYNPricingItemDelegate.h"
#include "VYNPricingItemDelegate.h"

#include <initializer_list>
#include <utility>

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << value.typeName() << "(" << value.toString().toStdString() << ")";
}

namespace pricingtest {

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

// A project with its registry and pricing item delegate. The registry starts on
// the first use of the delegate, so that precision rows added before it count.
class PricingFixture : public delegatetest::ProjectFixture
{
protected:
    void TearDown() override { m_delegates.reset(); }

    VYNPricingItemDelegate *pricing()
    {
        if (!m_delegates) {
            m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, false));
            m_pricing = dynamic_cast<VYNPricingItemDelegate *>(m_delegates->pricingItemDelegate());
            EXPECT_TRUE(m_pricing);
        }
        return m_pricing;
    }

    // A project precision row of a float formatting type.
    void precision(int type, int decimal, int formulaMode = 0, int displayDecimal = -99, int calcMode = 0)
    {
        addRow("FloatFormating", {{"ItemType", type},
                                  {"Decimal", decimal},
                                  {"FormulaMode", formulaMode},
                                  {"DisplayDecimal", displayDecimal},
                                  {"CalcMode", calcMode}});
    }

    IVYNRecordPtr item(Values values)
    {
        pricing();
        return addRow("PricingItem", values);
    }

    // A line under the parent that uses the referenced item, inserted whole as the delegate inserts rows.
    IVYNRecordPtr line(const IVYNRecordPtr &parent, const IVYNRecordPtr &used, Values values = {})
    {
        pricing();
        IVYNTable *items = table("PricingItem");
        const IVYNRecordPtr row = items->newRecord();
        row->setAsInteger("ItemPID", parent->id());
        if (used) {
            row->setAsInteger("RefPricingItemID", used->id());
            row->setAsInteger("ItemType", used->asInteger("ItemType", true));
        }
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        EXPECT_TRUE(items->insertRecord(-1, row, false));
        return row;
    }

    IVYNRecordPtr billItem(int rateType = 0) { return addRow("BillItem", {{"ItemType", 1}, {"RateType", rateType}}); }

    // The top item of a new bill item, tied to it by a relation row.
    IVYNRecordPtr topItem(IVYNRecordPtr *bill = nullptr)
    {
        const IVYNRecordPtr owner = billItem();
        const IVYNRecordPtr top = pricing()->createTopItem(owner->id());
        addRow("BillItemPricingItemRelation", {{"BillItemID", owner->id()}, {"PricingItemID", top->id()}});
        if (bill)
            *bill = owner;
        return top;
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }
    bool exists(const IVYNRecordPtr &row) { return row && row->table()->findByID(row->id()); }

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
    VYNPricingItemDelegate *m_pricing = nullptr;
};

} // namespace pricingtest

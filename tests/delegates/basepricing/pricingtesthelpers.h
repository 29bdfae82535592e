#pragma once

#include "calctesthelpers.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "VYNSqlCondition.h"

namespace pricingtest {

// A project with the category tree a new project's resource library has: the
// project's root, the library level and a category per resource kind.
class PricingTreeFixture : public calctest::CalculatedProjectFixture
{
protected:
    void SetUp() override
    {
        CalculatedProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Rate, Factor and MarkUpRate of the library, with two decimals; read when the delegates are made.
        for (int type : {17, 18, 19})
            addRow("FloatFormating", {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0},
                                      {"DisplayDecimal", 2}, {"CalcMode", 0}});
        m_elements = m_delegates->pricingElementDelegate();
        m_base = m_delegates->basePricingItemDelegate();
        ASSERT_TRUE(m_elements && m_base);
        m_root = addRow("PricingElement", {{"ItemType", 0}, {"ItemKind", 0}, {"ProjectID", 1}});
        m_library = addRow("PricingElement", {{"ItemType", 0}, {"ItemKind", 0}, {"ItemPID", m_root->id()}});
        m_unitRates = category("Unit Rates", 1, 1);
        m_materials = category("Materials", 2, 2);
        m_labour = category("Labour", 2, 4);
        m_equipment = category("Equipment", 2, 5);
        m_others = category("Others", 2, 6);
    }

    IVYNRecordPtr category(const QString &name, int itemType, int kind)
    {
        const IVYNRecordPtr made = m_elements->createElement(name, itemType, kind, m_library->id(), false, -1, -1);
        EXPECT_TRUE(made) << name.toStdString();
        return made;
    }

    IVYNRecordPtr subcategory(const QString &name, const IVYNRecordPtr &parent, bool moveItems = false)
    {
        return m_elements->createElement(name, 3, parent->asInteger("ItemKind", true), parent->id(), moveItems, -1,
                                         -1);
    }

    // A resource row of the library, filed under the category's divider row.
    IVYNRecordPtr resource(int type, const IVYNRecordPtr &category, const QString &code = QString())
    {
        VYNBasePricingItemParam param;
        param.itemType = type;
        param.pricingElementId = category ? category->id() : -1;
        param.code = code;
        return m_base->insertItem(param, false, -1, -1);
    }

    IVYNRecordPtr pricingItem(std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        return addRow("PricingItem", values);
    }

    IVYNPricingElementDelegate *m_elements = nullptr;
    IVYNBasePricingItemDelegate *m_base = nullptr;
    IVYNRecordPtr m_root;
    IVYNRecordPtr m_library;
    IVYNRecordPtr m_unitRates;
    IVYNRecordPtr m_materials;
    IVYNRecordPtr m_labour;
    IVYNRecordPtr m_equipment;
    IVYNRecordPtr m_others;
};

} // namespace pricingtest

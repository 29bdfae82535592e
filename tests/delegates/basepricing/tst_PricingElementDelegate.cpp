#include "pricingtesthelpers.h"

#include "IVYNPricingItemDelegate.h"
#include "pricingitem.h"
#include "pricintElement.h"

namespace {

class PricingElementTest : public pricingtest::PricingTreeFixture
{
protected:
    IVYNRecordPtr dividerRow(const IVYNRecordPtr &element)
    {
        return table("BasePricingItem")->findByCondition(VYNSqlCondition("PricingElementID", element->id()));
    }
};

} // namespace

TEST_F(PricingElementTest, ElementsOfResourceKindsGetDividerRows)
{
    const IVYNRecordPtr divider = m_elements->dividerItem(m_labour);
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->asInteger("ItemType", true), 11);
    EXPECT_EQ(m_elements->dividerItem(m_labour->id()), divider);
    EXPECT_EQ(m_elements->elementOfItem(divider), m_labour);

    const IVYNRecordPtr sub = subcategory("Skilled", m_labour);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->asInteger("ItemPID", true), m_labour->id());
    EXPECT_EQ(m_elements->dividerItem(sub)->asInteger("ItemType", true), 11);

    // A kind outside both item groups makes only the element.
    const int rows = table("BasePricingItem")->recordsCount();
    const IVYNRecordPtr plain = m_elements->createElement("Notes", 2, 0, m_library->id(), false, -1, -1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(table("BasePricingItem")->recordsCount(), rows);
    EXPECT_FALSE(m_elements->dividerItem(plain));
    EXPECT_FALSE(m_elements->dividerItem(9999));
    EXPECT_FALSE(m_elements->elementOfItem(m_labour));

    // Pricing-item kinds keep their dividers among the pricing items.
    if (IVYNPricingItemDelegate *pricing = m_delegates->pricingItemDelegate()) {
        const IVYNRecordPtr unitRateDivider = table("PricingItem")->findByCondition(
            VYNSqlCondition("PricingElementID", m_unitRates->id()));
        ASSERT_TRUE(unitRateDivider);
        EXPECT_EQ(pricing->itemTypeOf(unitRateDivider), 11);
    }
}

TEST_F(PricingElementTest, TheFirstSubcategoryTakesOverItsParentsItems)
{
    const IVYNRecordPtr timber = subcategory("Timber", m_materials);
    const IVYNRecordPtr timberDivider = dividerRow(timber);
    const IVYNRecordPtr a = resource(2, timber, "A");
    const IVYNRecordPtr b = resource(2, timber, "B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->asInteger("ItemPID", true), timberDivider->id());
    const IVYNRecordPtr heading = resource(8, timber);
    const IVYNRecordPtr underHeading = m_base->insertItemOfType(2, timber->id(), -1, false, -1, heading->id());

    const IVYNRecordPtr hardwood = subcategory("Hardwood", timber, true);
    const IVYNRecordPtr divider = m_elements->dividerItem(hardwood);
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->asInteger("ItemPID", true), timberDivider->id());
    for (const IVYNRecordPtr &moved : {a, b, heading})
        EXPECT_EQ(moved->asInteger("ItemPID", true), divider->id());
    for (const IVYNRecordPtr &moved : {a, b, heading, underHeading})
        EXPECT_EQ(moved->asInteger("PricingElementID", true), hardwood->id());
    EXPECT_EQ(underHeading->asInteger("ItemPID", true), heading->id());
    EXPECT_EQ(m_elements->itemsOf(timber), (IVYNRecordList{a, b, heading, underHeading}));

    // The parent already has a child: nothing moves.
    const IVYNRecordPtr c = resource(2, timber, "C");
    const IVYNRecordPtr softwood = subcategory("Softwood", timber, true);
    ASSERT_TRUE(softwood);
    EXPECT_EQ(c->asInteger("PricingElementID", true), timber->id());
    EXPECT_TRUE(m_elements->itemsOf(softwood).isEmpty());
    // With subcategories, the parent's own rows are not listed.
    EXPECT_EQ(m_elements->itemsOf(timber), (IVYNRecordList{a, b, heading, underHeading}));
    EXPECT_EQ(m_elements->itemsOf(m_materials), (IVYNRecordList{c, a, b, heading, underHeading}));
}

TEST_F(PricingElementTest, DefaultSubcategoriesComeFirstAndAreMadeOnDemand)
{
    EXPECT_FALSE(m_elements->defaultSubcategory(pricintElement::pkDefaultLabour, false));
    EXPECT_FALSE(m_elements->defaultSubcategory(pricintElement::pkLabour, true));
    EXPECT_FALSE(m_elements->hasUserSubcategories());

    m_labour->setAsInteger("ProjectID", 1);
    const IVYNRecordPtr skilled = subcategory("Skilled", m_labour);
    const IVYNRecordPtr general = subcategory("General", m_labour);
    const IVYNRecordPtr skilledDivider = m_elements->dividerItem(skilled);
    const int position = skilled->recno();
    const int dividerPosition = skilledDivider->recno();

    const IVYNRecordPtr made = m_elements->defaultSubcategory(pricintElement::pkDefaultLabour, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->asString("Description"), "Default Subcategory");
    EXPECT_EQ(made->asInteger("ItemType", true), 3);
    EXPECT_EQ(made->asInteger("ItemPID", true), m_labour->id());
    EXPECT_EQ(made->asInteger("ProjectID", true), 1);
    EXPECT_EQ(made->recno(), position);
    EXPECT_EQ(m_elements->dividerItem(made)->recno(), dividerPosition);
    EXPECT_EQ(skilled->recno(), position + 1);
    EXPECT_EQ(m_elements->defaultSubcategory(pricintElement::pkDefaultLabour, true), made);

    // Through the item types, and through findElement.
    EXPECT_EQ(m_elements->defaultSubcategory(pricingitem::piLabour, false), made);
    EXPECT_EQ(m_elements->defaultSubcategory(basepricingitem::bpLabour, false), made);
    EXPECT_FALSE(m_elements->defaultSubcategory(basepricingitem::bpResource, true));
    const IVYNRecordPtr materials = m_elements->findElement(3, pricintElement::pkDefaultMaterial);
    ASSERT_TRUE(materials);
    EXPECT_EQ(materials->asInteger("ItemPID", true), m_materials->id());
    EXPECT_EQ(m_elements->findElement(2, 4), m_labour);

    EXPECT_TRUE(m_elements->isDefaultSubcategory(made));
    EXPECT_TRUE(m_elements->isDefaultSubcategory(made->id()));
    EXPECT_FALSE(m_elements->isDefaultSubcategory(general));
    EXPECT_TRUE(m_elements->hasUserSubcategories());
    EXPECT_EQ(m_elements->subcategoriesOfKind(4), (IVYNRecordList{made, skilled, general}));
    EXPECT_TRUE(m_elements->hasSubcategoriesOfKind(2));
    EXPECT_FALSE(m_elements->hasSubcategoriesOfKind(5));
    EXPECT_TRUE(m_elements->isBuiltInElement(made));
    EXPECT_FALSE(m_elements->isBuiltInElement(general));
    EXPECT_TRUE(m_elements->isBuiltInElement(m_labour));
}

TEST_F(PricingElementTest, KindsAndLevelsOfElements)
{
    const struct {
        int itemType;
        int kind;
        bool pricingItems;
        bool unitRate;
        bool compositeMaterial;
        bool compositeLabour;
        bool baseResource;
    } cases[] = {
        {3, 1, true, true, false, false, false},   {3, 10, true, true, false, false, false},
        {3, 3, true, false, true, false, false},   {3, 12, true, false, true, false, false},
        {3, 16, true, false, false, true, false},  {3, 17, true, false, false, true, false},
        {3, 2, false, false, false, false, true},  {3, 15, false, false, false, false, true},
        {2, 2, false, false, false, false, false}, {3, 0, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(m_elements->isPricingItemSubcategory(c.itemType, c.kind), c.pricingItems) << c.kind;
        EXPECT_EQ(m_elements->isUnitRateSubcategory(c.itemType, c.kind), c.unitRate) << c.kind;
        EXPECT_EQ(m_elements->isCompositeMaterialSubcategory(c.itemType, c.kind), c.compositeMaterial) << c.kind;
        EXPECT_EQ(m_elements->isCompositeLabourSubcategory(c.itemType, c.kind), c.compositeLabour) << c.kind;
        EXPECT_EQ(m_elements->isBaseResourceSubcategory(c.itemType, c.kind), c.baseResource) << c.kind;
    }

    const IVYNRecordPtr timber = subcategory("Timber", m_materials);
    const IVYNRecordPtr hardwood = subcategory("Hardwood", timber);
    const IVYNRecordPtr softwood = subcategory("Softwood", timber);
    const IVYNRecordPtr steel = subcategory("Steel", m_materials);
    const IVYNRecordPtr rates = subcategory("Civil", m_unitRates);
    EXPECT_EQ(m_elements->descendants(m_materials), (IVYNRecordList{timber, hardwood, softwood, steel}));
    EXPECT_EQ(m_elements->leafElements(m_materials), (IVYNRecordList{hardwood, softwood, steel}));
    EXPECT_EQ(m_elements->leafElements(steel), IVYNRecordList{steel});
    EXPECT_EQ(m_elements->subtreeHeight(m_materials), 3);
    EXPECT_EQ(m_elements->subtreeHeight(steel), 1);
    EXPECT_EQ(m_elements->level(rates), m_elements->level(timber) + 1);
    EXPECT_EQ(m_elements->level(hardwood), m_elements->level(timber) + 1);
    EXPECT_EQ(m_elements->level(IVYNRecordPtr()), -1);
    EXPECT_EQ(m_elements->ancestorOfType(2, hardwood), m_materials);
    EXPECT_FALSE(m_elements->ancestorOfType(7, hardwood));
    EXPECT_EQ(m_elements->itemKind(hardwood, false), 2);
    EXPECT_EQ(m_elements->itemKind(hardwood, true), 0);
    EXPECT_EQ(m_elements->itemType(IVYNRecordPtr()), -1);
    EXPECT_EQ(m_elements->subcategories().size(), 5);

    m_elements->copyElementValues(steel, rates);
    EXPECT_EQ(rates->asString("Description"), "Steel");
    EXPECT_EQ(rates->asInteger("ItemKind", true), 2);

    // A subtree goes with its element, divider rows included.
    const int dividers = table("BasePricingItem")->recordsCount();
    m_elements->removeElements({timber, IVYNRecordPtr()});
    EXPECT_FALSE(table("PricingElement")->findByID(hardwood->id()));
    EXPECT_EQ(table("BasePricingItem")->recordsCount(), dividers - 3);
}

TEST_F(PricingElementTest, MovedElementsLandNextToTheirTargetWithTheirDividers)
{
    const IVYNRecordPtr a = subcategory("A", m_labour);
    const IVYNRecordPtr b = subcategory("B", m_labour);
    const IVYNRecordPtr c = subcategory("C", m_labour);
    const auto order = [&]() {
        QList<int> positions;
        for (const IVYNRecordPtr &e : {a, b, c})
            positions.append(e->recno());
        return positions;
    };
    const auto dividersFollow = [&]() {
        const int da = m_elements->dividerItem(a)->recno();
        const int db = m_elements->dividerItem(b)->recno();
        const int dc = m_elements->dividerItem(c)->recno();
        return (a->recno() < b->recno()) == (da < db) && (b->recno() < c->recno()) == (db < dc)
               && (a->recno() < c->recno()) == (da < dc);
    };
    const int first = a->recno();

    ASSERT_TRUE(m_elements->moveElement(a, c, true));
    EXPECT_EQ(order(), (QList<int>{first + 2, first, first + 1}));
    EXPECT_TRUE(dividersFollow());
    ASSERT_TRUE(m_elements->moveElement(a, b, false));
    EXPECT_EQ(order(), (QList<int>{first, first + 1, first + 2}));
    EXPECT_TRUE(dividersFollow());
    ASSERT_TRUE(m_elements->moveElement(c, a, false));
    EXPECT_EQ(order(), (QList<int>{first + 1, first + 2, first}));
    EXPECT_TRUE(dividersFollow());

    // Without a divider row nothing moves.
    const IVYNRecordPtr plain = m_elements->createElement("Plain", 3, 0, m_labour->id(), false, -1, -1);
    const int plainAt = plain->recno();
    EXPECT_FALSE(m_elements->moveElement(plain, a, false));
    EXPECT_EQ(plain->recno(), plainAt);
    EXPECT_FALSE(m_elements->moveElement(IVYNRecordPtr(), a, false));
}

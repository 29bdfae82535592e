#include "pricingtesthelpers.h"

#include "IVYNPricingItemDelegate.h"
#include "VYNBasePricingItemDelegate.h"
#include "VYNBasePricingItemSourceSpec.h"

namespace {

class BasePricingItemTest : public pricingtest::PricingTreeFixture
{
protected:
    IVYNRecordPtr codedResource(int type, const IVYNRecordPtr &category, const QString &code, bool autoCode = true)
    {
        VYNBasePricingItemParam param;
        param.itemType = type;
        param.pricingElementId = category ? category->id() : -1;
        param.code = code;
        return m_base->insertItem(param, autoCode, -1, -1);
    }

    // Changes the project's precision of one float formatting type.
    void precision(int type, int decimals)
    {
        const IVYNRecordPtr row = table("FloatFormating")->findByCondition(VYNSqlCondition("ItemType", type));
        row->setAsInteger("Decimal", decimals);
        row->setAsInteger("DisplayDecimal", decimals);
    }

    VYNBasePricingItemDelegate *concrete() { return dynamic_cast<VYNBasePricingItemDelegate *>(m_base); }
};

} // namespace

TEST_F(BasePricingItemTest, NewRowsGetCodesCategoriesAndParents)
{
    const IVYNRecordPtr material = codedResource(2, m_materials, QString());
    ASSERT_TRUE(material);
    EXPECT_EQ(material->asString("Code"), "RM" + QString::number(material->id()));
    EXPECT_EQ(material->asInteger("ItemPID", true), m_elements->dividerItem(m_materials)->id());

    // A code in use gets the first free suffix; without automatic codes nothing is made up.
    ASSERT_TRUE(codedResource(4, m_labour, "RL5"));
    EXPECT_EQ(codedResource(4, m_labour, "RL5")->asString("Code"), "RL5_1");
    EXPECT_EQ(codedResource(4, m_labour, QString(), false)->asString("Code"), QString());
    // Headings never get a made-up code; a given one is written.
    EXPECT_EQ(codedResource(8, m_labour, QString())->asString("Code"), QString());
    EXPECT_EQ(codedResource(8, m_labour, "H")->asString("Code"), "H");

    // Without a category a row goes to the default category of its type.
    const IVYNRecordPtr equipment = codedResource(5, IVYNRecordPtr(), QString());
    EXPECT_EQ(equipment->asInteger("PricingElementID", true), m_equipment->id());
    EXPECT_EQ(m_base->defaultPricingElement(basepricingitem::bpOthers), m_others);
    EXPECT_FALSE(m_base->defaultPricingElement(basepricingitem::bpResource));
    const IVYNRecordPtr child = m_base->insertItemOfType(6, -1, -1, false, -1, equipment->id());
    EXPECT_EQ(child->asInteger("ItemPID", true), equipment->id());

    // Group -1 leaves GroupID unset; any other value is written.
    EXPECT_TRUE(m_base->insertItemOfType(6, m_others->id(), -1, false, -1, -1)->isNull("GroupID"));
    EXPECT_EQ(m_base->insertItemOfType(6, m_others->id(), -1, false, 0, -1)->asVariant("GroupID").toInt(), 0);

    // A bare row takes its category's divider only through the parent given.
    const IVYNRecordPtr bare = m_base->insertBareItem(4, 0, m_labour->id(), -1);
    EXPECT_EQ(bare->recno(), 0);
    EXPECT_EQ(bare->asInteger("ItemPID", true), m_elements->dividerItem(m_labour)->id());
    EXPECT_TRUE(bare->isNull("Code"));

    EXPECT_EQ(m_base->findItemByCode("RL5_1")->asInteger("ItemType", true), 4);
    EXPECT_FALSE(m_base->findItemByCode(QString()));
    EXPECT_FALSE(m_base->findItemByCodeAndType("RL5_1", 2));
    EXPECT_EQ(m_base->itemTypeById(material->id()), 2);
    EXPECT_EQ(m_base->itemTypeById(99999), -1);
    EXPECT_TRUE(m_base->codeExists("RL5", true));
    EXPECT_FALSE(m_base->codeExists("RL6", true));
}

TEST_F(BasePricingItemTest, ItemsMadeFromOtherRecords)
{
    const IVYNRecordPtr source =
        addRow("BasePricingItem", {{"ItemType", 2}, {"Description", "Sand"}, {"Unit", "m3"}, {"Factor", 5}});
    VYNBasePricingItemSourceSpec request;
    request.source = source;
    request.pricingElementId = m_materials->id();
    const IVYNRecordPtr made = m_base->createItemFromRecord(request);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->asInteger("ItemType", true), 2);
    EXPECT_TRUE(made->asString("Code").startsWith("RO"));
    EXPECT_EQ(made->asString("Description"), "Sand");
    EXPECT_DOUBLE_EQ(made->asDouble("Factor"), 5);
    EXPECT_TRUE(made->isNull("Rate"));

    request.asOthers = true;
    source->setAsString("Code", "SAND");
    const IVYNRecordPtr other = m_base->createItemFromRecord(request);
    EXPECT_EQ(other->asInteger("ItemType", true), 6);
    EXPECT_EQ(other->asString("Code"), "SAND_1");
    EXPECT_FALSE(m_base->createItemFromRecord(VYNBasePricingItemSourceSpec()));

    // A pricing item of a resource type moves its code into the library.
    if (m_delegates->pricingItemDelegate()) {
        const IVYNRecordPtr composite = pricingItem({{"ItemType", 3}, {"Code", "CM1"}});
        EXPECT_FALSE(m_base->createItemFromPricingItem(m_delegates.get(), composite));
        EXPECT_EQ(composite->asString("Code"), "CM1");
        const IVYNRecordPtr labour = pricingItem({{"ItemType", 4}, {"Code", "L1"}, {"Rate", 12.5}});
        const IVYNRecordPtr library = m_base->createItemFromPricingItem(m_delegates.get(), labour);
        ASSERT_TRUE(library);
        EXPECT_EQ(library->asString("Code"), "L1");
        EXPECT_TRUE(labour->isNull("Code"));
        EXPECT_DOUBLE_EQ(library->asDouble("Rate"), 12.5);
        EXPECT_TRUE(m_elements->isDefaultSubcategory(library->asInteger("PricingElementID", true)));
    }
}

TEST_F(BasePricingItemTest, GroupMembersShowTheirGroupsCodeAndDescription)
{
    const IVYNRecordPtr item = codedResource(2, m_materials, "M1");
    item->setAsString("Description", "Cement");
    const IVYNRecordPtr group = m_base->makeGroup(item, m_materials, -1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->asInteger("ItemType", true), 13);
    EXPECT_TRUE(item->isNull("Code"));
    EXPECT_TRUE(item->isNull("Description"));
    EXPECT_EQ(m_base->codeOf(item), "M1");
    EXPECT_EQ(m_base->descriptionOf(item), "Cement");
    EXPECT_EQ(m_base->groupOf(group), group);
    EXPECT_EQ(m_base->groupOf(item), group);
    EXPECT_FALSE(m_base->makeGroup(item, IVYNRecordPtr(), -1));

    // A new member after the item; a member of another type at the end.
    const IVYNRecordPtr second = m_base->newGroupMemberOf(item, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->recno(), item->recno() + 1);
    EXPECT_EQ(second->asInteger("ItemType", true), 2);
    const IVYNRecordPtr third = m_base->newGroupMemberOfType(group, 6, -1);
    EXPECT_EQ(third->recno(), second->recno() + 1);
    EXPECT_EQ(m_base->groupMembers(item), (IVYNRecordList{item, second, third}));
    EXPECT_EQ(m_base->groupMembers(group), m_base->groupMembers(third));
    EXPECT_EQ(m_base->lastGroupMemberRecno(group), third->recno());

    // Code goes to the group only; Description to the group and the member written.
    second->setAsString("Code", "kept");
    m_base->setCode(second, "M2");
    EXPECT_EQ(group->asString("Code"), "M2");
    EXPECT_EQ(second->asString("Code"), "kept");
    EXPECT_EQ(m_base->codeOf(third), "M2");
    m_base->setDescription(third, "Cement, bagged");
    EXPECT_EQ(third->asString("Description"), "Cement, bagged");
    EXPECT_EQ(m_base->descriptionOf(item), "Cement, bagged");

    // An item in no group is made the first member of a new one.
    const IVYNRecordPtr lone = codedResource(2, m_materials, "M9");
    const IVYNRecordPtr next = m_base->newGroupMemberOf(lone, true);
    EXPECT_TRUE(m_base->groupOf(lone));
    EXPECT_EQ(m_base->codeOf(next), "M9");
    EXPECT_TRUE(lone->isNull("Code"));

    // A group without members: a new member at -1 is appended.
    const IVYNRecordPtr empty = m_base->makeGroupInCategory(IVYNRecordPtr(), m_materials->id(), -1);
    EXPECT_EQ(m_base->lastGroupMemberRecno(empty), -1);
    const IVYNRecordPtr appended = m_base->newGroupMemberOfType(empty, 2, -1);
    EXPECT_EQ(appended->recno(), table("BasePricingItem")->recordsCount() - 1);

    // Shown texts are compared, and the resource type of the categories.
    const IVYNRecordPtr defaultMaterials = m_elements->defaultSubcategory(pricintElement::pkDefaultMaterial, true);
    const IVYNRecordPtr copy = codedResource(2, defaultMaterials, "M2", false);
    copy->setAsString("Description", "Cement, bagged");
    EXPECT_TRUE(m_base->isSameItem(item, copy));
    EXPECT_TRUE(m_base->isEqualItem(copy, item));
    copy->setAsString("Description", "Lime");
    EXPECT_FALSE(m_base->isSameItem(item, copy));

    // The group row gone, its members show nothing of it.
    ASSERT_TRUE(table("BasePricingItem")->deleteRecord(group->id()));
    EXPECT_EQ(m_base->codeOf(item), QString());
    EXPECT_EQ(m_base->descriptionOf(item), QString());
}

TEST_F(BasePricingItemTest, AGroupLeftWithOneMemberIsDissolved)
{
    const IVYNRecordPtr a = codedResource(4, m_labour, "L1");
    a->setAsString("Description", "Mason");
    const IVYNRecordPtr group = m_base->makeGroup(a, m_labour, -1);
    const IVYNRecordPtr b = m_base->newGroupMemberOf(a, true);
    const IVYNRecordPtr c = m_base->newGroupMemberOf(a, true);

    ASSERT_TRUE(m_base->removeItem(c));
    EXPECT_TRUE(table("BasePricingItem")->findByID(group->id()));
    EXPECT_EQ(b->asInteger("GroupID", true), group->id());

    ASSERT_TRUE(m_base->removeItem(b));
    EXPECT_FALSE(table("BasePricingItem")->findByID(group->id()));
    EXPECT_TRUE(a->isNull("GroupID"));
    EXPECT_EQ(a->asString("Code"), "L1");
    EXPECT_EQ(a->asString("Description"), "Mason");
}

TEST_F(BasePricingItemTest, MarkUpRateFollowsRateAndFactor)
{
    const IVYNRecordPtr item = codedResource(4, m_labour, "L1");
    const struct {
        double rate;
        double factor;
        double markUp;
    } cases[] = {{50, 10, 55}, {50, 0, 50}, {50, -100, 0}, {80, 25, 100}};
    for (const auto &c : cases) {
        item->setAsDouble("Rate", c.rate);
        item->setAsDouble("Factor", c.factor);
        EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), c.markUp) << c.rate << " " << c.factor;
    }

    // Inside a batch a new rate leaves the worked-out mark-up rate alone.
    item->setAsDouble("Rate", 50);
    item->setAsDouble("Factor", 10);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 55);
    EXPECT_EQ(m_base->beginBatchUpdate(), 1);
    EXPECT_EQ(m_base->beginBatchUpdate(), 2);
    item->setAsDouble("Rate", 60);
    EXPECT_EQ(m_base->endBatchUpdate(), 1);
    EXPECT_TRUE(m_base->isInBatchUpdate());
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 55);
    EXPECT_EQ(m_base->endBatchUpdate(), 0);
    // An unbalanced end stops at 0, so the reactions stay on.
    EXPECT_EQ(m_base->endBatchUpdate(), 0);
    EXPECT_FALSE(m_base->isInBatchUpdate());
    EXPECT_FALSE(m_base->applyPrecisionChange(17, item));
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 66);
    item->setAsDouble("Rate", 70);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 77);

    for (int type : {16, 20})
        EXPECT_FALSE(m_base->applyPrecisionChange(type, item));
    EXPECT_FALSE(m_base->applyPrecisionChange(19, IVYNRecordPtr()));
}

TEST_F(BasePricingItemTest, RatesAreRoundedWithTheProjectsOrTheRowsPrecision)
{
    precision(17, 1);
    // The template's only ProjectInfo row has ProjectKind 1: Rate has a precision of its own.
    const IVYNRecordPtr item = codedResource(4, m_labour, "L1");
    item->setAsDouble("Rate", 10.26);
    item->setAsDouble("Factor", 10);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 10.3 * 1.1);
    EXPECT_EQ(concrete()->floatFormatingTypeOf(item->findField("Rate")), 17);
    EXPECT_EQ(concrete()->floatFormatingTypeOf(item->findField("Factor")), 18);
    EXPECT_EQ(concrete()->floatFormatingTypeOf(item->findField("Unit")), -1);

    // Both per-row fields, or neither.
    item->setAsInteger("RateDecimal", 3);
    EXPECT_TRUE(m_base->applyPrecisionChange(17, item) == false);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 10.3 * 1.1);
    item->setAsInteger("RateFormulaMode", 0);
    m_base->applyPrecisionChange(17, item);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 10.26 * 1.1);
    const VYNFloatFormating own = concrete()->floatFormatingOf(static_cast<floatformating::VYNItemType>(17), item);
    EXPECT_EQ(own.getDecimal(), 3);
    EXPECT_TRUE(own.getPrivateSetting());
    EXPECT_DOUBLE_EQ(m_base->roundedMarkUpRate(item->findField("MarkUpRate")), 11.29);
    EXPECT_EQ(m_base->displayFieldValue(item->findField("MarkUpRate")), QVariant("11.29"));

    // A second project information row: the raw rate is used and shown with the mark-up precision.
    addRow("ProjectInfo", {{"ProjectKind", 1}});
    const IVYNRecordPtr other = codedResource(4, m_labour, "L2");
    other->setAsDouble("Rate", 10.26);
    other->setAsDouble("Factor", 0);
    EXPECT_DOUBLE_EQ(other->asDouble("MarkUpRate"), 10.26);
    EXPECT_EQ(concrete()->floatFormatingTypeOf(other->findField("Rate")), 19);
    EXPECT_EQ(m_base->displayFieldValue(other->findField("Rate")), QVariant("10.26"));
}

TEST_F(BasePricingItemTest, FieldsEachRowKindShowsAndEdits)
{
    const IVYNRecordPtr resource = codedResource(2, m_materials, "M1");
    const IVYNRecordPtr heading = codedResource(8, m_materials, QString());
    const IVYNRecordPtr divider = m_elements->dividerItem(subcategory("Bricks", m_materials));
    const IVYNRecordPtr group = m_base->makeGroup(codedResource(2, m_materials, "M2"), m_materials, -1);
    const struct {
        IVYNRecordPtr row;
        const char *field;
        bool editable;
        bool carried;
    } cases[] = {
        {resource, "Code", true, true},          {resource, "markuprate", false, true},
        {resource, "Status", false, true},       {resource, "Brand", true, true},
        {heading, "Description", true, true},    {heading, "Remark", true, true},
        {heading, "Code", false, false},         {heading, "ItemType", false, true},
        {divider, "Description", true, true},    {divider, "Remark", false, false},
        {divider, "ItemType", false, true},      {group, "Description", false, true},
        {IVYNRecordPtr(), "Description", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(m_base->canEditField(c.row, c.field), c.editable) << c.field;
        EXPECT_EQ(m_base->hasFieldForType(c.row, c.field), c.carried) << c.field;
    }
    EXPECT_FALSE(m_base->formattedFieldValue(heading->findField("Code"), VYNValueOption(1)).isValid());
    EXPECT_EQ(m_base->displayFieldValue(divider->findField("Description")), QVariant("Bricks"));
    EXPECT_EQ(m_base->displayFieldValue(divider->findField("ItemType")), QVariant("Subcategory"));
    EXPECT_EQ(m_base->itemTypeText(4, IVYNRecordPtr()), QString::fromUtf8("人工"));
    EXPECT_EQ(m_base->itemTypeText(2, IVYNRecordPtr()), QString::fromUtf8("计价材料"));
    EXPECT_EQ(m_base->itemTypeText(13, IVYNRecordPtr()), QString());
    EXPECT_TRUE(m_base->itemTypeText(8, heading).startsWith("Heading "));
    EXPECT_FALSE(m_base->setFieldTextByName(group, "Description", "x"));
    EXPECT_TRUE(m_base->setFieldTextByName(divider, "Description", "Clay bricks"));
    EXPECT_EQ(m_elements->elementOfItem(divider)->asString("Description"), "Clay bricks");

    // Texts that may be entered.
    EXPECT_TRUE(m_base->isValidFieldText(resource, "Code", QString()));
    EXPECT_TRUE(m_base->isValidFieldText(resource, "Rate", QString()));
    EXPECT_TRUE(m_base->isValidFieldText(resource, "Rate", "12*3"));
    EXPECT_FALSE(m_base->isValidFieldText(resource, "Factor", "12*"));
    if (m_delegates->pricingItemDelegate()) {
        EXPECT_FALSE(m_base->isValidFieldText(resource, "Code", "1234"));
    }

    // A rate is edited as the expression it was entered as.
    EXPECT_TRUE(m_base->setFieldText(resource->findField("Rate"), "12*3"));
    EXPECT_DOUBLE_EQ(resource->asDouble("Rate"), 36);
    EXPECT_EQ(resource->asString("RateExpr"), "12*3");
    EXPECT_EQ(m_base->editFieldValue(resource->findField("Rate")), QVariant("12*3"));
    EXPECT_FALSE(m_base->setFieldText(resource->findField("Rate"), "12*"));
    EXPECT_DOUBLE_EQ(resource->asDouble("Rate"), 36);
    EXPECT_EQ(resource->asString("RateExpr"), "12*3");
    resource->setIsNull("RateExpr");
    EXPECT_EQ(m_base->editFieldValue(resource->findField("Rate")).toDouble(), 36);
    EXPECT_TRUE(m_base->setFieldText(resource->findField("Rate"), QString()));
    EXPECT_TRUE(resource->isNull("Rate"));
    EXPECT_TRUE(resource->isNull("RateExpr"));
    EXPECT_TRUE(m_base->setFieldText(resource->findField("Factor"), "(5+5)"));
    EXPECT_DOUBLE_EQ(resource->asDouble("Factor"), 10);
    EXPECT_EQ(resource->asString("FactorExpr"), "(5+5)");

    // Codes and descriptions of group members go to the group.
    const IVYNRecordPtr member = m_base->groupMembers(group).first();
    EXPECT_TRUE(m_base->setFieldText(member->findField("Code"), "M3"));
    EXPECT_EQ(group->asString("Code"), "M3");
    EXPECT_EQ(m_base->displayFieldValue(member->findField("Code")), QVariant("M3"));
    EXPECT_TRUE(m_base->setFieldText(member->findField("Remark"), "bagged"));
    EXPECT_EQ(member->asString("Remark"), "bagged");
    EXPECT_EQ(m_base->displayValueByName(member, "Remark"), QVariant("bagged"));
    EXPECT_FALSE(m_base->setFieldText(IVYNFieldPtr(), "x"));
}

TEST_F(BasePricingItemTest, RemovedHeadingsCanLeaveTheirChildrenInTheirPlace)
{
    const IVYNRecordPtr outer = codedResource(8, m_labour, QString());
    const IVYNRecordPtr inner = m_base->insertItemOfType(8, m_labour->id(), -1, false, -1, outer->id());
    const IVYNRecordPtr a = m_base->insertItemOfType(4, m_labour->id(), -1, false, -1, inner->id());
    const IVYNRecordPtr b = m_base->insertItemOfType(4, m_labour->id(), -1, false, -1, inner->id());
    const IVYNRecordPtr after = m_base->insertItemOfType(4, m_labour->id(), -1, false, -1, outer->id());
    const int at = inner->recno();

    m_base->removeItemsAndHeadings({inner}, true);
    EXPECT_FALSE(table("BasePricingItem")->findByID(inner->id()));
    EXPECT_EQ(a->asInteger("ItemPID", true), outer->id());
    EXPECT_EQ(b->asInteger("ItemPID", true), outer->id());
    EXPECT_EQ(a->recno(), at);
    EXPECT_EQ(b->recno(), at + 1);
    EXPECT_EQ(after->recno(), at + 2);

    // Without keeping children a heading goes last, with what is below it.
    const IVYNRecordPtr other = codedResource(4, m_labour, "L7");
    m_base->removeItemList({outer, other});
    for (const IVYNRecordPtr &gone : {outer, a, b, after, other})
        EXPECT_FALSE(table("BasePricingItem")->findByID(gone->id()));
}

TEST_F(BasePricingItemTest, RemovalsAndThePricingItemsThatUseTheRows)
{
    const IVYNRecordPtr used = codedResource(4, m_labour, "L1");
    used->setAsString("Description", "Mason");
    used->setAsString("Unit", "hr");
    used->setAsDouble("Rate", 100);
    used->setAsDouble("Factor", 10);
    const IVYNRecordPtr free = codedResource(4, m_labour, "L2");
    const IVYNRecordPtr line = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", used->id()}});
    const IVYNRecordPtr user = pricingItem({{"ItemType", 4}, {"RefPricingItemID", line->id()}});

    IVYNRecordList removed;
    EXPECT_EQ(m_base->removeUnreferencedItems({used}, removed), 2);
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(m_base->removeUnreferencedItems({used, free}, removed), 2);
    EXPECT_EQ(removed, IVYNRecordList{free});
    EXPECT_FALSE(table("BasePricingItem")->findByID(free->id()));

    // Detached, a pricing item becomes the project's own entry with the rate after the factor.
    const IVYNRecordPtr second = codedResource(4, m_labour, "L3");
    second->setAsDouble("Rate", 100);
    second->setAsDouble("Factor", 10);
    second->setAsString("Unit", "day");
    const IVYNRecordPtr detached = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", second->id()}});
    m_base->removeItemsDetachingReferences({second});
    EXPECT_FALSE(table("BasePricingItem")->findByID(second->id()));
    EXPECT_EQ(detached->asInteger("ItemFrom", true), 0);
    EXPECT_EQ(detached->asString("Code"), "L3");
    EXPECT_EQ(detached->asString("Unit"), "day");
    EXPECT_DOUBLE_EQ(detached->asDouble("Rate"), 110);
    EXPECT_TRUE(detached->isNull("RefBasePricingItemID"));

    // Cascading, the row takes every pricing item that uses it, directly or not.
    const IVYNRecordPtr unrelated = pricingItem({{"ItemType", 4}});
    m_base->removeItems({used}, true);
    EXPECT_FALSE(table("BasePricingItem")->findByID(used->id()));
    EXPECT_FALSE(table("PricingItem")->findByID(line->id()));
    EXPECT_FALSE(table("PricingItem")->findByID(user->id()));
    EXPECT_TRUE(table("PricingItem")->findByID(unrelated->id()));
}

TEST_F(BasePricingItemTest, ValuesPassedToPricingItemsAndOtherRows)
{
    const IVYNRecordPtr item = codedResource(4, m_labour, "RL5");
    item->setAsString("Description", "Mason");
    item->setAsString("Brand", "ACME");
    item->setAsDouble("Rate", 100);
    item->setAsString("RateExpr", "50*2");
    item->setAsDouble("Factor", 1.1);
    item->setAsString("FactorExpr", "1.1");
    item->setAsInteger("RateDecimal", 3);

    const IVYNRecordPtr byMarkUp = pricingItem({{"ItemType", 4}, {"RateExpr", "old"}, {"Supplier", "Old Ltd"}});
    m_base->applyItemToPricingItem(item, byMarkUp, true, true, false);
    EXPECT_EQ(byMarkUp->asString("Code"), "RL5");
    EXPECT_EQ(byMarkUp->asString("Description"), "Mason");
    EXPECT_EQ(byMarkUp->asString("Brand"), "ACME");
    EXPECT_EQ(byMarkUp->asString("Supplier"), QString());
    EXPECT_DOUBLE_EQ(byMarkUp->asDouble("Rate"), 101.1);
    EXPECT_EQ(byMarkUp->asString("RateExpr"), "old");
    EXPECT_TRUE(byMarkUp->isNull("Factor"));

    const IVYNRecordPtr byFactor = pricingItem({{"ItemType", 4}});
    m_base->applyItemToPricingItem(item, byFactor, true, false, true);
    EXPECT_TRUE(byFactor->isNull("Code"));
    EXPECT_DOUBLE_EQ(byFactor->asDouble("Rate"), 100);
    EXPECT_DOUBLE_EQ(byFactor->asDouble("Factor"), 1.1);
    EXPECT_EQ(byFactor->asString("RateExpr"), "50*2");
    EXPECT_EQ(byFactor->asString("FactorExpr"), "1.1");

    // Copies get a code of their own; what the source lacks stays.
    const IVYNRecordPtr target = codedResource(4, m_labour, QString(), false);
    target->setAsString("Remark", "kept");
    m_base->copyItemValues(item, target, false);
    EXPECT_EQ(target->asString("Code"), "RL5_1");
    EXPECT_EQ(target->asString("Remark"), "kept");
    EXPECT_DOUBLE_EQ(target->asDouble("Rate"), 100);
    EXPECT_TRUE(target->isNull("RateDecimal"));
    m_base->copyItemValues(item, target, true);
    EXPECT_EQ(target->asInteger("RateDecimal", true), 3);
    EXPECT_EQ(target->asString("Code"), "RL5_2");
}

TEST_F(BasePricingItemTest, UseInTheBillDecidesWhetherRowsMayChange)
{
    const IVYNRecordPtr item = codedResource(4, m_labour, "L1");
    EXPECT_TRUE(m_base->canChangeItem(item));
    EXPECT_FALSE(m_base->isAnyUsed({item}));

    const IVYNRecordPtr line = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", item->id()}});
    const IVYNRecordPtr billItem = addRow("BillItem", {{"ItemType", 1}, {"RateType", 0}, {"IsNotUsed", true}});
    const IVYNRecordPtr root = pricingItem({{"ItemType", 0}, {"BillItemID", billItem->id()}});
    pricingItem({{"ItemType", 4}, {"ItemPID", root->id()}, {"RefPricingItemID", line->id()}});

    // Used only by a bill item marked not used.
    EXPECT_FALSE(m_base->isUsedInBill(line));
    EXPECT_FALSE(m_base->isAnyUsed({item, line}));
    billItem->setAsBool("IsNotUsed", false);
    EXPECT_TRUE(m_base->isUsed(line));
    EXPECT_TRUE(m_base->isAnyUsed({item}));
    EXPECT_TRUE(m_base->canChangeItem(item));
    // A fixed rate in a project other than post-contract locks it.
    billItem->setAsInteger("RateType", 3);
    EXPECT_FALSE(m_base->canChangeItem(item));
    EXPECT_FALSE(m_base->canChangeItem(line));
    billItem->setAsInteger("RateType", 0);

    // Through a composite rate, and through a chain of lines that refer to each other.
    const IVYNRecordPtr other = codedResource(4, m_labour, "L2");
    const IVYNRecordPtr otherLine = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", other->id()}});
    const IVYNRecordPtr composite = pricingItem({{"ItemType", 3}});
    const IVYNRecordPtr heading = pricingItem({{"ItemType", 8}});
    const IVYNRecordPtr below = pricingItem({{"ItemType", 4}, {"ItemPID", heading->id()}, {"RefPricingItemID", otherLine->id()}});
    below->setAsInteger("RefPricingItemID", heading->id());
    EXPECT_FALSE(m_base->isUsedInBill(otherLine));
    pricingItem({{"ItemType", 4}, {"ItemPID", composite->id()}, {"RefPricingItemID", otherLine->id()}});
    EXPECT_TRUE(m_base->isUsedInBill(otherLine));
    EXPECT_TRUE(m_base->isAnyUsed({other}));
    EXPECT_TRUE(m_base->canChangeItem(other));
    EXPECT_TRUE(m_base->canChangeItem(m_labour));

    // Lines whose parents refer to each other in a ring end the walk.
    const IVYNRecordPtr third = codedResource(4, m_labour, "L3");
    const IVYNRecordPtr thirdLine = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", third->id()}});
    const IVYNRecordPtr ringA = pricingItem({{"ItemType", 4}});
    const IVYNRecordPtr ringB = pricingItem({{"ItemType", 4}});
    pricingItem({{"ItemType", 4}, {"ItemPID", ringA->id()}, {"RefPricingItemID", thirdLine->id()}});
    pricingItem({{"ItemType", 4}, {"ItemPID", ringB->id()}, {"RefPricingItemID", ringA->id()}});
    pricingItem({{"ItemType", 4}, {"ItemPID", ringA->id()}, {"RefPricingItemID", ringB->id()}});
    EXPECT_FALSE(m_base->isUsedInBill(thirdLine));
    EXPECT_TRUE(m_base->canChangeItem(third));
}

TEST_F(BasePricingItemTest, ResourceRowsListedMovedAndCopied)
{
    const IVYNRecordPtr nowhere = addRow("BasePricingItem", {{"ItemType", 4}});
    const IVYNRecordPtr a = codedResource(4, m_labour, "A");
    const IVYNRecordPtr b = codedResource(4, m_labour, "B");
    const IVYNRecordPtr c = codedResource(4, m_labour, "C");
    const IVYNRecordPtr m = codedResource(2, m_materials, "M");
    const IVYNRecordPtr group = m_base->makeGroup(m, m_materials, -1);
    IVYNRecordList all = m_base->resourceItems(true, IVYNRecordPtr());
    EXPECT_EQ(all, (IVYNRecordList{a, b, c, m}));
    EXPECT_FALSE(all.contains(nowhere));
    EXPECT_EQ(m_base->resourceItems(true, m_materials), IVYNRecordList{m});
    EXPECT_TRUE(m_base->hasResourceItems());

    // Moves land directly after or before the target, up or down.
    const auto positions = [&]() { return QList<int>{a->recno(), b->recno(), c->recno()}; };
    const int p = a->recno();
    ASSERT_TRUE(m_base->moveItem(a, c, true));
    EXPECT_EQ(positions(), (QList<int>{p + 2, p, p + 1}));
    ASSERT_TRUE(m_base->moveItem(a, b, false));
    EXPECT_EQ(positions(), (QList<int>{p, p + 1, p + 2}));
    ASSERT_TRUE(m_base->moveItem(c, a, false));
    EXPECT_EQ(positions(), (QList<int>{p + 1, p + 2, p}));
    ASSERT_TRUE(m_base->moveItem(c, b, true));
    EXPECT_EQ(positions(), (QList<int>{p, p + 1, p + 2}));
    EXPECT_FALSE(m_base->moveItem(a, IVYNRecordPtr(), true));

    // A subcategory divider moves its subcategory.
    const IVYNRecordPtr first = subcategory("First", m_others);
    const IVYNRecordPtr second = subcategory("Second", m_others);
    ASSERT_TRUE(m_base->moveItem(m_elements->dividerItem(second), m_elements->dividerItem(first), false));
    EXPECT_LT(second->recno(), first->recno());

    // Copies follow the given position, or go to the end.
    const IVYNRecordPtr parent = m_elements->dividerItem(first);
    const IVYNRecordPtr copy = m_base->copyItemTo(a, first, parent, b->recno());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->recno(), b->recno() + 1);
    EXPECT_EQ(copy->asInteger("ItemPID", true), parent->id());
    EXPECT_EQ(copy->asString("Code"), "A_1");
    const IVYNRecordPtr appended = m_base->copyItemTo(a, first, parent, -1);
    EXPECT_EQ(appended->recno(), table("BasePricingItem")->recordsCount() - 1);
    EXPECT_FALSE(m_base->copyItemTo(a, first, IVYNRecordPtr(), -1));

    const int rows = table("BasePricingItem")->recordsCount();
    EXPECT_FALSE(m_base->copyGroupTo(a, first, parent, -1));
    EXPECT_EQ(table("BasePricingItem")->recordsCount(), rows);
    m_base->newGroupMemberOf(m, true);
    const IVYNRecordPtr groupCopy = m_base->copyGroupTo(group, first, parent, a->recno());
    ASSERT_TRUE(groupCopy);
    EXPECT_EQ(groupCopy->recno(), table("BasePricingItem")->recordsCount() - 1);
    EXPECT_EQ(groupCopy->asString("Code"), "M_1");
    const IVYNRecordList members = m_base->groupMembers(groupCopy);
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members.at(0)->recno(), a->recno() + 1);
    EXPECT_EQ(members.at(1)->recno(), a->recno() + 2);
    EXPECT_EQ(members.at(0)->asInteger("PricingElementID", true), first->id());
    EXPECT_EQ(m_base->codeOf(members.at(1)), "M_1");
}

TEST_F(BasePricingItemTest, DuplicateCodesAmongLibraryRowsAndStandAloneResources)
{
    codedResource(4, m_labour, "L1");
    codedResource(4, m_labour, QString(), false);
    codedResource(4, m_labour, QString(), false);
    EXPECT_FALSE(m_base->hasDuplicateCodes());

    // Pricing items that refer to something are not resources of their own.
    pricingItem({{"ItemFrom", 2}, {"Code", "L1"}, {"RefBasePricingItemID", 5}});
    pricingItem({{"ItemFrom", 2}, {"Code", "L1"}, {"RefPricingItemID", 7}});
    pricingItem({{"ItemFrom", 0}, {"Code", "L1"}});
    EXPECT_FALSE(m_base->hasDuplicateCodes());
    // Without references, whether left empty or 0.
    const IVYNRecordPtr standAlone = pricingItem({{"ItemFrom", 2}, {"Code", "L1"}});
    EXPECT_TRUE(m_base->hasDuplicateCodes());
    standAlone->setAsInteger("RefBasePricingItemID", 0);
    standAlone->setAsInteger("RefPricingItemID", 0);
    EXPECT_TRUE(m_base->hasDuplicateCodes());
}

TEST_F(BasePricingItemTest, ANewCodeClearsTheSorCodeOfBillItemsUsingTheRow)
{
    const IVYNRecordPtr item = codedResource(4, m_labour, "L1");
    const IVYNRecordPtr line = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", item->id()}});
    const IVYNRecordPtr billItem = addRow("BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr unrelated = addRow("BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr root = pricingItem({{"ItemType", 0}, {"BillItemID", billItem->id()}});
    pricingItem({{"ItemType", 4}, {"ItemPID", root->id()}, {"RefPricingItemID", line->id()}});
    billItem->asVariant("SORCode");
    unrelated->asVariant("SORCode");
    ASSERT_TRUE(billItem->isValueCached("SORCode"));

    // Also inside a batch.
    m_base->beginBatchUpdate();
    m_base->setCode(item, "L9");
    m_base->endBatchUpdate();
    EXPECT_FALSE(billItem->isValueCached("SORCode"));
    EXPECT_TRUE(unrelated->isValueCached("SORCode"));
}

TEST(BasePricingItemLibraries, TheBuiltInRateLibraryObservesNothing)
{
    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> model(CreateDBModel(project.path(), false, QString(), QString()));
    IVYNRecordPtr info = model->findTable("ProjectInfo")->findByID(1);
    info->setAsString("ProjectGuid", "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}");
    std::unique_ptr<IVYNProjectDelegates> delegates(CreateProjectDelegates(model.get(), QString(), false, false));
    IVYNBasePricingItemDelegate *base = delegates->basePricingItemDelegate();
    ASSERT_TRUE(base);
    const IVYNRecordPtr item = base->insertItemOfType(4, -1, -1, false, -1, -1);
    item->setAsDouble("Rate", 10);
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 10);
    item->setAsDouble("Rate", 20);
    // Nobody clears the worked-out value: it stays as first read.
    EXPECT_DOUBLE_EQ(item->asDouble("MarkUpRate"), 10);
    delegates.reset();
}

TEST_F(BasePricingItemTest, PricingItemsFollowTheRowsTheyUse)
{
    ASSERT_TRUE(m_delegates->pricingItemDelegate());
    const IVYNRecordPtr item = codedResource(4, m_labour, "L1");
    item->setAsString("Description", "Mason");
    item->setAsString("Unit", "hr");
    item->setAsDouble("Rate", 100);
    const IVYNRecordPtr line = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", item->id()}});
    const auto priced = [&]() {
        line->setAsDouble("Rate", 7);
        return !line->isNull("Rate");
    };

    // A new rate, factor or code clears the rate the pricing item took from the row.
    ASSERT_TRUE(priced());
    item->setAsDouble("Factor", 10);
    EXPECT_TRUE(line->isNull("Rate"));
    ASSERT_TRUE(priced());
    m_base->setCode(item, "L2");
    EXPECT_TRUE(line->isNull("Rate"));
    ASSERT_TRUE(priced());
    m_base->beginBatchUpdate();
    m_base->setCode(item, "L3");
    item->setAsDouble("Rate", 120);
    m_base->endBatchUpdate();
    EXPECT_FALSE(line->isNull("Rate"));

    // Whether a row outside any build-up is used by other lines.
    const IVYNRecordPtr top = addRow("BasePricingItem", {{"ItemType", 4}, {"PricingElementID", m_labour->id()}});
    const IVYNRecordPtr topLine = pricingItem({{"ItemType", 4}, {"ItemFrom", 2}, {"RefBasePricingItemID", top->id()}});
    EXPECT_EQ(m_base->checkItemsInUse({top}), 0);
    pricingItem({{"ItemType", 4}, {"RefPricingItemID", topLine->id()}});
    EXPECT_EQ(m_base->checkItemsInUse({item, top}), 2);
    // Which group member matches a record.
    const IVYNRecordPtr other = codedResource(4, m_labour, "L8");
    const IVYNRecordPtr group = m_base->makeGroup(other, m_labour, -1);
    EXPECT_EQ(m_base->findMatchingGroupMember(other, group), other);
    EXPECT_FALSE(m_base->findMatchingGroupMember(item, group));

    // A removed row leaves its pricing items in place, with its texts and without its rate.
    ASSERT_TRUE(priced());
    EXPECT_TRUE(m_base->removeItem(item));
    EXPECT_TRUE(table("PricingItem")->findByID(line->id()));
    EXPECT_TRUE(line->isNull("Rate"));
    EXPECT_EQ(line->asString("Description"), "Mason");
    EXPECT_EQ(line->asString("Unit"), "hr");
    EXPECT_TRUE(m_base->isValidFieldText(other, "Code", "L9"));
}

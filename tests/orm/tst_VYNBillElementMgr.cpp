#include "ormtesthelpers.h"

#include "VYNBillElement.h"
#include "VYNBillElementMgr.h"
#include "VYNSqlCondition.h"

using namespace ormtest;

namespace {

class BillElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.isValid());
        m_model = openProject(m_project.path());
        ASSERT_TRUE(m_model);
        m_manager = elements(m_model);
        ASSERT_NE(m_manager, nullptr);
        m_table = m_model->findTable("BillElement");
    }

    // Any element, pages included, which the manager has no operation for.
    IVYNBillElementPtr add(int type, int parentId)
    {
        IVYNRecordPtr record = m_table->newRecord();
        record->setAsInteger("ItemType", type);
        record->setAsInteger("ItemPID", parentId);
        EXPECT_TRUE(m_table->appendRecord(record));
        return IVYNBillElementPtr(record);
    }

    int count() { return m_table->recordsCount(); }

    vyntest::VYNTestProject m_project;
    ModelPtr m_model;
    IVYNBillElementMgr *m_manager = nullptr;
    IVYNTable *m_table = nullptr;
};

} // namespace

TEST_F(BillElementTest, CreatedElementsCarryTheirFixedValues)
{
    const IVYNBillElementPtr bill = m_manager->insertBill(1, -1);
    const IVYNBillElementPtr other = m_manager->insertKindTwoBill(1, 1);
    const IVYNBillElementPtr element = m_manager->insertElement(bill->itemId(), -1);
    const struct {
        const char *what;
        IVYNBillElementPtr record;
        int type, kind, pid, projectId;
    } cases[] = {
        {"bill", bill, 1, 1, 1, 1},
        {"kind two bill", other, 1, 2, 1, 1},
        {"element", element, 2, 1, bill->itemId(), 1},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(c.record.get()) << c.what;
        const IVYNRecordPtr row = c.record.sharedPtr();
        EXPECT_EQ(row->asInteger("ItemType", false), c.type) << c.what;
        EXPECT_EQ(row->asInteger("ItemKind", false), c.kind) << c.what;
        EXPECT_EQ(row->asInteger("ItemPID", false), c.pid) << c.what;
        EXPECT_EQ(row->asInteger("ProjectID", false), c.projectId) << c.what;
        EXPECT_EQ(row->asInteger("ItemFrom", false), 0) << c.what;
        EXPECT_EQ(row->asString("Description"), QString::fromUtf8("待定")) << c.what;
        EXPECT_EQ(m_table->findByID(row->id()), row) << c.what << " is held by the table";
    }
    EXPECT_EQ(other->recNo(), 1) << "inserted at the position asked for";

    const IVYNBillElementPtr root = m_manager->appendRootElement();
    EXPECT_EQ(root->itemType(), 0);
    EXPECT_EQ(root->itemPID(), -1);
    EXPECT_EQ(root->recNo(), count() - 1);
}

TEST_F(BillElementTest, ElementUnderAMissingParentIsNotCreated)
{
    const int before = count();
    EXPECT_TRUE(m_manager->insertElement(999, -1).isNull());
    EXPECT_EQ(count(), before);
}

TEST_F(BillElementTest, PagesUnderPagesAlternateBetweenThreeAndFour)
{
    const IVYNBillElementPtr bill = m_manager->insertBill(1, -1);
    const IVYNBillElementPtr page = add(3, bill->itemId());
    const IVYNBillElementPtr subPage = add(3, page->itemId());
    const IVYNBillElementPtr third = add(3, subPage->itemId());
    EXPECT_EQ(page->itemType(), 3);
    EXPECT_EQ(subPage->itemType(), 4);
    EXPECT_EQ(third->itemType(), 3);
    EXPECT_EQ(m_manager->elementTypeById(subPage->itemId()), 4);
    EXPECT_TRUE(subPage->isItemType(4));
    EXPECT_EQ(m_manager->elementTypeById(999), -1);
    EXPECT_EQ(m_manager->elementType(IVYNBillElementPtr()), -1);
}

TEST_F(BillElementTest, AncestorsByType)
{
    const IVYNBillElementPtr bill = m_manager->insertBill(1, -1);
    const IVYNBillElementPtr element = m_manager->insertElement(bill->itemId(), -1);
    const IVYNBillElementPtr page = add(3, element->itemId());
    const IVYNBillElementPtr root = m_manager->findElement(1);

    EXPECT_EQ(bill->findAncestorOfType(1, true).sharedPtr(), bill.sharedPtr());
    EXPECT_TRUE(bill->findAncestorOfType(1, false).isNull()) << "only the root is above a bill";
    EXPECT_EQ(page->findAncestorOfType(1, false).sharedPtr(), bill.sharedPtr());
    EXPECT_EQ(page->findAncestorOfTypes({0, 2}, true).sharedPtr(), element.sharedPtr());
    EXPECT_TRUE(page->findAncestorOfTypes({}, true).isNull());
    EXPECT_EQ(m_manager->ownerElement(page).sharedPtr(), element.sharedPtr());
    EXPECT_EQ(m_manager->ownerBill(page).sharedPtr(), bill.sharedPtr());
    EXPECT_TRUE(m_manager->ownerElement(root).isNull());
    EXPECT_TRUE(m_manager->ownerBill(IVYNBillElementPtr()).isNull());
    EXPECT_EQ(page->parentElement().sharedPtr(), element.sharedPtr());
    EXPECT_TRUE(root->parentElement().isNull());
}

// Parent links that form a loop must not hang the walks up the tree.
TEST_F(BillElementTest, WalksUpTheTreeStopOnACycle)
{
    const IVYNBillElementPtr first = add(3, 1);
    const IVYNBillElementPtr second = add(3, first->itemId());
    first.sharedPtr()->setAsInteger("ItemPID", second->itemId());
    const int type = first->itemType();
    EXPECT_TRUE(type == 3 || type == 4);
    EXPECT_TRUE(first->findAncestorOfType(1, true).isNull());
    EXPECT_TRUE(m_manager->ownerBill(second).isNull());

    const IVYNBillElementPtr self = add(2, 1);
    self.sharedPtr()->setAsInteger("ItemPID", self->itemId());
    EXPECT_TRUE(self->findAncestorOfType(0, false).isNull());
    EXPECT_EQ(self->findAncestorOfType(2, false).sharedPtr(), nullptr);
}

TEST_F(BillElementTest, KindParentAndChildren)
{
    const IVYNBillElementPtr root = m_manager->findElement(1);
    const IVYNBillElementPtr bill = m_manager->insertBill(1, -1);
    EXPECT_EQ(root->itemPID(), -1);
    bill.sharedPtr()->setIsNull("ItemKind");
    EXPECT_EQ(bill->itemKind(), 0);
    EXPECT_TRUE(root->hasChildren());
    EXPECT_FALSE(bill->hasChildren());
    EXPECT_TRUE(m_manager->hasChildren(1));
    EXPECT_EQ(root->elementMgr(), m_manager);
    EXPECT_EQ(static_cast<IVYNTable *>(dynamic_cast<VYNBillElement *>(root.get())->elementTable()), m_table);
    EXPECT_TRUE(root->childElements().isEmpty());
    EXPECT_FALSE(root->isReservedFlagSet());
    EXPECT_TRUE(m_manager->findRootElement(2).isNull());
}

TEST_F(BillElementTest, RemovingAnElementTakesItsSubtree)
{
    const IVYNBillElementPtr bill = m_manager->insertBill(1, -1);
    const int elementId = m_manager->insertElement(bill->itemId(), -1)->itemId();
    const int pageId = add(3, elementId)->itemId();
    EXPECT_TRUE(m_manager->removeElement(bill->itemId()));
    EXPECT_TRUE(m_manager->findElement(elementId).isNull());
    EXPECT_TRUE(m_manager->findElement(pageId).isNull());
    EXPECT_FALSE(m_manager->removeElement(bill->itemId()));
}

TEST_F(BillElementTest, CreatedElementsAreStoredAsTypedRows)
{
    const int billId = m_manager->insertBill(1, -1)->itemId();
    const int elementId = m_manager->insertElement(billId, -1)->itemId();
    m_model.reset();

    ModelPtr reopened = openProject(m_project.path());
    IVYNBillElementMgr *manager = elements(reopened);
    const IVYNBillElementPtr element = manager->findElement(elementId);
    ASSERT_TRUE(element.get());
    EXPECT_EQ(element->itemType(), 2);
    EXPECT_EQ(manager->ownerBill(element)->itemId(), billId);
}

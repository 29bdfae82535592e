#include "ormtesthelpers.h"

#include "VYNBillItem.h"
#include "VYNBillItemExpandCol.h"

using namespace ormtest;

namespace {

class ExpandColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.isValid());
        m_model = TypedProjectModel::open(m_project.path());
        ASSERT_TRUE(m_model);
        m_columns = dynamic_cast<IVYNBillItemExpandColMgr *>(m_model->findTable("BEExpandColumn"));
        ASSERT_NE(m_columns, nullptr);
        m_billId = elements(m_model)->insertBill(1, -1)->itemId();
    }

    vyntest::VYNTestProject m_project;
    ModelPtr m_model;
    IVYNBillItemExpandColMgr *m_columns = nullptr;
    int m_billId = 0;
};

} // namespace

TEST_F(ExpandColumnTest, EachAppendingSlotMakesItsType)
{
    using Append = IVYNBillItemExpandColPtr (IVYNBillItemExpandColMgr::*)(int, const QString &);
    const Append appends[] = {
        &IVYNBillItemExpandColMgr::appendExpandColumn0, &IVYNBillItemExpandColMgr::appendExpandColumn1,
        &IVYNBillItemExpandColMgr::appendExpandColumn2, &IVYNBillItemExpandColMgr::appendExpandColumn3,
        &IVYNBillItemExpandColMgr::appendExpandColumn4, &IVYNBillItemExpandColMgr::appendExpandColumn5,
        &IVYNBillItemExpandColMgr::appendExpandColumn6, &IVYNBillItemExpandColMgr::appendExpandColumn7,
    };
    for (int type = 0; type < 8; ++type) {
        const IVYNBillItemExpandColPtr column = (m_columns->*appends[type])(m_billId, QString("c%1").arg(type));
        ASSERT_TRUE(column.get()) << type;
        EXPECT_EQ(column->itemType(), type);
        EXPECT_EQ(m_columns->expandColumnType(column), type);
        EXPECT_EQ(column.sharedPtr()->asString("Description"), QString("c%1").arg(type));
        EXPECT_EQ(column.sharedPtr()->recno(), type) << "appended at the end";
    }
    EXPECT_EQ(m_columns->expandColumnType(IVYNBillItemExpandColPtr()), -1);
}

TEST_F(ExpandColumnTest, HasExpandColumnMatchesElementAndType)
{
    const IVYNBillItemExpandColPtr column = m_columns->appendExpandColumn3(m_billId, "text");
    EXPECT_TRUE(m_columns->hasExpandColumn(m_billId, 3));
    EXPECT_FALSE(m_columns->hasExpandColumn(m_billId, 4));
    EXPECT_FALSE(m_columns->hasExpandColumn(1, 3));

    EXPECT_TRUE(m_columns->removeExpandColumn(column.sharedPtr()->id()));
    EXPECT_FALSE(m_columns->hasExpandColumn(m_billId, 3));
    EXPECT_FALSE(m_columns->removeExpandColumn(column.sharedPtr()->id()));
}

TEST_F(ExpandColumnTest, ColumnFindsItsBillElementThroughTheProjectModel)
{
    const IVYNBillItemExpandColPtr column = m_columns->appendExpandColumn0(m_billId, "qty");
    EXPECT_EQ(column->billElement()->itemId(), m_billId);
    const IVYNBillItemExpandColPtr orphan = m_columns->appendExpandColumn0(999, "orphan");
    EXPECT_TRUE(orphan->billElement().isNull());
}

TEST_F(ExpandColumnTest, BillItemTableMakesTypedRecords)
{
    IVYNTable *items = m_model->findTable(IVYNBillItemMgr::tableName());
    ASSERT_NE(dynamic_cast<IVYNBillItemMgr *>(items), nullptr);
    IVYNRecordPtr item = items->newRecord();
    item->setAsInteger("BillElementID", m_billId);
    ASSERT_TRUE(items->appendRecord(item));
    EXPECT_NE(dynamic_cast<IVYNBillItem *>(item.get()), nullptr);

    // An expand column of a removed bill goes with it.
    const int columnId = m_columns->appendExpandColumn1(m_billId, "amount").sharedPtr()->id();
    EXPECT_TRUE(elements(m_model)->removeElement(m_billId));
    EXPECT_EQ(items->findByID(item->id()), nullptr);
    EXPECT_EQ(m_model->findTable("BEExpandColumn")->findByID(columnId), nullptr);
}

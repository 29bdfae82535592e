#include "delegatetesthelpers.h"

#include "IVYNField.h"
#include "VYNRecordDictItem.h"
#include "VYNRecordListItem.h"

using delegatetest::ProjectFixture;

namespace {

QStringList names(const VYNCustomItem &item)
{
    QStringList result;
    for (const auto &pair : item.toList())
        result.append(pair.first);
    return result;
}

QStringList fieldNames(const IVYNRecordPtr &record)
{
    QStringList result;
    for (int i = 0; i < record->fieldCount(); ++i)
        result.append(record->getField(i)->getFieldName());
    return result;
}

} // namespace

using RecordItemTest = ProjectFixture;

TEST_F(RecordItemTest, LoadingReplacesTheValuesByTheRecordsFieldsInOrder)
{
    const IVYNRecordPtr root = table("BillElement")->findByID(1);
    VYNRecordListItem item("BillElement");
    item.setAsString("Stale", "x");
    item.setAsString("ItemType", "7");
    item.loadFromRecord(root);
    EXPECT_EQ(names(item), fieldNames(root));
    EXPECT_FALSE(item.contains("Stale"));
    EXPECT_EQ(item.asString("ItemType"), "0");
    EXPECT_EQ(item.asString("ItemID"), "1") << "the primary key is loaded as well";
    EXPECT_EQ(item.tableName(), "BillElement");

    VYNRecordDictItem dict("BillElement");
    dict.setAsString("Stale", "x");
    dict.loadFromRecord(root);
    EXPECT_EQ(names(dict).size(), root->fieldCount());
    EXPECT_FALSE(dict.contains("Stale"));

    item.loadFromRecord(IVYNRecordPtr());
    EXPECT_TRUE(item.isEmpty());
}

TEST_F(RecordItemTest, SavingWritesTheRecordsFieldsAndSkipsOtherNames)
{
    IVYNTable *columns = table("BEExpandColumn");
    const IVYNRecordPtr record = columns->newRecord();
    VYNRecordListItem item("BEExpandColumn");
    item.setAsInteger("BillElementID", 1);
    item.setAsString("Description", QString::fromUtf8("工程量1"));
    item.setAsString("ColumnName", "not a field");
    item.saveToRecord(record);
    EXPECT_EQ(record->asInteger("BillElementID", false), 1);
    EXPECT_EQ(record->asString("Description"), QString::fromUtf8("工程量1"));
    EXPECT_FALSE(record->hasField("ColumnName"));

    item.saveToRecord(IVYNRecordPtr());
}

TEST(RecordListItem, CopiesAreIndependent)
{
    VYNRecordListItem first("GridGroup");
    first.setAsString("Description", "a");
    VYNRecordListItem copy(first);
    copy.setAsString("Description", "b");
    copy.setTableName("Other");
    EXPECT_EQ(first.asString("Description"), "a");
    EXPECT_EQ(first.tableName(), "GridGroup");

    VYNRecordListItem assigned;
    assigned = first;
    EXPECT_EQ(assigned.tableName(), "GridGroup");
    EXPECT_EQ(assigned.toList(), first.toList());
}

#include "sqlitetesthelpers.h"

#include "IVYNField.h"
#include "IVYNFieldCalculator.h"
#include "VYNField.h"
#include "VYNModelException.h"
#include "VYNRecord.h"

#include <QBuffer>

using namespace vyntest;

namespace {

// Opens the protected type checks for a test.
class CheckedRecord : public VYNRecord
{
public:
    using VYNRecord::VYNRecord;
    using VYNRecord::assertFieldType;
    using VYNRecord::checkFieldType;
};

class Records : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open();
        bill = model->findTable(QStringLiteral("Bill"));
        element = model->findTable(QStringLiteral("Element"));
    }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    IVYNTable *element = nullptr;
};

} // namespace

TEST_F(Records, ReadsByType)
{
    IVYNRecordPtr r = addRecord(bill, {{"Name", "a"}, {"Rate", 2.5}, {"Qty", 3}});
    r->setIsNull(QStringLiteral("Qty"));
    EXPECT_EQ(r->asInteger(QStringLiteral("Qty"), true), 0);
    EXPECT_EQ(r->asInteger(QStringLiteral("Qty"), false), -1);
    EXPECT_EQ(r->asString(QStringLiteral("Qty")), QString());
    EXPECT_EQ(r->findField(QStringLiteral("Qty"))->asInteger(), 0);

    // A standard float reads as KVDCommon's text, raw reads keep the double.
    EXPECT_EQ(r->asVariant(QStringLiteral("Rate")).type(), QVariant::String);
    EXPECT_EQ(r->asVariant(QStringLiteral("Rate")).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(static_cast<VYNRecord *>(r.get())->asVariantEx(QStringLiteral("Rate")).type(), QVariant::Double);
    EXPECT_DOUBLE_EQ(r->asDouble(QStringLiteral("Rate")), 2.5);
    r->setAsDouble(QStringLiteral("Rate"), 3.0);
    EXPECT_EQ(r->asVariant(QStringLiteral("Rate")).type(), QVariant::Double);

    // Unknown fields read as nothing and take no writes.
    EXPECT_EQ(r->asInteger(QStringLiteral("Nope"), false), -1);
    EXPECT_FALSE(r->findField(QStringLiteral("Nope")));
    r->setAsString(QStringLiteral("Nope"), QStringLiteral("x"));
    EXPECT_FALSE(r->hasField(QStringLiteral("Nope")));

    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 6));
    r->setAsFormatDateTime(QStringLiteral("Name"), when);
    EXPECT_EQ(r->asFormatDateTime(QStringLiteral("Name")), when);
    r->setAsString(QStringLiteral("Name"), QStringLiteral("09/03/2024"));
    EXPECT_FALSE(r->asFormatDateTime(QStringLiteral("Name")).isValid());

    EXPECT_EQ(model->findTable(QStringLiteral("Note"))->newRecord()->recno(), -1);
    expectConsistent(model.get(), QStringLiteral("Bill"));
}

TEST_F(Records, TypeAssertions)
{
    CheckedRecord record(bill);
    EXPECT_TRUE(record.checkFieldType(QStringLiteral("Qty"), QVariant::Int));
    EXPECT_TRUE(record.checkFieldType(QStringLiteral("Qty"), QVariant::LongLong));
    EXPECT_FALSE(record.checkFieldType(QStringLiteral("Name"), QVariant::Int));
    struct Case { const char *field; int type; const char *message; };
    const Case cases[] = {
        {"Nope", QVariant::Int, "表[Bill]的字段[Nope]不存在。"},
        {"Name", QVariant::Int, "表[Bill]的字段[Name]类型不匹配。"},
        {"recno", QVariant::Int, "表[Bill]的字段[recno]为只读。"},
    };
    for (const Case &c : cases) {
        try {
            record.assertFieldType(QString::fromUtf8(c.field), c.type);
            ADD_FAILURE() << c.field;
        } catch (const VYNModelException &e) {
            EXPECT_EQ(e.getMessage(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_NO_THROW(record.assertFieldType(QStringLiteral("Name"), QVariant::String));

    // Positions change only through the position operations.
    IVYNRecordPtr stored = addRecord(bill, {{"Name", "a"}});
    for (const IVYNRecordPtr &r : {stored, bill->newRecord()}) {
        try {
            r->setAsInteger(QStringLiteral("recno"), 3);
            ADD_FAILURE();
        } catch (const VYNModelException &e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("cannot set field value on [recno]."));
        }
    }
    EXPECT_EQ(stored->recno(), 0);
}

TEST_F(Records, MastersDetailsAndTrees)
{
    IVYNRecordPtr root = addRecord(bill, {{"Name", "root"}});
    IVYNRecordPtr child = addRecord(bill, {{"Name", "child"}, {"PID", root->id()}});
    IVYNRecordPtr grandchild = addRecord(bill, {{"Name", "grandchild"}, {"PID", child->id()}});
    EXPECT_EQ(root->getLevel(QStringLiteral("PID")), 0);
    EXPECT_EQ(grandchild->getLevel(QStringLiteral("PID")), 2);
    EXPECT_TRUE(root->isRoot(QStringLiteral("PID")));
    EXPECT_FALSE(root->isLeaf(QStringLiteral("PID")));
    EXPECT_TRUE(grandchild->isLeaf(QStringLiteral("PID")));
    EXPECT_EQ(child->masterRecord(QStringLiteral("PID")), root);
    EXPECT_FALSE(root->masterRecord(QStringLiteral("PID")));
    EXPECT_FALSE(root->masterRecord(QStringLiteral("Name")));
    EXPECT_EQ(root->getForeignKeyNameToSelf(), QStringLiteral("PID"));
    EXPECT_EQ(root->getDetailRecords(QStringLiteral("PID"), QString(), false, true),
              QList<IVYNRecordPtr>({child, grandchild}));
    EXPECT_EQ(root->getDetailRecords(QStringLiteral("PID"), QString(), true, true), QList<IVYNRecordPtr>({child}));

    // Details in another table with their own tree below them.
    IVYNRecordPtr e1 = addRecord(element, {{"BillID", root->id()}, {"Code", "1"}});
    IVYNRecordPtr e2 = addRecord(element, {{"ParentPID", e1->id()}, {"Code", "1.1"}});
    EXPECT_EQ(root->getDetailRecords(QStringLiteral("BillID"), QStringLiteral("Element"), false, true),
              QList<IVYNRecordPtr>({e1, e2}));
    EXPECT_TRUE(root->getDetailRecords(QStringLiteral("ParentPID"), QStringLiteral("Element"), false, true).isEmpty());
    EXPECT_TRUE(root->getDetailRecords(QStringLiteral("BillID"), QStringLiteral("Nope"), false, true).isEmpty());

    // A cycle of parents ends the walks.
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    root->setAsInteger(QStringLiteral("PID"), grandchild->id());
    EXPECT_EQ(root->getLevel(QStringLiteral("PID")), 2);
    EXPECT_EQ(root->getDetailRecords(QStringLiteral("PID"), QString(), false, true).size(), 2);
}

TEST_F(Records, AssignAndCopyValues)
{
    IVYNRecordPtr master = addRecord(bill, {{"Name", "m"}});
    IVYNFieldSchema *total = bill->getTableSchema()->addCalcField(QStringLiteral("Total"), QVariant::Double);
    struct Calc : IVYNFieldCalculator {
        QVariant calculate(IVYNTable *, const IVYNRecordPtr &) override { return 9.0; }
    };
    total->setCalculator(new Calc, faVirtual);
    IVYNRecordPtr source = addRecord(bill, {{"Name", "s"}, {"Rate", 4.25}, {"Qty", 7}, {"PID", master->id()}});

    IVYNRecordPtr target = bill->newRecord();
    EXPECT_EQ(target->fieldCount(), bill->getTableSchema()->fieldCount(false) - 1);
    EXPECT_TRUE(target->hasField(QStringLiteral("Total")));
    target->assign(source, false, false);
    EXPECT_EQ(target->asString(QStringLiteral("Name")), QStringLiteral("s"));
    EXPECT_EQ(target->asInteger(QStringLiteral("Qty"), false), 7);
    EXPECT_TRUE(target->isNull(QStringLiteral("PID")));
    EXPECT_TRUE(target->isNull(QStringLiteral("ID")));
    target->assign(source, true);
    EXPECT_EQ(target->asInteger(QStringLiteral("PID"), false), master->id());
    ASSERT_TRUE(bill->appendRecord(target));
    EXPECT_EQ(target->recno(), 2);

    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    IVYNRecordPtr copy = addRecord(note, {{"Text", "t"}});
    IVYNRecord::copyRecordValue(source, copy, {{"Name", "Text"}, {"Qty", "Missing"}});
    EXPECT_EQ(copy->asString(QStringLiteral("Text")), QStringLiteral("s"));
    expectConsistent(model.get(), QStringLiteral("Note"));
}

TEST_F(Records, FieldsForwardToTheirRecord)
{
    IVYNRecordPtr r = addRecord(bill, {{"Name", "a"}, {"Rate", 2.5}});
    EXPECT_FALSE(bill->newRecord()->findField(QStringLiteral("Name")));
    IVYNFieldPtr field = r->findField(QStringLiteral("Rate"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getFieldName(), QStringLiteral("Rate"));
    EXPECT_EQ(field->getFieldDataType(), int(QVariant::Double));
    field->setAsDouble(7.75);
    EXPECT_DOUBLE_EQ(r->asDouble(QStringLiteral("Rate")), 7.75);
    EXPECT_EQ(field->asBool(), 1);
    EXPECT_FALSE(field->isCalcOrNullCalcField());
    VYNField same(r, QStringLiteral("Rate"));
    EXPECT_TRUE(same == *static_cast<VYNField *>(field.get()));
    EXPECT_EQ(r->getField(0)->getFieldName(), QStringLiteral("ID"));
    expectConsistent(model.get(), QStringLiteral("Bill"));
}

TEST_F(Records, DebugPrint)
{
    QString text;
    QDebug(&text) << IVYNRecordPtr();
    EXPECT_EQ(text.trimmed(), QStringLiteral("Empty Record"));
    text.clear();
    IVYNRecordPtr r = addRecord(model->findTable(QStringLiteral("Plain")), {{"Name", "p"}});
    QDebug(&text) << r;
    EXPECT_TRUE(text.startsWith(QStringLiteral("IVYNRecordPtr( TableName->")));
    EXPECT_TRUE(text.contains(QStringLiteral("Name->p")));
}

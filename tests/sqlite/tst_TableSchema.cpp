#include "sqlitetesthelpers.h"

#include "IVYNFieldSchema.h"
#include "VYNFieldSchema.h"
#include "VYNTableSchema.h"

using namespace vyntest;

namespace {

IVYNFieldSchema *field(IVYNSQLiteModel *model, const QString &table, const QString &name)
{
    IVYNTable *t = model->findTable(table);
    return t ? t->getTableSchema()->findFieldSchema(name) : nullptr;
}

} // namespace

TEST(TableSchema, KeysPositionsAndLinks)
{
    TestDatabase db;
    auto model = db.open();
    IVYNTableSchema *bill = model->findTable(QStringLiteral("Bill"))->getTableSchema();

    EXPECT_EQ(bill->getKeyFieldName(), QStringLiteral("ID"));
    EXPECT_EQ(bill->getKeyFieldIndex(), 0);
    EXPECT_EQ(bill->findFieldSchema(QStringLiteral("ID"))->getFieldType(), ftPrimaryKey);
    EXPECT_TRUE(bill->hasRecnoField());
    EXPECT_EQ(bill->getRecnoFieldIndex(), 1);

    IVYNFieldSchema *pid = bill->findFieldSchema(QStringLiteral("PID"));
    EXPECT_EQ(pid->getFieldType(), ftForeignKey);
    EXPECT_EQ(pid->getForeignTableName(), QStringLiteral("Bill"));
    EXPECT_EQ(pid->getForeignFieldName(), QStringLiteral("ID"));
    EXPECT_EQ(pid->getForeignTable(), model->findTable(QStringLiteral("Bill")));
    EXPECT_EQ(pid->getDeleteRule(), 0);
    EXPECT_EQ(bill->getSelfForeignKeyName(), QStringLiteral("PID"));

    // Bracketed and spaced REFERENCES forms give the same links; the default rule cascades.
    IVYNFieldSchema *billLink = field(model.get(), QStringLiteral("Element"), QStringLiteral("BillID"));
    EXPECT_EQ(billLink->getForeignTableName(), QStringLiteral("Bill"));
    EXPECT_EQ(billLink->getForeignFieldName(), QStringLiteral("ID"));
    EXPECT_EQ(billLink->getDeleteRule(), 1);
    EXPECT_EQ(field(model.get(), QStringLiteral("Element"), QStringLiteral("ParentPID"))->getForeignTableName(),
              QStringLiteral("Element"));
    EXPECT_EQ(field(model.get(), QStringLiteral("Note"), QStringLiteral("BillID"))->getDeleteRule(), 0);

    // Every link to the bill's key, in any table, including the bill's own tree.
    auto *schema = static_cast<VYNTableSchema *>(bill);
    QStringList links;
    for (auto it = schema->getDetailLinks().constBegin(); it != schema->getDetailLinks().constEnd(); ++it)
        links.append(it.value()->getTableName() + QLatin1Char('.') + it.key()->getFieldName());
    links.sort();
    EXPECT_EQ(links, QStringList({"Bill.PID", "Element.BillID", "Note.BillID"}));

    EXPECT_FALSE(field(model.get(), QStringLiteral("Note"), QStringLiteral("Text"))->getForeignTable());
    EXPECT_TRUE(field(model.get(), QStringLiteral("Note"), QStringLiteral("Text"))->getForeignTableName().isEmpty());
}

TEST(TableSchema, NotNullAndDefaults)
{
    TestDatabase db(QStringLiteral("bills.sql"),
                    "CREATE TABLE Defaults (ID INTEGER PRIMARY KEY, A INTEGER DEFAULT 7, B INTEGER DEFAULT ( 7 ),"
                    " C DOUBLE DEFAULT -2.25, D TEXT DEFAULT 'it''s', E TEXT DEFAULT CURRENT_TIMESTAMP,"
                    " F INTEGER DEFAULT NULL, G INTEGER);");
    auto model = db.open();
    struct Case { const char *table; const char *field; bool has; QVariant value; bool nullable; };
    const Case cases[] = {
        {"Bill", "Name", true, QStringLiteral("x"), false},
        {"Bill", "Rate", true, 1.5, true},
        {"Bill", "Qty", true, 0, true},
        {"Bill", "Done", true, false, true},
        {"Defaults", "A", true, 7, true},
        {"Defaults", "B", true, 7, true},
        {"Defaults", "C", true, -2.25, true},
        {"Defaults", "D", true, QStringLiteral("it's"), true},
        {"Defaults", "E", false, QVariant(), true},
        {"Defaults", "F", false, QVariant(), true},
        {"Defaults", "G", false, QVariant(), true},
    };
    for (const Case &c : cases) {
        IVYNFieldSchema *f = field(model.get(), QLatin1String(c.table), QLatin1String(c.field));
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(f->hasDefaultValue(), c.has) << c.field;
        EXPECT_EQ(f->getDefaultValue(), c.value) << c.field;
        EXPECT_EQ(f->isNullable(), c.nullable) << c.field;
    }

    // A new record starts with the defaults, and an expression default is SQLite's to fill in.
    IVYNTable *table = model->findTable(QStringLiteral("Defaults"));
    IVYNRecordPtr record = table->newRecord();
    EXPECT_EQ(record->asInteger(QStringLiteral("A"), false), 7);
    ASSERT_TRUE(table->appendRecord(record));
    EXPECT_FALSE(record->asString(QStringLiteral("E")).isEmpty());
    expectConsistent(model.get(), QStringLiteral("Defaults"));
}

TEST(TableSchema, QuotedNamesAndTableConstraints)
{
    TestDatabase db(QStringLiteral("bills.sql"),
                    "CREATE TABLE \"Odd Table\" (\"ID\" INTEGER PRIMARY KEY, \"Bill Ref\" INTEGER, `Qty` DOUBLE NOT NULL DEFAULT 0,"
                    " FOREIGN KEY (\"Bill Ref\") REFERENCES Bill(ID) ON DELETE SET NULL);"
                    "CREATE TABLE Spelled (ID INTEGER PRIMARY KEY, RecNo INTEGER);");
    auto model = db.open();
    IVYNFieldSchema *link = field(model.get(), QStringLiteral("Odd Table"), QStringLiteral("Bill Ref"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getFieldType(), ftForeignKey);
    EXPECT_EQ(link->getDeleteRule(), 0);
    EXPECT_FALSE(field(model.get(), QStringLiteral("Odd Table"), QStringLiteral("Qty"))->isNullable());

    // Positions are read from a column named exactly "recno".
    IVYNTableSchema *spelled = model->findTable(QStringLiteral("Spelled"))->getTableSchema();
    EXPECT_FALSE(spelled->hasRecnoField());
    EXPECT_EQ(spelled->getRecnoFieldIndex(), -1);

    // The odd names reach SQL quoted.
    IVYNTable *odd = model->findTable(QStringLiteral("Odd Table"));
    IVYNRecordPtr record = addRecord(odd, {{"Qty", 2.5}});
    record->setAsDouble(QStringLiteral("Qty"), 3.5);
    expectConsistent(model.get(), QStringLiteral("Odd Table"));
}

TEST(TableSchema, SelfLinkPrefersPidAndCalcFields)
{
    TestDatabase db(QStringLiteral("bills.sql"),
                    "CREATE TABLE TwoLinks (ID INTEGER PRIMARY KEY, OwnerID INTEGER REFERENCES TwoLinks(ID),"
                    " ParentPID INTEGER REFERENCES TwoLinks(ID));"
                    "CREATE TABLE NoPid (ID INTEGER PRIMARY KEY, A INTEGER REFERENCES NoPid(ID),"
                    " B INTEGER REFERENCES NoPid(ID));");
    auto model = db.open();
    EXPECT_EQ(model->findTable(QStringLiteral("TwoLinks"))->getTableSchema()->getSelfForeignKeyName(),
              QStringLiteral("ParentPID"));
    EXPECT_TRUE(model->findTable(QStringLiteral("NoPid"))->getTableSchema()->getSelfForeignKeyName().isEmpty());

    IVYNTableSchema *bill = model->findTable(QStringLiteral("Bill"))->getTableSchema();
    const int count = bill->fieldCount(false);
    EXPECT_EQ(bill->addCalcField(QStringLiteral("Name"), QVariant::String), nullptr);
    IVYNFieldSchema *total = bill->addCalcField(QStringLiteral("Total"), QVariant::Double);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(bill->fieldCount(false), count + 1);
    EXPECT_EQ(total->getFieldType(), ftCalc);
    EXPECT_EQ(bill->findFieldSchema(QStringLiteral("Total")), total);
    EXPECT_EQ(bill->getFieldSchema(count), total);
}

TEST(TableSchema, SequenceOnlyForAutoincrement)
{
    TestDatabase db;
    auto model = db.open();
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    EXPECT_EQ(bill->getTableSchema()->getSequence(), -1);
    addRecord(bill, {{"Name", "a"}});
    addRecord(bill, {{"Name", "b"}});
    EXPECT_EQ(bill->getTableSchema()->getSequence(), 2);
    EXPECT_EQ(model->findTable(QStringLiteral("Plain"))->getTableSchema()->getSequence(), -1);
}

TEST(TableSchema, NewFieldSchemaStartsPlain)
{
    VYNFieldSchema schema(nullptr);
    EXPECT_TRUE(schema.getFieldName().isEmpty());
    EXPECT_EQ(schema.getFieldType(), ftNormal);
    EXPECT_EQ(schema.getFieldAttrType(), faNormal);
    EXPECT_EQ(schema.getFieldDataType(), int(QVariant::String));
    EXPECT_EQ(schema.getFieldIndex(), -1);
    EXPECT_EQ(schema.getDeleteRule(), 1);
    EXPECT_TRUE(schema.isNullable());
    EXPECT_FALSE(schema.hasDefaultValue());
    EXPECT_EQ(schema.getForeignTable(), nullptr);
    EXPECT_EQ(schema.getForeignFieldSchema(), nullptr);
    EXPECT_EQ(schema.getCalculator(), nullptr);
}

#include "sqlitetesthelpers.h"

#include "VYNSqlCondition.h"

#include <QSqlDriver>

using namespace vyntest;

TEST(SqlCondition, RendersEveryNodeKind)
{
    const VYNSqlCondition a(QStringLiteral("A"), 1);
    const VYNSqlCondition b(QStringLiteral("B"), 2);
    struct Case { VYNSqlCondition condition; const char *sql; };
    const Case cases[] = {
        {VYNSqlCondition(), "true"},
        {!VYNSqlCondition(), "(not true)"},
        {VYNSqlCondition(QStringLiteral("A"), QVariant()), "(\"A\" is null)"},
        {VYNSqlCondition(QStringLiteral("A"), QVariant(QVariant::Int)), "(\"A\" is null)"},
        {VYNSqlCondition(QStringLiteral("A"), QStringLiteral("O'Neil")), "(\"A\" == 'O''Neil')"},
        {VYNSqlCondition(QStringLiteral("A"), true), "(\"A\" == '1')"},
        {VYNSqlCondition(QStringLiteral("A"), 0.5), "(\"A\" == '0.5')"},
        {VYNSqlCondition(QStringLiteral("A"), 1234567.125), "(\"A\" == '1234567.125')"},
        {VYNSqlCondition(QStringLiteral("A"), 0.1 + 0.2), "(\"A\" == '0.30000000000000004')"},
        {VYNSqlCondition(QStringLiteral("A"), qlonglong(5000000000)), "(\"A\" == '5000000000')"},
        {VYNSqlCondition(QStringLiteral("ID"), 5) & (VYNSqlCondition(QStringLiteral("Kind"), 1) | VYNSqlCondition(QStringLiteral("Kind"), 2)),
         "((\"ID\" == '5') and ((\"Kind\" == '1') or (\"Kind\" == '2')))"},
        {!(a & b), "(not ((\"A\" == '1') and (\"B\" == '2')))"},
        {VYNSqlCondition() & a, "(true and (\"A\" == '1'))"},
        {VYNSqlCondition(QStringLiteral("we\"ird"), 1), "(\"we\"\"ird\" == '1')"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.condition.toSql(), QLatin1String(c.sql));
    EXPECT_FALSE(VYNSqlCondition().isHasConition());
    EXPECT_TRUE(a.isHasConition());
}

TEST(SqlCondition, CopiesAreDeepAndAssignmentFreesOldChildren)
{
    VYNSqlCondition tree = VYNSqlCondition(QStringLiteral("A"), 1) & VYNSqlCondition(QStringLiteral("B"), 2);
    VYNSqlCondition copy = tree;
    copy = VYNSqlCondition(QStringLiteral("C"), 3);
    EXPECT_EQ(copy.getImpl()->type, sctField);
    EXPECT_EQ(copy.getImpl()->left, nullptr);
    EXPECT_EQ(copy.getImpl()->right, nullptr);
    EXPECT_EQ(tree.toSql(), QStringLiteral("((\"A\" == '1') and (\"B\" == '2'))"));
    // Assigning a subtree of a condition to the condition itself.
    tree = *tree.getImpl()->left;
    EXPECT_EQ(tree.toSql(), QStringLiteral("(\"A\" == '1')"));
    tree = tree;
    EXPECT_EQ(tree.toSql(), QStringLiteral("(\"A\" == '1')"));
}

TEST(SqlCondition, MemoryAndDatabaseAgree)
{
    TestDatabase db;
    auto model = db.open();
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    addRecord(bill, {{"Name", "O'Neil"}, {"Rate", 0.1 + 0.2}, {"Qty", 3}});
    addRecord(bill, {{"Name", "b"}, {"Rate", 1234567.125}, {"Qty", 4}, {"Done", true}});
    IVYNRecordPtr withNull = addRecord(bill, {{"Name", "c"}, {"Qty", 5}});
    withNull->setIsNull(QStringLiteral("Rate"));

    const VYNSqlCondition conditions[] = {
        VYNSqlCondition(QStringLiteral("Name"), QStringLiteral("O'Neil")),
        VYNSqlCondition(QStringLiteral("Rate"), 0.1 + 0.2),
        VYNSqlCondition(QStringLiteral("Rate"), 1234567.125),
        VYNSqlCondition(QStringLiteral("Rate"), QVariant()),
        VYNSqlCondition(QStringLiteral("Qty"), 4) | VYNSqlCondition(QStringLiteral("Qty"), 5),
        !VYNSqlCondition(QStringLiteral("Done"), true),
        VYNSqlCondition(QStringLiteral("NoSuchField"), 1),
        VYNSqlCondition(QStringLiteral("NoSuchField"), QVariant()),
        !VYNSqlCondition(),
    };
    for (const VYNSqlCondition &condition : conditions) {
        QStringList inMemory;
        for (const auto &record : bill->createRecordList(VYNSqlCondition(), true)) {
            if (condition.acceptRecord(record))
                inMemory.append(record->asString(QStringLiteral("Name")));
        }
        QStringList inDatabase;
        for (const auto &record : bill->findRecordsByCondition(condition))
            inDatabase.append(record->asString(QStringLiteral("Name")));
        EXPECT_EQ(inMemory, inDatabase) << condition.toSql().toStdString();
    }
    // A field the table lacks never reaches SQL as a name.
    const QString sql = VYNSqlCondition(QStringLiteral("x\") or 1=1 --"), 1)
                            .toSql(bill->getTableSchema(), sqlite(model)->getDatabase().driver());
    EXPECT_EQ(sql, QStringLiteral("(0)"));
}

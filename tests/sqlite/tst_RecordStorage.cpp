#include "sqlitetesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNRecord.h"
#include "VYNTable.h"
#include "VYNTableRecordStore.h"

#include <QSqlField>

#include <functional>
#include <limits>

using namespace vyntest;

namespace {

bool isLoaded(IVYNSQLiteModel *model, const char *table)
{
    return static_cast<VYNTable *>(model->findTable(QLatin1String(table)))->recordStore()->isLoaded();
}

void seed(IVYNSQLiteModel *model)
{
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    QList<IVYNRecordPtr> bills;
    for (int i = 0; i < 4; ++i)
        bills.append(addRecord(bill, {{"Name", QStringLiteral("b%1").arg(i)}, {"Qty", i}}));
    const IVYNRecordPtr e = addRecord(element, {{"BillID", bills[1]->id()}, {"Code", "e"}});
    addRecord(element, {{"ParentPID", e->id()}, {"Code", "e.1"}});
    addRecord(element, {{"BillID", bills[2]->id()}, {"Code", "f"}});
    addRecord(note, {{"BillID", bills[1]->id()}, {"Text", "n"}});
}

// What every table holds in memory, in id order, and each table's positions.
QStringList memory(IVYNSQLiteModel *model)
{
    QStringList rows;
    for (const char *table : {"Bill", "Element", "Note"}) {
        rows += memoryRows(model->findTable(QLatin1String(table)));
        rows += column(model->findTable(QLatin1String(table)), QStringLiteral("ID")).join(QLatin1Char(' '));
    }
    return rows;
}

struct Edit
{
    const char *name;
    std::function<void(IVYNSQLiteModel *)> action;
    // Whether memory and the database agree afterwards.
    bool consistent = true;
};

void PrintTo(const Edit &edit, std::ostream *os)
{
    *os << edit.name;
}

class FirstUse : public ::testing::TestWithParam<Edit>
{
};

} // namespace

// The same edits on a model whose tables were all read at open and on one whose
// element and note tables are read only when first used afterwards: memory, the
// database and the undo steps agree.
TEST_P(FirstUse, TableReadAfterEditsOfOthersMatchesOneReadAtOnce)
{
    TestDatabase db;
    {
        auto model = db.open();
        seed(model.get());
    }
    QStringList results[2];
    for (int eager = 0; eager < 2; ++eager) {
        QTemporaryDir dir;
        const QString copy = dir.path() + QStringLiteral("/copy.db");
        ASSERT_TRUE(QFile::copy(db.path(), copy));
        std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(copy, true, QString(), QString()));
        IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
        EXPECT_EQ(bill->recordsCount(), 4);
        if (eager) {
            model->findTable(QStringLiteral("Element"))->recordsCount();
            model->findTable(QStringLiteral("Note"))->recordsCount();
        } else {
            EXPECT_FALSE(isLoaded(model.get(), "Element"));
            EXPECT_FALSE(isLoaded(model.get(), "Note"));
        }
        IVYNSQLiteModelCommandCenter *center = model->commandCenter();
        center->logCommand(QStringLiteral("open"));
        GetParam().action(model.get());
        center->logCommand(QStringLiteral("edit"));
        QStringList &result = results[eager];
        result += memory(model.get());
        for (const char *table : {"Bill", "Element", "Note"}) {
            if (GetParam().consistent)
                expectConsistent(model.get(), QLatin1String(table));
        }
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
        result += memory(model.get());
        center->setUndoRedoState(Undo);
        center->redo(1);
        center->resetUndoRedoState();
        result += memory(model.get());
        for (const char *table : {"Bill", "Element", "Note"}) {
            if (GetParam().consistent)
                expectConsistent(model.get(), QLatin1String(table));
        }
    }
    EXPECT_EQ(results[0], results[1]) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FirstUse,
    ::testing::Values(
        Edit{"FieldOfAnotherTable",
             [](IVYNSQLiteModel *m) {
                 m->findTable(QStringLiteral("Bill"))->getRecord(1)->setAsString(QStringLiteral("Name"),
                                                                                 QStringLiteral("x"));
             }},
        // Removing a bill cascades into its elements and clears its notes' link.
        Edit{"RemovalCascadingIntoIt",
             [](IVYNSQLiteModel *m) {
                 IVYNTable *bill = m->findTable(QStringLiteral("Bill"));
                 ASSERT_TRUE(bill->removeRecord(bill->getRecord(1)));
             }},
        Edit{"InsertAndMoveOfAnotherTable",
             [](IVYNSQLiteModel *m) {
                 IVYNTable *bill = m->findTable(QStringLiteral("Bill"));
                 addRecord(bill, {{"Name", "new"}}, 0);
                 ASSERT_TRUE(bill->move(0, 3));
             }},
        // A direct statement is not seen by memory, whether read before or after it.
        Edit{"DirectStatementOnIt", [](IVYNSQLiteModel *m) {
                 m->findTable(QStringLiteral("Note"))
                     ->updateRecordInSQLModel(QStringLiteral("Text"), QStringLiteral("direct"));
             },
             false}));

// Every kind of stored value reads back as Qt's SQLite driver reads it, type and
// value alike, and a double shows as text exactly when its text is no plain int.
TEST(RecordStorage, ValuesReadBackAsTheDriverReadsThem)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/values.db");
    ASSERT_TRUE(runScript(path, "CREATE TABLE V (ID INTEGER PRIMARY KEY, I INTEGER, R DOUBLE, T TEXT, B BLOB, "
                                "D DATETIME, F BOOLEAN, N);"
                                "INSERT INTO V VALUES (1, 9007199254740993, 0.1, '007', x'00ff', "
                                "'2024-05-06 07:08:09', 1, '1e5');"
                                "INSERT INTO V VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
                                "INSERT INTO V VALUES (3, -9223372036854775807, 1e300, '', x'', '', 0, 12.5);"));
    std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(path, false, QString(), QString()));
    IVYNTable *table = model->findTable(QStringLiteral("V"));
    QSqlQuery query(static_cast<VYNSQLiteModel *>(model.get())->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM V ORDER BY ID")));
    int rows = 0;
    while (query.next()) {
        ++rows;
        const QSqlRecord expected = query.record();
        auto *record = static_cast<VYNRecord *>(table->findByID(expected.value(0).toInt()).get());
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->fieldCount(), expected.count());
        for (int i = 0; i < expected.count(); ++i) {
            const QVariant value = record->asVariantEx(i);
            EXPECT_EQ(value.userType(), expected.value(i).userType()) << rows << ' ' << i;
            EXPECT_EQ(value.isNull(), expected.value(i).isNull()) << rows << ' ' << i;
            EXPECT_EQ(value, expected.value(i)) << rows << ' ' << i;
        }
    }
    EXPECT_EQ(rows, 3);
    const IVYNRecordPtr first = table->findByID(1);
    EXPECT_EQ(first->asVariant(QStringLiteral("I")).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(first->asString(QStringLiteral("T")), QStringLiteral("007"));
    EXPECT_EQ(first->asVariant(QStringLiteral("N")).type(), QVariant::String);
    EXPECT_TRUE(table->findByID(2)->isNull(QStringLiteral("R")));

    // Written values are kept as given and stored as the driver stores them.
    const IVYNRecordPtr second = table->findByID(2);
    const QDateTime when(QDate(2023, 1, 2), QTime(3, 4, 5));
    second->setAsDateTime(QStringLiteral("D"), when);
    second->setAsVariant(QStringLiteral("I"), QVariant(qlonglong(9007199254740993LL)));
    second->setAsVariant(QStringLiteral("B"), QVariant(QByteArray("\x01\x00", 2)));
    EXPECT_EQ(second->asVariant(QStringLiteral("D")), QVariant(when));
    EXPECT_EQ(second->asVariant(QStringLiteral("B")).toByteArray(), QByteArray("\x01\x00", 2));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT D, I, typeof(I), B FROM V WHERE ID = 2")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("2023-01-02T03:04:05.000"));
    EXPECT_EQ(query.value(1).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("integer"));
    EXPECT_EQ(query.value(3).toByteArray(), QByteArray("\x01\x00", 2));
    query.finish();

    // The value shown for a double: its fixed-point text unless that is a plain int.
    struct Case { double value; const char *shown; };
    const Case cases[] = {{5.0, nullptr},          {0.5, "0.5"},          {-0.25, "-0.25"},
                          {1e6, "1000000"},        {1500000.0, nullptr},  {-3e6, "-3000000"},
                          {2147483647.0, nullptr}, {2147483648.0, "2147483648"},
                          {-2147483648.0, nullptr}, {1e-7, "0.0000001"}, {-0.0, nullptr},
                          {0.0, nullptr},          {123456789.0, nullptr}};
    for (const Case &c : cases) {
        second->setAsDouble(QStringLiteral("R"), c.value);
        const QVariant shown = second->asVariant(QStringLiteral("R"));
        if (c.shown) {
            EXPECT_EQ(shown.type(), QVariant::String) << c.value;
            EXPECT_EQ(shown.toString(), QLatin1String(c.shown)) << c.value;
        } else {
            EXPECT_EQ(shown.type(), QVariant::Double) << c.value;
        }
        EXPECT_EQ(second->asDouble(QStringLiteral("R")), c.value);
    }
}

// The sorted children of a master follow inserts, removals, a change of parent,
// moves and undo; each answer is checked against the database.
TEST(RecordStorage, ChildListsFollowEveryChange)
{
    TestDatabase db;
    auto model = db.open(true);
    seed(model.get());
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    const auto check = [&](const char *step) {
        for (const IVYNRecordPtr &master : bill->createRecordList(VYNSqlCondition(), true)) {
            QStringList fromMemory;
            for (const IVYNRecordPtr &child :
                 master->getDetailRecords(QStringLiteral("BillID"), QStringLiteral("Element"), true, true))
                fromMemory.append(QString::number(child->id()));
            QStringList fromDatabase;
            QSqlQuery query(sqlite(model)->getDatabase());
            EXPECT_TRUE(query.exec(
                QStringLiteral("SELECT ID FROM Element WHERE BillID = %1 ORDER BY recno").arg(master->id())));
            while (query.next())
                fromDatabase.append(query.value(0).toString());
            EXPECT_EQ(fromMemory, fromDatabase) << step << " bill " << master->id();
        }
    };
    const IVYNRecordPtr first = bill->getRecord(1);
    check("seeded");
    center->logCommand(QStringLiteral("seed"));
    addRecord(element, {{"BillID", first->id()}, {"Code", "g"}}, 0);
    center->logCommand(QStringLiteral("insert"));
    check("insert at the front");
    const IVYNRecordPtr moving = element->getRecord(element->recordsCount() - 1);
    moving->setAsInteger(QStringLiteral("BillID"), first->id());
    center->logCommand(QStringLiteral("parent"));
    check("new parent");
    ASSERT_TRUE(element->move(element->recordsCount() - 1, 0));
    center->logCommand(QStringLiteral("move"));
    check("move");
    ASSERT_TRUE(element->removeRecord(element->getRecord(1)));
    center->logCommand(QStringLiteral("remove"));
    check("remove");
    for (const char *step : {"undo remove", "undo move", "undo parent", "undo insert"}) {
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
        check(step);
    }
    for (const char *step : {"redo insert", "redo parent", "redo move"}) {
        center->setUndoRedoState(Undo);
        center->redo(1);
        center->resetUndoRedoState();
        check(step);
    }
}

// Values kept past the first 64 columns sit behind more than one word of presence bits:
// each column, set or left empty on either side of a word's edge, is written and read back in place.
TEST(RecordStorage, RowsWiderThanOneWordOfColumnsKeepEveryValueInPlace)
{
    constexpr int Columns = 150;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/wide.db");
    QStringList columns;
    for (int i = 1; i <= Columns; ++i)
        columns.append(QStringLiteral("C%1 INTEGER").arg(i));
    ASSERT_TRUE(runScript(path, QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, %1);")
                                    .arg(columns.join(QLatin1String(", ")))
                                    .toUtf8()));
    QVariantMap values;
    for (int i : {1, 2, 62, 63, 64, 65, 66, 100, 126, 127, 128, 129, 149, 150})
        values.insert(QStringLiteral("C%1").arg(i), i * 1000 + 7);
    for (int i = 3; i < Columns; i += 11)
        values.insert(QStringLiteral("C%1").arg(i), -i);

    const auto expectRow = [&](IVYNSQLiteModel *model, int id) {
        auto *record = static_cast<VYNRecord *>(model->findTable(QStringLiteral("W"))->findByID(id).get());
        ASSERT_NE(record, nullptr);
        QSqlQuery query(static_cast<VYNSQLiteModel *>(model)->getDatabase());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM W WHERE ID = %1").arg(id)) && query.next());
        for (int i = 1; i <= Columns; ++i) {
            const QString name = QStringLiteral("C%1").arg(i);
            const QVariant stored = record->asVariantEx(i);
            EXPECT_EQ(stored.isNull(), !values.contains(name)) << i;
            EXPECT_EQ(query.value(i).isNull(), !values.contains(name)) << i;
            EXPECT_EQ(stored.toLongLong(), values.value(name).toLongLong()) << i;
            EXPECT_EQ(query.value(i).toLongLong(), values.value(name).toLongLong()) << i;
        }
    };

    int id = 0;
    {
        std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(path, false, QString(), QString()));
        id = addRecord(model->findTable(QStringLiteral("W")), values)->id();
        expectRow(model.get(), id);
    }
    // Read back from the file into a fresh model, then removed from it.
    std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(path, false, QString(), QString()));
    expectRow(model.get(), id);
    IVYNTable *table = model->findTable(QStringLiteral("W"));
    EXPECT_TRUE(table->removeRecord(table->findByID(id)));
    EXPECT_EQ(table->recordsCount(), 0);
    EXPECT_TRUE(databaseRows(model.get(), QStringLiteral("W")).isEmpty());
}

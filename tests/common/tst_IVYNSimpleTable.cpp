#include "IVYNSimpleRecordImpl.h"
#include "IVYNSimpleTableImpl.h"
#include "IVYNSimpleTableSchema.h"
#include "VYNSimpleTableCommandCenter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A table with the field "name" and one record per given name.
std::unique_ptr<IVYNSimpleTableImpl> makeTable(const QStringList &names)
{
    auto table = std::make_unique<IVYNSimpleTableImpl>("Trades");
    table->schema()->addField("name");
    table->schema()->addField("rate");
    for (const QString &name : names) {
        IVYNSimpleRecord *record = table->newRecord();
        record->setValue("name", name);
        table->append(record);
    }
    return table;
}

QStringList namesOf(const IVYNSimpleTable &table)
{
    QStringList names;
    for (int i = 0; i < table.count(); ++i) {
        const QVariant *value = table.records(i)->value("name");
        names << (value ? value->toString() : QStringLiteral("<none>"));
    }
    return names;
}

QList<bool> dirtyMarks(const IVYNSimpleTable &table)
{
    QList<bool> marks;
    for (int i = 0; i < table.count(); ++i)
        marks << table.records(i)->isDirty();
    return marks;
}

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(IVYNSimpleTableSchema, FieldsStayUniqueAndKeepTheirPositions)
{
    IVYNSimpleTableImpl table("T");
    IVYNSimpleTableSchema *schema = table.schema();
    EXPECT_EQ(schema->name(), "T");
    for (const char *name : {"a", "b", "c", "a"})
        schema->addField(name);
    EXPECT_EQ(schema->fieldCount(), 3);

    schema->renameField("b", "B");
    EXPECT_EQ(schema->fields(1), "B");
    EXPECT_FALSE(schema->hasField("b"));
    schema->renameField("B", "c");
    EXPECT_EQ(schema->fields(1), "B") << "renaming onto another field would duplicate it";
    schema->renameField("missing", "x");
    EXPECT_FALSE(schema->hasField("x"));

    schema->removeField("a");
    EXPECT_EQ(schema->fields(0), "B");
    EXPECT_EQ(schema->fields(1), "c");
    EXPECT_EQ(schema->fields(2), "");
    EXPECT_EQ(schema->fields(-1), "");
    EXPECT_FALSE(schema->hasField("C"));
}

TEST(IVYNSimpleTable, ValuesOutsideTheSchemaAreDroppedAndOnlyRecordsTurnDirty)
{
    auto table = makeTable({"a"});
    table->setDirty(false);
    IVYNSimpleRecord *record = table->records(0);
    EXPECT_FALSE(record->isDirty());

    record->setValue("unknown", 1);
    EXPECT_EQ(record->value("unknown"), nullptr);
    EXPECT_EQ(record->value("rate"), nullptr) << "no value object until one is set";
    EXPECT_FALSE(record->isDirty());

    *record->value("name") = "changed in place";
    EXPECT_FALSE(record->isDirty()) << "changes through the value pointer are not marked";

    record->setValue("rate", 12.5);
    EXPECT_TRUE(record->isDirty());
    EXPECT_EQ(record->table(), table.get());

    IVYNSimpleRecordImpl loose;
    loose.setValue("name", "x");
    EXPECT_EQ(loose.value("name"), nullptr) << "a record without a schema keeps nothing";
}

TEST(IVYNSimpleTable, InsertPutsTheRecordAfterTheGivenPosition)
{
    const struct {
        int index;
        QStringList expected;
    } cases[] = {
        {0, {"a", "r", "b", "c"}},
        {1, {"a", "b", "r", "c"}},
        {-1, {"a", "b", "c", "r"}},
        {3, {"a", "b", "c", "r"}},
    };
    for (const auto &c : cases) {
        auto table = makeTable({"a", "b", "c"});
        IVYNSimpleRecord *record = table->newRecord();
        record->setValue("name", "r");
        table->insert(record, c.index);
        EXPECT_EQ(namesOf(*table), c.expected) << c.index;
    }
}

TEST(IVYNSimpleTable, MoveMarksTheRecordsBetweenBothPositions)
{
    const struct {
        int from, to;
        QStringList order;
        QList<bool> marks;
    } cases[] = {
        {0, 2, {"b", "c", "a", "d"}, {true, true, true, false}},
        {3, 1, {"a", "d", "b", "c"}, {false, true, true, true}},
        {0, 4, {"a", "b", "c", "d"}, {false, false, false, false}},
        {-1, 0, {"a", "b", "c", "d"}, {false, false, false, false}},
    };
    for (const auto &c : cases) {
        IVYNSimpleTableImpl table("T");
        table.schema()->addField("name");
        for (const char *name : {"a", "b", "c", "d"}) {
            IVYNSimpleRecord *record = table.newRecord();
            record->setValue("name", name);
            record->setDirty(false);
            table.append(record);
        }
        table.move(c.from, c.to);
        EXPECT_EQ(namesOf(table), c.order) << c.from << "->" << c.to;
        EXPECT_EQ(dirtyMarks(table), c.marks) << c.from << "->" << c.to;
    }
}

TEST(IVYNSimpleTable, ChangeFormWritesOnlyRecordsChangedAfterALoad)
{
    auto table = makeTable({"a", "b", "c"});
    EXPECT_EQ(table->toJson(false).value("records").toArray().size(), 3);

    table->setDirty(false);
    EXPECT_TRUE(table->isDirty()) << "the table keeps its mark for life";
    EXPECT_EQ(dirtyMarks(*table), (QList<bool>{false, false, false}));
    EXPECT_TRUE(table->toJson(true).value("records").toArray().isEmpty());

    table->records(1)->setValue("rate", 3);
    const QJsonObject change = table->toJson(true);
    EXPECT_EQ(change.value("tableName").toString(), "Trades");
    const QJsonArray records = change.value("records").toArray();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).toObject().value("@recNo").toInt(), 1);
    EXPECT_EQ(records.at(0).toObject().value("name").toString(), "b");
    EXPECT_EQ(records.at(0).toObject().value("rate").toString(), "3");

    IVYNSimpleTableImpl fresh("Empty");
    fresh.clear();
    EXPECT_FALSE(fresh.isDirty()) << "clearing an empty table changes nothing";
    fresh.schema()->addField("name");
    fresh.records(0);
    EXPECT_TRUE(fresh.toJson(true).value("records").toArray().isEmpty());
}

TEST(IVYNSimpleTable, DownloadFormGivesEveryRecordEveryField)
{
    std::unique_ptr<IVYNSimpleTable> table(IVYNSimpleTable::fromJson(parse(R"({
        "tablename": "Trades",
        "tabledata": {"schema": "a,,b,a", "records": [
            {"a": "text", "b": 2.5},
            {"a": true},
            7,
            {"a": [1, 2], "b": null}
        ]}})")));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "Trades");
    ASSERT_EQ(table->schema()->fieldCount(), 2);
    EXPECT_EQ(table->schema()->fields(0), "a");
    EXPECT_EQ(table->schema()->fields(1), "b");
    ASSERT_EQ(table->count(), 4);

    EXPECT_EQ(table->records(0)->value("b")->userType(), QMetaType::Double);
    EXPECT_EQ(table->records(1)->value("a")->userType(), QMetaType::Bool);
    EXPECT_EQ(table->records(3)->value("a")->toList().size(), 2);
    for (int i = 1; i < 4; ++i) {
        ASSERT_NE(table->records(i)->value("b"), nullptr) << i;
        EXPECT_FALSE(table->records(i)->value("b")->isValid()) << i;
        EXPECT_EQ(table->records(i)->toJson().value("b").toString(), "") << i;
    }
    EXPECT_TRUE(table->isDirty());
    EXPECT_FALSE(table->records(0)->isDirty());

    // The upload form carries records as an array, which the download form does not read.
    std::unique_ptr<IVYNSimpleTable> back(IVYNSimpleTable::fromJson(IVYNSimpleTable::toJson(table.get())));
    EXPECT_EQ(back->name(), "Trades");
    EXPECT_EQ(back->schema()->fieldCount(), 0);
    EXPECT_EQ(back->count(), 0);

    std::unique_ptr<IVYNSimpleTable> broken(IVYNSimpleTable::fromJson(parse(R"({"tablename": 3, "tabledata": []})")));
    EXPECT_EQ(broken->name(), "");
    EXPECT_EQ(broken->count(), 0);
}

TEST(IVYNSimpleTable, FindMatchesExactlyOrByTextIgnoringCase)
{
    auto table = makeTable({"abc"});
    IVYNSimpleRecord *number = table->newRecord();
    number->setValue("rate", 1);
    table->append(number);

    EXPECT_EQ(table->find("name", "ABC", false), table->records(0));
    EXPECT_EQ(table->find("name", "ABC", true), nullptr);
    EXPECT_EQ(table->find("rate", "1", false), number);
    EXPECT_EQ(table->find("rate", 1, true), number);
    EXPECT_EQ(table->find("missing", "abc", false), nullptr);
}

TEST(IVYNSimpleTable, SortPutsRecordsWithoutAValueFirstInBothDirections)
{
    auto table = makeTable({});
    const QVariantList rates = {3.5, QVariant(), 10, "x", -1, QVariant(), "b", 2u};
    for (const QVariant &rate : rates) {
        IVYNSimpleRecord *record = table->newRecord();
        if (!rate.isNull())
            record->setValue("rate", rate);
        table->append(record);
    }
    const auto ratesOf = [&table] {
        QStringList texts;
        for (int i = 0; i < table->count(); ++i) {
            const QVariant *value = table->records(i)->value("rate");
            texts << (value ? value->toString() : QStringLiteral("-"));
        }
        return texts;
    };
    table->sort("rate", true);
    EXPECT_EQ(ratesOf(), (QStringList{"-", "-", "-1", "2", "3.5", "10", "b", "x"}));
    table->sort("rate", false);
    EXPECT_EQ(ratesOf(), (QStringList{"-", "-", "10", "3.5", "2", "-1", "x", "b"}));
}

TEST(IVYNSimpleTable, RecordsAreNeverHeldTwice)
{
    auto first = makeTable({"a"});
    auto second = makeTable({"b"});
    IVYNSimpleRecord *record = first->records(0);

    second->append(record);
    first->append(record);
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(second->count(), 1);

    second->remove(&record);
    EXPECT_EQ(first->records(0), record) << "another table's record is not destroyed";

    first->remove(&record);
    EXPECT_EQ(first->count(), 0);
}

TEST(IVYNSimpleTableTransaction, OutsideATransactionNothingIsRecorded)
{
    auto table = makeTable({"a", "b"});
    table->records(0)->setValue("rate", 1);
    IVYNSimpleRecord *record = table->records(0);
    table->remove(&record);
    table->clear();
    EXPECT_EQ(table->cmdCenter()->commandCount(), 0);
    EXPECT_FALSE(table->isInTransaction());
}

TEST(IVYNSimpleTableTransaction, RollbackRestoresRecordsAndValues)
{
    const struct {
        const char *what;
        std::function<void(IVYNSimpleTableImpl &)> change;
        QStringList expected;
    } cases[] = {
        {"append and set a value",
         [](IVYNSimpleTableImpl &t) {
             IVYNSimpleRecord *r = t.newRecord();
             t.append(r);
             r->setValue("name", "new");
         },
         {"a", "b", "c"}},
        {"remove the first", [](IVYNSimpleTableImpl &t) {
             IVYNSimpleRecord *r = t.records(0);
             t.remove(&r);
         },
         {"b", "c", "a"}},
        {"clear", [](IVYNSimpleTableImpl &t) { t.clear(); }, {"a", "b", "c"}},
        {"move", [](IVYNSimpleTableImpl &t) { t.move(0, 2); }, {"a", "b", "c"}},
        {"set values", [](IVYNSimpleTableImpl &t) {
             t.records(1)->setValue("name", "x");
             t.records(1)->setValue("name", "y");
         },
         {"a", "b", "c"}},
        {"copy records", [](IVYNSimpleTableImpl &t) {
             auto other = makeTable({"p", "q"});
             t.copyRecords(other.get());
         },
         {"a", "b", "c"}},
    };
    for (const auto &c : cases) {
        auto table = makeTable({"a", "b", "c"});
        table->setDirty(false);
        table->beginTransaction();
        c.change(*table);
        table->rollback();
        EXPECT_EQ(namesOf(*table), c.expected) << c.what;
        EXPECT_FALSE(table->isInTransaction()) << c.what;
        EXPECT_EQ(table->cmdCenter()->commandCount(), 0) << c.what;
        EXPECT_TRUE(table->isDirty()) << c.what;
    }
}

TEST(IVYNSimpleTableTransaction, RollbackOfAValueThatWasNeverSetLeavesAnInvalidValue)
{
    auto table = makeTable({"a"});
    table->setDirty(false);
    table->beginTransaction();
    table->records(0)->setValue("rate", 5);
    table->rollback();
    ASSERT_NE(table->records(0)->value("rate"), nullptr);
    EXPECT_FALSE(table->records(0)->value("rate")->isValid());
    EXPECT_TRUE(table->records(0)->isDirty()) << "a rollback never clears a mark";
}

TEST(IVYNSimpleTableTransaction, CommitAtAnyLevelKeepsWhatWasRecordedSoFar)
{
    auto table = makeTable({"a", "b", "c"});
    table->beginTransaction();
    table->beginTransaction();
    table->records(0)->setValue("name", "A");
    table->endTransaction();
    EXPECT_TRUE(table->isInTransaction());
    IVYNSimpleRecord *removed = table->records(2);
    table->remove(&removed);
    table->rollback();
    EXPECT_EQ(namesOf(*table), (QStringList{"A", "b", "c"}));
    EXPECT_FALSE(table->isInTransaction());

    table->rollback();
    EXPECT_TRUE(table->isInTransaction()) << "an unmatched rollback leaves the depth below zero";
    table->records(0)->setValue("name", "recorded");
    EXPECT_EQ(table->cmdCenter()->commandCount(), 1);
    table->beginTransaction();
    EXPECT_FALSE(table->isInTransaction());
}

TEST(IVYNSimpleTableTransaction, CommitDestroysRemovedRecordsWithTheirCommands)
{
    auto table = makeTable({"a", "b", "c"});
    table->beginTransaction();
    IVYNSimpleRecord *record = table->records(0);
    table->remove(&record);
    table->remove(&record);
    EXPECT_EQ(table->cmdCenter()->commandCount(), 1) << "a record held by a recorded removal is not removed again";
    table->clear();
    table->endTransaction();
    EXPECT_EQ(table->count(), 0);
    EXPECT_EQ(table->cmdCenter()->commandCount(), 0);
}

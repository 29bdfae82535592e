#include "sqlitetesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNSQLiteModelCustomCommand.h"
#include "VYNSQLiteModelCommand_AddRecord.h"
#include "VYNRecord.h"
#include "VYNSQLiteModelCommand_BatchRemoveRecords.h"
#include "VYNSQLiteModelCommand_RemoveRecord.h"
#include "VYNSQLiteModelCommand_SetField.h"
#include "VYNSQLiteModelGroupCommand.h"
#include "VYNSqlCondition.h"
#include "VYNTable.h"
#include "vyncommandstream.h"

#include <QDataStream>
#include <QSqlField>

#include <functional>

using namespace vyntest;

namespace {

QByteArray streamed(IVYNSQLiteModelCommand &command)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    command.saveToStream(stream);
    return bytes;
}

IVYNSQLiteModelCommand *readBack(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_6);
    return readCommand(stream);
}

class Tagged : public IVYNSQLiteModelCustomCommand
{
public:
    int *undone = nullptr;
    bool undo(IVYNSQLiteModel *) override { ++*undone; return true; }
    bool redo(IVYNSQLiteModel *) override { return true; }
    unsigned int cmdID() override { return 1002; }
};

} // namespace

TEST(CommandStreams, BytesOfTheCommandKinds)
{
    VYNSQLiteModelCommand_SetField setField(QStringLiteral("Bill"), 7, QStringLiteral("Qty"), 1, QStringLiteral("x"));
    EXPECT_EQ(streamed(setField).toHex(),
              QByteArray("0000000f" "0000000800420069006c006c" "00000007" "00000006005100740079"
                         "0000000200000001" "0000000a000000020078"));

    QSqlRecord row;
    row.append(QSqlField(QStringLiteral("ID"), QVariant::Int));
    row.append(QSqlField(QStringLiteral("N"), QVariant::String));
    row.setValue(0, 3);
    VYNSQLiteModelCommand_AddRecord add(QStringLiteral("B"), 3, -1, true, row);
    EXPECT_EQ(streamed(add).toHex(),
              QByteArray("0000000d" "000000020042" "00000003" "ffffffff" "01"
                         "00000002" "000000040049004400000002" "00000003" "00000002004e" "00000000"));

    VYNSQLiteModelCommand_BatchRemoveRecords batch(QStringLiteral("B"), {}, {{9, -1}, {4, 9}});
    EXPECT_EQ(streamed(batch).toHex(),
              QByteArray("0000000c" "000000020042" "00000000" "00000002" "0000000400000009" "00000009ffffffff"));

    // A custom command takes part in undo but never in the stream form.
    int undone = 0;
    VYNSQLiteModelGroupCommand group;
    auto *custom = new Tagged;
    custom->undone = &undone;
    group.add(custom);
    group.add(new VYNSQLiteModelCommand_SetField(QStringLiteral("Bill"), 7, QStringLiteral("Qty"), 1, 2));
    group.setDescription(QStringLiteral("d"));
    const QByteArray bytes = streamed(group);
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0000000a00000001")));
    std::unique_ptr<IVYNSQLiteModelCommand> copy(readBack(bytes));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->count(), 1);
    EXPECT_EQ(copy->get(0)->cmdID(), 15u);
    EXPECT_EQ(copy->description(), QStringLiteral("d"));
    group.undo(nullptr);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(custom->add(nullptr));
    EXPECT_EQ(custom->get(0), nullptr);

    EXPECT_EQ(readBack(QByteArray::fromHex("000003e9")), nullptr);
}

TEST(CommandStreams, ValuesRoundTrip)
{
    struct Case { QVariant in; QVariant out; };
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));
    const Case cases[] = {
        {QVariant(), QVariant()},
        {QVariant(QVariant::Int), QVariant()},
        {true, true},
        {-5, -5},
        {QVariant(uint(7)), QVariant(7)},
        {QVariant(qlonglong(1) << 40), QVariant(qlonglong(1) << 40)},
        {QVariant(qulonglong(9)), QVariant(qlonglong(9))},
        {0.1 + 0.2, 0.1 + 0.2},
        {QVariant(QChar(0x4E2D)), QVariant(QChar(0x4E2D))},
        {QStringLiteral("单价"), QStringLiteral("单价")},
        {QDate(2024, 1, 2), QDate(2024, 1, 2)},
        {when, when},
        {QByteArray("blob\0data", 9), QByteArray("blob\0data", 9)},
        {QByteArray(""), QByteArray("")},
    };
    for (const Case &c : cases) {
        QSqlRecord row;
        row.append(QSqlField(QStringLiteral("v"), c.in.type()));
        row.setValue(0, c.in);
        row.append(QSqlField(QStringLiteral("after"), QVariant::Int));
        row.setValue(1, 11);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_6);
            vyncommandstream::writeRow(out, row);
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_6);
        const QSqlRecord back = vyncommandstream::readRow(in);
        EXPECT_EQ(back.value(0).type(), c.out.type()) << c.in.typeName();
        EXPECT_EQ(back.value(0), c.out) << c.in.typeName();
        EXPECT_EQ(back.value(1), QVariant(11)) << c.in.typeName();
    }
    // A log written before blobs carried their bytes holds the type number alone: null, and the row reads on.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_6);
        out << qint32(2) << QStringLiteral("v") << qint32(QVariant::ByteArray) << QStringLiteral("after")
            << qint32(QVariant::Int) << qint32(11);
    }
    QDataStream in(old);
    in.setVersion(QDataStream::Qt_5_6);
    const QSqlRecord back = vyncommandstream::readRow(in);
    EXPECT_TRUE(back.value(0).isNull());
    EXPECT_EQ(back.value(1), QVariant(11));
}

namespace {

// Each action runs on a fresh database; undo must bring back every row, position and
// value, and redo the state after the action.
struct Scenario
{
    const char *name;
    std::function<void(IVYNSQLiteModel *)> action;
};

void PrintTo(const Scenario &scenario, std::ostream *os)
{
    *os << scenario.name;
}

void seed(IVYNSQLiteModel *model)
{
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    QList<IVYNRecordPtr> bills;
    for (int i = 0; i < 5; ++i)
        bills.append(addRecord(bill, {{"Name", QStringLiteral("b%1").arg(i)}, {"Qty", i}}));
    bills[3]->setAsInteger(QStringLiteral("PID"), bills[1]->id());
    IVYNRecordPtr e = addRecord(element, {{"BillID", bills[1]->id()}, {"Code", "e"}});
    addRecord(element, {{"ParentPID", e->id()}, {"Code", "e.1"}});
    addRecord(element, {{"BillID", bills[2]->id()}, {"Code", "f"}});
    addRecord(note, {{"BillID", bills[1]->id()}, {"Text", "n"}});
}

IVYNRecordPtr billAt(IVYNSQLiteModel *model, int position)
{
    return model->findTable(QStringLiteral("Bill"))->getRecord(position);
}

QStringList everything(IVYNSQLiteModel *model)
{
    QStringList rows;
    for (const char *table : {"Bill", "Element", "Note"}) {
        rows += databaseRows(model, QLatin1String(table));
        expectConsistent(model, QLatin1String(table));
    }
    return rows;
}

class UndoRedo : public ::testing::TestWithParam<Scenario>
{
};

} // namespace

TEST_P(UndoRedo, RestoresRowsPositionsAndValues)
{
    TestDatabase db;
    auto model = db.open(true);
    seed(model.get());
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    center->logCommand(QStringLiteral("seed"));
    const QStringList before = everything(model.get());

    GetParam().action(model.get());
    center->logCommand(QStringLiteral("action"));
    const QStringList after = everything(model.get());
    ASSERT_NE(before, after);

    for (int round = 0; round < 2; ++round) {
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
        EXPECT_EQ(everything(model.get()), before) << GetParam().name;
        center->setUndoRedoState(Undo);
        center->redo(1);
        center->resetUndoRedoState();
        EXPECT_EQ(everything(model.get()), after) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, UndoRedo,
    ::testing::Values(
        Scenario{"SetField",
                 [](IVYNSQLiteModel *m) {
                     billAt(m, 1)->setAsString(QStringLiteral("Name"), QStringLiteral("renamed"));
                     billAt(m, 2)->setIsNull(QStringLiteral("Qty"));
                 }},
        Scenario{"InsertFirst",
                 [](IVYNSQLiteModel *m) { addRecord(m->findTable(QStringLiteral("Bill")), {{"Name", "new"}}, 0); }},
        Scenario{"InsertFirstFlagged",
                 [](IVYNSQLiteModel *m) {
                     IVYNTable *bill = m->findTable(QStringLiteral("Bill"));
                     IVYNRecordPtr r = bill->newRecord();
                     bill->insertRecord(0, r, true);
                 }},
        Scenario{"InsertMiddle",
                 [](IVYNSQLiteModel *m) { addRecord(m->findTable(QStringLiteral("Bill")), {{"Name", "new"}}, 2); }},
        Scenario{"BatchAppend",
                 [](IVYNSQLiteModel *m) {
                     IVYNTable *bill = m->findTable(QStringLiteral("Bill"));
                     bill->batchAppendRecords({bill->newRecord(), bill->newRecord()});
                 }},
        Scenario{"RemoveLast", [](IVYNSQLiteModel *m) { m->findTable(QStringLiteral("Bill"))->removeRecord(billAt(m, 4)); }},
        Scenario{"RemoveWithCascade",
                 [](IVYNSQLiteModel *m) { m->findTable(QStringLiteral("Bill"))->removeRecord(billAt(m, 1)); }},
        Scenario{"RemoveNeighbours",
                 [](IVYNSQLiteModel *m) {
                     m->findTable(QStringLiteral("Bill"))->removeRecords({billAt(m, 2), billAt(m, 0), billAt(m, 1)});
                 }},
        Scenario{"RemoveScattered",
                 [](IVYNSQLiteModel *m) {
                     m->findTable(QStringLiteral("Bill"))->removeRecords({billAt(m, 4), billAt(m, 0), billAt(m, 2)});
                 }},
        Scenario{"MoveLastToFront", [](IVYNSQLiteModel *m) { m->findTable(QStringLiteral("Bill"))->move(4, 0); }},
        Scenario{"MoveDown", [](IVYNSQLiteModel *m) { m->findTable(QStringLiteral("Bill"))->move(1, 3); }},
        Scenario{"Copy",
                 [](IVYNSQLiteModel *m) {
                     TestDatabase other(QStringLiteral("bills.sql"),
                                        "INSERT INTO Bill (ID, recno, Name) VALUES (77, 2, 'copied');");
                     auto source = other.open();
                     IVYNTable *table = source->findTable(QStringLiteral("Bill"));
                     EXPECT_TRUE(m->findTable(QStringLiteral("Bill"))->copyRecord(table->findByID(77)));
                 }},
        Scenario{"Clear", [](IVYNSQLiteModel *m) { m->findTable(QStringLiteral("Note"))->clear(); }}),
    [](const ::testing::TestParamInfo<Scenario> &info) { return std::string(info.param.name); });

TEST(CommandUndo, MissingRecordsAndBatchPositions)
{
    TestDatabase db;
    auto model = db.open(true);
    seed(model.get());
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    center->logCommand(QStringLiteral("seed"));
    IVYNRecordPtr target = billAt(model.get(), 4);
    target->setAsInteger(QStringLiteral("Qty"), 40);
    billAt(model.get(), 0)->setAsInteger(QStringLiteral("Qty"), 50);
    center->logCommand(QStringLiteral("edit"));
    // The record of one child of the step is gone: the others are still undone.
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    model->findTable(QStringLiteral("Bill"))->removeRecord(target);
    model->commandCenter()->clearCacheCommand();
    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
    EXPECT_EQ(billAt(model.get(), 0)->asInteger(QStringLiteral("Qty"), false), 0);

    // Neighbours A, B before C: B goes before C, then A before B.
    const QMap<int, int> positions =
        VYNSQLiteModelCommand_BatchRemoveRecords::targetPositions({{30, 0}, {40, 1}}, {{10, 20}, {20, 30}});
    EXPECT_EQ(positions, (QMap<int, int>{{10, 0}, {20, 1}, {30, 2}, {40, 3}}));
    // A successor that never comes back sends the record to the end.
    EXPECT_EQ(VYNSQLiteModelCommand_BatchRemoveRecords::targetPositions({{30, 0}}, {{10, 99}}),
              (QMap<int, int>{{30, 0}, {10, 1}}));
}

namespace {

// Each field of each row as the undo steps copy it: name, value type, null and value.
// The key is compared by value: a restored record gets its id back as an int.
QStringList typedRows(IVYNTable *table)
{
    QStringList rows;
    for (int id = 1; id <= 10; ++id) {
        const IVYNRecordPtr record = table->findByID(id);
        if (!record)
            continue;
        const QSqlRecord row = static_cast<VYNRecord *>(record.get())->rowCopy();
        for (int i = 0; i < row.count(); ++i) {
            const QVariant value = row.value(i);
            const bool key = row.fieldName(i) == QLatin1String("ID");
            rows.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(record->id())
                            .arg(row.fieldName(i), key ? QStringLiteral("key") : QLatin1String(value.typeName()))
                            .arg(value.isNull())
                            .arg(value.type() == QVariant::ByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                                     : value.toString()));
        }
    }
    return rows;
}

void expectSameRow(const QSqlRecord &a, const QSqlRecord &b)
{
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        EXPECT_EQ(a.fieldName(i), b.fieldName(i));
        EXPECT_EQ(a.field(i).type(), b.field(i).type()) << i;
        EXPECT_EQ(a.isGenerated(i), b.isGenerated(i)) << i;
        EXPECT_EQ(a.value(i).userType(), b.value(i).userType()) << i;
        EXPECT_EQ(a.isNull(i), b.isNull(i)) << i;
        EXPECT_EQ(a.value(i), b.value(i)) << i;
    }
}

} // namespace

// Rows read from the file and new rows of every field type, inserted, removed one
// by one and in a batch: the steps keep the same row, stream the same bytes, and
// undo and redo bring back exactly the values and types there were.
TEST(CommandUndo, RowsOfEveryFieldTypeComeBackExactly)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/values.db");
    ASSERT_TRUE(runScript(path, "CREATE TABLE V (ID INTEGER PRIMARY KEY, I INTEGER, R DOUBLE, T TEXT, B BLOB, "
                                "D DATETIME, F BOOLEAN, N);"
                                "INSERT INTO V VALUES (1, 9007199254740993, 0.1, '007', x'00ff', "
                                "'2024-05-06 07:08:09', 1, '1e5');"
                                "INSERT INTO V VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
                                "INSERT INTO V VALUES (3, -9223372036854775807, 1e300, '', x'', '', 0, 12.5);"));
    std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(path, true, QString(), QString()));
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    IVYNTable *table = model->findTable(QStringLiteral("V"));
    ASSERT_EQ(table->recordsCount(), 3);

    IVYNRecordPtr full = table->newRecord();
    full->setAsVariant(QStringLiteral("I"), QVariant(qlonglong(-9007199254740993LL)));
    full->setAsDouble(QStringLiteral("R"), 2.5e-9);
    full->setAsString(QStringLiteral("T"), QStringLiteral("1e3"));
    full->setAsVariant(QStringLiteral("B"), QVariant(QByteArray("\x00\x01", 2)));
    full->setAsDateTime(QStringLiteral("D"), QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    full->setAsBool(QStringLiteral("F"), true);
    full->setAsVariant(QStringLiteral("N"), QVariant(42));
    IVYNRecordPtr empty = table->newRecord();
    empty->setAsInteger(QStringLiteral("I"), 7);

    // The compact copy of a read row and of a new row against the row built field by field.
    for (const IVYNRecordPtr &record : {table->findByID(1), table->findByID(2), full, empty}) {
        auto *row = static_cast<VYNRecord *>(record.get());
        VYNSQLiteModelCommand_RemoveRecord compact(QStringLiteral("V"), 5, 6, row->storedCopy());
        VYNSQLiteModelCommand_RemoveRecord built(QStringLiteral("V"), 5, 6, row->rowCopy());
        expectSameRow(compact.row(), row->rowCopy());
        EXPECT_EQ(streamed(compact), streamed(built));
    }

    center->logCommand(QStringLiteral("start"));
    QList<QStringList> states{typedRows(table)};
    const QList<std::function<void()>> steps{
        [&] { ASSERT_TRUE(table->appendRecord(full)); },
        [&] { ASSERT_TRUE(table->appendRecord(empty)); },
        [&] { ASSERT_TRUE(table->removeRecord(table->findByID(1))); },
        [&] { ASSERT_TRUE(table->removeRecords({table->findByID(3), table->findByID(2), full})); },
    };
    for (const auto &step : steps) {
        step();
        center->logCommand(QStringLiteral("step"));
        states.append(typedRows(table));
        ASSERT_NE(states.last(), states.at(states.size() - 2));
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = states.size() - 2; i >= 0; --i) {
            center->setUndoRedoState(Undo);
            center->undo(1, false);
            center->resetUndoRedoState();
            EXPECT_EQ(typedRows(table), states.at(i)) << round << ' ' << i;
        }
        for (int i = 1; i < states.size(); ++i) {
            center->setUndoRedoState(Undo);
            center->redo(1);
            center->resetUndoRedoState();
            EXPECT_EQ(typedRows(table), states.at(i)) << round << ' ' << i;
        }
    }
}

// 100,000 records inserted, updated and removed through the record model and
// through SQLite's own prepared statements, each in one transaction; and a
// database of 100,000 rows loaded into a memory model and saved from it, as a
// project is opened and saved.

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNSQLiteModel.h"
#include "VYNSqlCondition.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

constexpr int RecordCount = 100000;

const char *const Schema =
    "CREATE TABLE Item (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Rate DOUBLE, Qty INTEGER);";

// A fresh database file with the table, optionally filled.
class Database
{
public:
    explicit Database(bool filled)
    {
        m_path = m_dir.path() + QStringLiteral("/bench.db");
        sqlite3 *db = open();
        sqlite3_exec(db, Schema, nullptr, nullptr, nullptr);
        if (filled)
            rawInsert(db);
        sqlite3_close(db);
    }

    sqlite3 *open() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open(m_path.toUtf8().constData(), &db);
        return db;
    }

    QString path() const { return m_path; }

    std::unique_ptr<IVYNSQLiteModel> model(bool withLog) const
    {
        return std::unique_ptr<IVYNSQLiteModel>(CreateSQLiteModel(m_path, withLog, QString(), QString()));
    }

    static void rawInsert(sqlite3 *db)
    {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Item (Name, Rate, Qty) VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (int i = 0; i < RecordCount; ++i) {
            const QByteArray name = QByteArray("item ") + QByteArray::number(i);
            sqlite3_bind_text(insert, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 2, i * 0.5);
            sqlite3_bind_int(insert, 3, i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void rawStatement(sqlite3 *db, const char *sql, bool withText)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    for (int i = 1; i <= RecordCount; ++i) {
        if (withText)
            sqlite3_bind_double(statement, 1, i * 0.25);
        sqlite3_bind_int(statement, withText ? 2 : 1, i);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Times only the work: each run gets a fresh database, opened and closed outside the clock.
template <typename Work>
void timeOnConnection(benchmark::State &state, bool filled, Work work)
{
    for (auto _ : state) {
        state.PauseTiming();
        Database database(filled);
        sqlite3 *db = database.open();
        state.ResumeTiming();
        work(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_RawInsert(benchmark::State &state)
{
    timeOnConnection(state, false, [](sqlite3 *db) { Database::rawInsert(db); });
}

void BM_RawUpdate(benchmark::State &state)
{
    timeOnConnection(state, true, [](sqlite3 *db) { rawStatement(db, "UPDATE Item SET Rate = ? WHERE ID = ?", true); });
}

void BM_RawDelete(benchmark::State &state)
{
    timeOnConnection(state, true, [](sqlite3 *db) { rawStatement(db, "DELETE FROM Item WHERE ID = ?", false); });
}

// The fields found once, as the raw inserts name their columns once in the statement.
struct ItemFields
{
    explicit ItemFields(IVYNTable *table)
        : name(table->getTableSchema()->findFieldSchema(QStringLiteral("Name")))
        , rate(table->getTableSchema()->findFieldSchema(QStringLiteral("Rate")))
        , qty(table->getTableSchema()->findFieldSchema(QStringLiteral("Qty")))
    {
    }

    void fill(IVYNRecordPtr &record, int i) const
    {
        record->setAsString(name, QStringLiteral("item ") + QString::number(i));
        record->setAsDouble(rate, i * 0.5);
        record->setAsInteger(qty, i);
    }

    IVYNFieldSchema *name;
    IVYNFieldSchema *rate;
    IVYNFieldSchema *qty;
};

// Times only the work: each run gets a fresh model (with a command log when the
// benchmark's argument is 1) on a fresh database, made and closed outside the clock,
// and its records are let go (`release`) outside the clock too.
template <typename Work>
void timeOnModel(benchmark::State &state, bool filled, Work work, const std::function<void()> &release = {})
{
    const bool withLog = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Database database(filled);
        auto model = database.model(withLog);
        IVYNTable *table = model->findTable(QStringLiteral("Item"));
        // Rows are read on first use; that is BM_ModelLoad's part, not this work's.
        table->recordsCount();
        state.ResumeTiming();
        work(model.get(), table);
        state.PauseTiming();
        if (release)
            release();
        model.reset();
        state.ResumeTiming();
    }
}

// One insert per record, as an editing user makes them.
void BM_ModelInsert(benchmark::State &state)
{
    timeOnModel(state, false, [](IVYNSQLiteModel *model, IVYNTable *table) {
        const ItemFields fields(table);
        model->beginTransaction();
        for (int i = 0; i < RecordCount; ++i) {
            IVYNRecordPtr record = table->newRecord();
            fields.fill(record, i);
            table->appendRecord(record);
        }
        model->commit();
    });
}

void BM_ModelBatchInsert(benchmark::State &state)
{
    QList<IVYNRecordPtr> records;
    timeOnModel(
        state, false,
        [&records](IVYNSQLiteModel *model, IVYNTable *table) {
            const ItemFields fields(table);
            records.reserve(RecordCount);
            for (int i = 0; i < RecordCount; ++i) {
                records.append(table->newRecord());
                fields.fill(records.last(), i);
            }
            model->beginTransaction();
            table->batchAppendRecords(records);
            model->commit();
        },
        [&records] { records.clear(); });
}

void BM_ModelUpdate(benchmark::State &state)
{
    timeOnModel(state, true, [](IVYNSQLiteModel *model, IVYNTable *table) {
        model->beginTransaction();
        for (int i = 1; i <= RecordCount; ++i)
            table->findByID(i)->setAsDouble(QStringLiteral("Rate"), i * 0.25);
        model->commit();
    });
}

void BM_ModelDelete(benchmark::State &state)
{
    timeOnModel(state, true, [](IVYNSQLiteModel *model, IVYNTable *table) {
        model->beginTransaction();
        for (int i = 1; i <= RecordCount; ++i)
            table->removeRecord(table->findByID(i));
        model->commit();
    });
}

// Loading the table is part of every model run above; measured on its own here.
void BM_ModelLoad(benchmark::State &state)
{
    Database database(true);
    for (auto _ : state) {
        auto model = database.model(false);
        benchmark::DoNotOptimize(model->findTable(QStringLiteral("Item"))->recordsCount());
    }
}

// Opening a project: the file into a memory model, with its table loaded.
void BM_MemoryLoad(benchmark::State &state)
{
    Database database(true);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteMemoryModel(QString(), QString()));
        state.ResumeTiming();
        if (!model->copyFromFile(database.path(), QString()))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model->findTable(QStringLiteral("Item"))->recordsCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

// Saving a project: the memory model over its file, which exists already.
void BM_MemorySave(benchmark::State &state)
{
    Database database(true);
    std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteMemoryModel(QString(), QString()));
    model->copyFromFile(database.path(), QString());
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/project.db");
    model->saveToFile(target);
    for (auto _ : state) {
        if (!model->saveToFile(target))
            state.SkipWithError("save failed");
    }
}

// The fall-back of a failed save: the memory model copied into a new file model.
void BM_CopyIntoFileModel(benchmark::State &state)
{
    Database database(true);
    std::unique_ptr<IVYNSQLiteModel> source(CreateSQLiteMemoryModel(QString(), QString()));
    source->copyFromFile(database.path(), QString());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        std::unique_ptr<IVYNSQLiteModel> target(
            CreateSQLiteModel(dir.path() + QStringLiteral("/project.db"), false, QString(), QString()));
        state.ResumeTiming();
        if (!target->copyFromModel(source.get()))
            state.SkipWithError("copy failed");
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelInsert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelBatchInsert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawDelete)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelDelete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoryLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MemorySave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyIntoFileModel)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Loading writes the connection's handle type to the debug stream; not here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

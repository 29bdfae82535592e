// The bill item grid's cross model over 20,000 bill items (200 heads of 99 items each) and 10 expand
// columns, one value per item and column (200,000 detail rows): the model built from the loaded tables,
// and 5,000 values changed in one batch while the model follows them. The anchors do the same work on one
// plain SQLite connection: the rows and values read into maps, and one prepared UPDATE per value.

#include "crossbill.h"

#include <QApplication>
#include <QHash>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>

namespace {

using crossbill::Bill;
using crossbill::ColumnCount;
using crossbill::exec;
using crossbill::Grid;

constexpr int ChangedCells = 5000;

void BM_BuildCrossModel(benchmark::State &state)
{
    Bill bill;
    Grid grid(bill.path);
    if (!bill.ok || !grid.db) {
        state.SkipWithError("cannot make the bill");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        std::unique_ptr<VYNCrossDataSourceModel> model = grid.build();
        rows = model->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["topRows"] = rows;
}

// The tables read into the same shape: every item, and per column a map from item to value.
void BM_BuildCrossModelAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = nullptr;
    if (!bill.ok || sqlite3_open(QFile::encodeName(bill.path).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bill");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt *items = nullptr;
    sqlite3_stmt *values = nullptr;
    sqlite3_prepare_v2(db, "SELECT ItemID, ItemPID, Code FROM BillItem ORDER BY recno", -1, &items, nullptr);
    sqlite3_prepare_v2(db, "SELECT BillItemID, Value FROM BEExpandColumnDetail WHERE ExpandColumnID=?1", -1, &values,
                       nullptr);
    for (auto _ : state) {
        QHash<int, QList<int>> children;
        QHash<int, QString> codes;
        while (sqlite3_step(items) == SQLITE_ROW) {
            const int id = sqlite3_column_int(items, 0);
            children[sqlite3_column_int(items, 1)].append(id);
            codes.insert(id, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(items, 2))));
        }
        sqlite3_reset(items);
        QVector<QHash<int, double>> cells(ColumnCount);
        for (int c = 0; c < ColumnCount; ++c) {
            sqlite3_bind_int(values, 1, c + 1);
            while (sqlite3_step(values) == SQLITE_ROW)
                cells[c].insert(sqlite3_column_int(values, 0), sqlite3_column_double(values, 1));
            sqlite3_reset(values);
        }
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(children);
    }
    sqlite3_finalize(items);
    sqlite3_finalize(values);
    sqlite3_close(db);
}

// 5,000 values of one expand column changed in one transaction with the events held back, as a paste does;
// the model signals every changed cell.
void BM_BatchUpdateCells(benchmark::State &state)
{
    Bill bill;
    Grid grid(bill.path);
    if (!bill.ok || !grid.db) {
        state.SkipWithError("cannot make the bill");
        return;
    }
    std::unique_ptr<VYNCrossDataSourceModel> model = grid.build();
    int signalled = 0;
    QObject::connect(model.get(), &VYNAbstractDataSourceModel::dataChangeSignal, [&signalled] { ++signalled; });
    IVYNRecordList targets;
    for (int i = 0; i < grid.detailView->recordsCount() && targets.size() < ChangedCells; ++i) {
        const IVYNRecordPtr record = grid.detailView->getRecord(i);
        if (record->asInteger("ExpandColumnID", true) == 1)
            targets.append(record);
    }
    double offset = 0;
    for (auto _ : state) {
        offset += 1;
        grid.db->beginTransaction();
        grid.db->beginPauseEvent();
        for (const IVYNRecordPtr &record : qAsConst(targets))
            record->setAsDouble("Value", record->id() + offset);
        grid.db->endPauseEvent();
        grid.db->commit();
    }
    state.counters["signalled"] = signalled / double(state.iterations());
}

void BM_BatchUpdateCellsAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = nullptr;
    if (!bill.ok || sqlite3_open(QFile::encodeName(bill.path).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bill");
        sqlite3_close(db);
        return;
    }
    QList<int> ids;
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT ItemID FROM BEExpandColumnDetail WHERE ExpandColumnID=1 ORDER BY recno LIMIT ?1",
                       -1, &select, nullptr);
    sqlite3_bind_int(select, 1, ChangedCells);
    while (sqlite3_step(select) == SQLITE_ROW)
        ids.append(sqlite3_column_int(select, 0));
    sqlite3_finalize(select);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE BEExpandColumnDetail SET Value=?1 WHERE ItemID=?2", -1, &update, nullptr);
    double offset = 0;
    for (auto _ : state) {
        offset += 1;
        exec(db, "BEGIN");
        for (int id : qAsConst(ids)) {
            sqlite3_bind_double(update, 1, id + offset);
            sqlite3_bind_int(update, 2, id);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        exec(db, "COMMIT");
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_BuildCrossModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildCrossModelAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BatchUpdateCells)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BatchUpdateCellsAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // The models need a GUI application; benchmarks run without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

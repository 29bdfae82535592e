// The bill item grid's cross model over 20,000 bill items (200 heads of 99 items each) and 10 expand
// columns, one value per item and column (200,000 detail rows): the model built from the loaded tables,
// and 5,000 values changed in one batch while the model follows them. The anchors do the same work on one
// plain SQLite connection: the rows and values read into maps, and one prepared UPDATE per value.

#include "../benchtemplate.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNSQLiteModel.h"
#include "VYNTableViewHeaderColumn.h"

#include <QApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int HeadCount = 200;
constexpr int ItemsPerHead = 99;
constexpr int ColumnCount = 10;
constexpr int ChangedCells = 5000;

bool exec(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A copy of the template with the bill written straight into SQLite.
class Bill
{
public:
    Bill()
    {
        path = m_dir.path() + QStringLiteral("/project.db");
        if (!benchtemplate::copyTemplateDatabase(path))
            return;
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return;
        }
        sqlite3_stmt *item = nullptr;
        sqlite3_stmt *column = nullptr;
        sqlite3_stmt *value = nullptr;
        ok = exec(db, "BEGIN")
            && sqlite3_prepare_v2(db, "INSERT INTO BillItem (ItemID, recno, ItemPID, Code) VALUES (?1, ?2, ?3, ?4)",
                                  -1, &item, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "INSERT INTO BEExpandColumn (ItemID, recno, Description) VALUES (?1, ?2, ?3)",
                                  -1, &column, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db,
                                  "INSERT INTO BEExpandColumnDetail (recno, BillItemID, ExpandColumnID, Value) "
                                  "VALUES (?1, ?2, ?3, ?4)",
                                  -1, &value, nullptr) == SQLITE_OK;
        for (int c = 1; ok && c <= ColumnCount; ++c) {
            sqlite3_bind_int(column, 1, c);
            sqlite3_bind_int(column, 2, c - 1);
            const QByteArray caption = QByteArray("Column ") + QByteArray::number(c);
            sqlite3_bind_text(column, 3, caption.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(column) == SQLITE_DONE;
            sqlite3_reset(column);
        }
        int id = 0;
        int detailRecno = 0;
        for (int h = 0; ok && h < HeadCount; ++h) {
            const int head = ++id;
            for (int i = 0; ok && i <= ItemsPerHead; ++i) {
                const int current = i == 0 ? head : ++id;
                sqlite3_bind_int(item, 1, current);
                sqlite3_bind_int(item, 2, current - 1);
                if (i == 0)
                    sqlite3_bind_null(item, 3);
                else
                    sqlite3_bind_int(item, 3, head);
                const QByteArray code = QByteArray::number(current);
                sqlite3_bind_text(item, 4, code.constData(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(item) == SQLITE_DONE;
                sqlite3_reset(item);
                for (int c = 1; ok && c <= ColumnCount; ++c) {
                    sqlite3_bind_int(value, 1, detailRecno++);
                    sqlite3_bind_int(value, 2, current);
                    sqlite3_bind_int(value, 3, c);
                    sqlite3_bind_double(value, 4, current + c / 10.0);
                    ok = sqlite3_step(value) == SQLITE_DONE;
                    sqlite3_reset(value);
                }
            }
        }
        sqlite3_finalize(item);
        sqlite3_finalize(column);
        sqlite3_finalize(value);
        ok = ok && exec(db, "COMMIT");
        sqlite3_close(db);
    }

    QString path;
    bool ok = false;

private:
    QTemporaryDir m_dir;
};

// The record model over the bill, and the cross model as the bill item grid sets it up.
struct Grid
{
    explicit Grid(const QString &path)
        : db(CreateSQLiteModel(path, false, QString(), QString()))
    {
        if (!db)
            return;
        items = db->findTable(QStringLiteral("BillItem"));
        columns = db->findTable(QStringLiteral("BEExpandColumn"));
        details = db->findTable(QStringLiteral("BEExpandColumnDetail"));
        masterView = items->createView();
        horzView = columns->createView();
        detailView = details->createView();
    }

    std::unique_ptr<VYNCrossDataSourceModel> build()
    {
        std::unique_ptr<VYNCrossDataSourceModel> model(new VYNCrossDataSourceModel);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        for (int i = 0; i < horzView->recordsCount(); ++i) {
            const IVYNRecordPtr horz = horzView->getRecord(i);
            model->settings()->addColum(new VYNTableViewHeaderColumn(
                                            "Description", horz->asString("Description"), "BEExpandColumn",
                                            horz->id(), "BEExpandColumnDetail", "BillItemID", "ExpandColumnID",
                                            "Value", "GridGroup", -1, ExpandCol),
                                        false);
        }
        model->setMasterView(masterView);
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
        model->setActive();
        return model;
    }

    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    IVYNTable *columns = nullptr;
    IVYNTable *details = nullptr;
    std::shared_ptr<IVYNTableView> masterView;
    std::shared_ptr<IVYNTableView> horzView;
    std::shared_ptr<IVYNTableView> detailView;
};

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

// The bill item cross grid over the shared bill: 5,000 rows by 10 columns of text pasted from the system
// clipboard into the expand columns, and the same cells copied back to it. The anchors do the same work
// without the grid: the text split with QString and the values written with one prepared UPDATE each on a
// plain SQLite connection, and the values read and joined into the same text.

#include "crossbill.h"

#include "KVDItemSelectionModel.h"
#include "VYNCrossItemDelegate.h"
#include "VYNCrossTableView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QPair>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>

namespace {

using crossbill::Bill;
using crossbill::ColumnCount;
using crossbill::exec;
using crossbill::Grid;

constexpr int PastedRows = 5000;
const QString lineBreak = QStringLiteral("\r\n");

// The grid's copy format: a tab between cells and CR LF after every row.
QString pasteText(double offset)
{
    QString text;
    for (int row = 0; row < PastedRows; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            if (column > 1)
                text += QLatin1Char('\t');
            text += QString::number(row + column / 10.0 + offset);
        }
        text += lineBreak;
    }
    return text;
}

void putOnSystemClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString systemClipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? QString::fromUtf8(data->data(QStringLiteral("text/plain"))) : QString();
}

// The grid's own rectangle selection, which follows its rows across the heads of the tree.
class CrossView : public VYNCrossTableView
{
public:
    using VYNCrossTableView::setSelection;
};

// The cross grid as the bill item frame shows it: every item unfolded, cells writable, and a paste kept in
// one transaction, as the grid's owner does.
struct CrossGrid
{
    explicit CrossGrid(const QString &path) : grid(path)
    {
        if (!grid.db)
            return;
        model = grid.build();
        view.reset(new CrossView);
        view->setItemDelegate(new VYNCrossItemDelegate(view.get()));
        view->setModel(model.get());
        view->setIsTree(true);
        view->expandAll();
        view->setAllowCopy(true);
        view->setAllowPaste(true);
        view->resize(1000, 700);
        view->show();
        IVYNSQLiteModel *db = grid.db.get();
        QObject::connect(view.get(), &VYNAbstractTableView::onBeforePasteSignal, [db] { db->beginTransaction(); });
        QObject::connect(view.get(), &VYNAbstractTableView::onAfterPasteSignal, [db] { db->commit(); });
    }

    bool ok() const { return model && view->getDataRowCount() >= PastedRows; }

    void select(int bottomRow, int rightColumn)
    {
        const QModelIndex topLeft = view->modelIndex(0, 1);
        view->setCurrentIndex(topLeft);
        view->setSelection(topLeft, view->modelIndex(bottomRow, rightColumn), QItemSelectionModel::ClearAndSelect);
    }

    QString cell(int row, int column) { return view->modelIndex(row, column).data(Qt::EditRole).toString(); }

    Grid grid;
    std::unique_ptr<VYNCrossDataSourceModel> model;
    std::unique_ptr<CrossView> view;
};

void BM_PasteIntoCrossGrid(benchmark::State &state)
{
    Bill bill;
    CrossGrid grid(bill.path);
    if (!bill.ok || !grid.ok()) {
        state.SkipWithError("cannot make the grid");
        return;
    }
    double offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        offset += 1;
        putOnSystemClipboard(pasteText(offset));
        grid.select(0, 1);
        state.ResumeTiming();
        grid.view->paste();
    }
    // The last row pasted holds the last values.
    if (grid.cell(PastedRows - 1, ColumnCount).toDouble() != PastedRows - 1 + 1.0 + offset)
        state.SkipWithError("the paste did not reach the last cell");
}

void BM_PasteIntoCrossGridAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = nullptr;
    if (!bill.ok || sqlite3_open(QFile::encodeName(bill.path).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bill");
        sqlite3_close(db);
        return;
    }
    // The grid finds its cells from its rows; the anchor looks them up in a map made beforehand.
    QHash<QPair<int, int>, int> details;
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT BillItemID, ExpandColumnID, ItemID FROM BEExpandColumnDetail WHERE BillItemID<=?1",
                       -1, &select, nullptr);
    sqlite3_bind_int(select, 1, PastedRows);
    while (sqlite3_step(select) == SQLITE_ROW)
        details.insert({sqlite3_column_int(select, 0), sqlite3_column_int(select, 1)}, sqlite3_column_int(select, 2));
    sqlite3_finalize(select);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE BEExpandColumnDetail SET Value=?1 WHERE ItemID=?2", -1, &update, nullptr);
    double offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        offset += 1;
        QString text = pasteText(offset);
        state.ResumeTiming();
        text.chop(lineBreak.size());
        const QStringList lines = text.split(lineBreak);
        exec(db, "BEGIN");
        for (int row = 0; row < lines.size(); ++row) {
            const QStringList cells = lines.at(row).split(QLatin1Char('\t'));
            for (int column = 0; column < cells.size(); ++column) {
                sqlite3_bind_double(update, 1, cells.at(column).toDouble());
                sqlite3_bind_int(update, 2, details.value({row + 1, column + 1}));
                sqlite3_step(update);
                sqlite3_reset(update);
            }
        }
        exec(db, "COMMIT");
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}

void BM_CopyFromCrossGrid(benchmark::State &state)
{
    Bill bill;
    CrossGrid grid(bill.path);
    if (!bill.ok || !grid.ok()) {
        state.SkipWithError("cannot make the grid");
        return;
    }
    int length = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.view->clearClipBroad(false, true);
        grid.select(PastedRows - 1, ColumnCount);
        state.ResumeTiming();
        grid.view->copy(false);
        length = systemClipboardText().size();
    }
    // Row r shows item r + 1, whose values the bill wrote as the item id plus a tenth of the column.
    QString expected;
    for (int row = 0; row < PastedRows; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            if (column > 1)
                expected += QLatin1Char('\t');
            expected += QString::number(row + 1 + column / 10.0);
        }
        expected += lineBreak;
    }
    // Across the heads of the tree the copy lays the cells out by their rows under their heads, not by the
    // grid's rows: the text is timed all the same, and this says whether it came out right.
    state.counters["rightText"] = systemClipboardText() == expected ? 1 : 0;
    state.counters["chars"] = length;
}

void BM_CopyFromCrossGridAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = nullptr;
    if (!bill.ok || sqlite3_open(QFile::encodeName(bill.path).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bill");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Value FROM BEExpandColumnDetail WHERE BillItemID<=?1 "
                       "ORDER BY BillItemID, ExpandColumnID",
                       -1, &select, nullptr);
    sqlite3_bind_int(select, 1, PastedRows);
    int length = 0;
    for (auto _ : state) {
        QString text;
        int column = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += QString::number(sqlite3_column_double(select, 0));
            if (++column == ColumnCount) {
                text += lineBreak;
                column = 0;
            }
        }
        sqlite3_reset(select);
        putOnSystemClipboard(text);
        length = systemClipboardText().size();
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    state.counters["chars"] = length;
}

} // namespace

BENCHMARK(BM_PasteIntoCrossGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PasteIntoCrossGridAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyFromCrossGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyFromCrossGridAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);

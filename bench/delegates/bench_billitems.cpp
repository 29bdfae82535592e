// A bill of 20,000 items in 200 elements: one rate shared by 5,000 items changed and every amount worked
// out again, all amounts recomputed from scratch, every amount read as a grid shows it, and 20,000
// items inserted as an import does. The anchors do the same work without the record model: prepared
// UPDATEs on one SQLite connection, and a plain loop that rounds and formats the same numbers.

#include "../benchtemplate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNListCustomItem.h"
#include "VYNProjectModel.h"
#include "vynmathutils.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

constexpr int ElementCount = 200;
constexpr int ItemsPerElement = 100;
constexpr int SharedRateItems = 5000;
// The cells of an item a bill grid shows as numbers.
const char *const AmountFields[] = {"Qty", "Rate", "AdjRatio", "AdjRate", "MarkupRate", "NetAmount", "AdjAmount",
                                    "Amount"};

// A project copied from the template, with two decimals for every value type and 200 pages,
// each with its structure row; optionally 100 priced items under every page.
class Bill
{
public:
    explicit Bill(bool withItems)
    {
        const QString path = m_dir.path() + QStringLiteral("/project.db");
        benchtemplate::copyTemplateDatabase(path);
        model.reset(CreateDBModel(path, false, QString(), QString()));
        model->beginTransaction();
        for (int type = 0; type <= 7; ++type)
            addRow("FloatFormating", {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0}, {"DisplayDecimal", 2},
                                      {"CalcMode", 0}});
        delegates.reset(CreateProjectDelegates(model.get(), QString(), false, true));
        items = delegates->billItemDelegate();
        const IVYNRecordPtr bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
        const IVYNRecordPtr billRow = addRow("BillItem", {{"ItemType", 5}, {"BillElementID", bill->id()}});
        for (int e = 0; e < ElementCount; ++e) {
            const IVYNRecordPtr page = addRow("BillElement", {{"ItemPID", bill->id()}, {"ItemType", 3}});
            const IVYNRecordPtr pageRow =
                addRow("BillItem", {{"ItemType", 7}, {"BillElementID", page->id()}, {"ItemPID", billRow->id()}});
            pages.append(qMakePair(page->id(), pageRow->id()));
            if (!withItems)
                continue;
            for (int i = 0; i < ItemsPerElement; ++i) {
                const IVYNRecordPtr row = items->createBillItem(page->id(), pageRow->id(), 1, -1);
                row->setAsDouble(QStringLiteral("Rate"), rows.size() < SharedRateItems ? 10.0 : 3.0 + i);
                items->setFieldValue(row->findField(QStringLiteral("Qty")), QString::number(1 + i % 7) + QStringLiteral("*2"));
                rows.append(row);
            }
        }
        model->commit();
    }

    ~Bill()
    {
        delegates.reset();
        model.reset();
    }

    IVYNRecordPtr addRow(const char *tableName, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        IVYNTable *table = model->findTable(QString::fromLatin1(tableName));
        IVYNRecordPtr row = table->newRecord();
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        table->insertRecord(-1, row, false);
        return row;
    }

    double amountTotal() const
    {
        double total = 0;
        for (const IVYNRecordPtr &row : rows)
            total += row->asDouble(QStringLiteral("Amount"));
        return total;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<IVYNSQLiteModel> model;
    std::unique_ptr<IVYNProjectDelegates> delegates;
    IVYNBillItemDelegate *items = nullptr;
    QList<QPair<int, int>> pages;
    IVYNRecordList rows;
};

void BM_ChangeSharedRate(benchmark::State &state)
{
    Bill bill(true);
    benchmark::DoNotOptimize(bill.amountTotal());
    double rate = 10.0;
    for (auto _ : state) {
        rate += 1.0;
        bill.model->beginTransaction();
        bill.items->beginAmountBatch();
        for (int i = 0; i < SharedRateItems; ++i)
            bill.rows.at(i)->setAsDouble(QStringLiteral("Rate"), rate);
        bill.items->endAmountBatch();
        bill.model->commit();
        benchmark::DoNotOptimize(bill.amountTotal());
    }
}

// The same change on one plain connection to a copy of the bill: one prepared UPDATE per changed item
// (rate and the five values it feeds) and per page row whose total moved, then the amounts read back.
void BM_ChangeSharedRateAnchor(benchmark::State &state)
{
    QTemporaryDir dir;
    QList<int> ids;
    QList<double> quantities;
    QList<int> pageRows;
    {
        Bill bill(true);
        for (const IVYNRecordPtr &row : qAsConst(bill.rows)) {
            ids.append(row->id());
            quantities.append(row->asDouble(QStringLiteral("Qty")));
        }
        for (const auto &page : qAsConst(bill.pages))
            pageRows.append(page.second);
        if (!benchtemplate::copyWritable(bill.model->getDBFileName(), dir.path() + QStringLiteral("/anchor.db"))) {
            state.SkipWithError("cannot copy the bill");
            return;
        }
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(dir.path() + QStringLiteral("/anchor.db")).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the copy");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt *item = nullptr;
    sqlite3_stmt *page = nullptr;
    sqlite3_stmt *read = nullptr;
    const bool prepared =
        sqlite3_prepare_v2(db,
                           "UPDATE BillItem SET Rate=?1, AdjRate=?2, MarkupRate=?3, NetAmount=?4, AdjAmount=?5, "
                           "Amount=?6 WHERE ItemID=?7",
                           -1, &item, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "UPDATE BillItem SET NetAmount=?1, AdjAmount=?2, Amount=?3 WHERE ItemID=?4", -1, &page,
                              nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT Amount FROM BillItem WHERE ItemID=?1", -1, &read, nullptr) == SQLITE_OK;
    if (!prepared)
        state.SkipWithError(sqlite3_errmsg(db));
    int updated = 0;
    int readBack = 0;
    double rate = 10.0;
    for (auto _ : state) {
        rate += 1.0;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        std::vector<double> pageTotals(size_t(pageRows.size()), 0.0);
        for (int i = 0; i < SharedRateItems; ++i) {
            const double amount = vynmathutils::calcFloat(quantities.at(i) * rate, fmRound, 2);
            pageTotals[size_t(i / ItemsPerElement)] += amount;
            sqlite3_bind_double(item, 1, rate);
            sqlite3_bind_double(item, 2, rate);
            sqlite3_bind_double(item, 3, rate);
            sqlite3_bind_double(item, 4, amount);
            sqlite3_bind_double(item, 5, amount);
            sqlite3_bind_double(item, 6, amount);
            sqlite3_bind_int(item, 7, ids.at(i));
            sqlite3_step(item);
            updated += sqlite3_changes(db);
            sqlite3_reset(item);
        }
        for (int p = 0; p < SharedRateItems / ItemsPerElement; ++p) {
            for (int k = 1; k <= 3; ++k)
                sqlite3_bind_double(page, k, pageTotals[size_t(p)]);
            sqlite3_bind_int(page, 4, pageRows.at(p));
            sqlite3_step(page);
            sqlite3_reset(page);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        double total = 0;
        for (int id : qAsConst(ids)) {
            sqlite3_bind_int(read, 1, id);
            if (sqlite3_step(read) == SQLITE_ROW) {
                total += sqlite3_column_double(read, 0);
                ++readBack;
            }
            sqlite3_reset(read);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["updated"] = updated / double(state.iterations());
    state.counters["read"] = readBack / double(state.iterations());
    sqlite3_finalize(item);
    sqlite3_finalize(page);
    sqlite3_finalize(read);
    sqlite3_close(db);
}

void BM_RecomputeAllAmounts(benchmark::State &state)
{
    Bill bill(true);
    for (auto _ : state) {
        bill.model->resetCalculatorFieldData();
        benchmark::DoNotOptimize(bill.amountTotal());
    }
}

// Every number cell of every item as the grid shows it (about 160,000 texts).
void BM_ReadAllAmountsAsDisplayed(benchmark::State &state)
{
    Bill bill(true);
    QList<QString> names;
    for (const char *name : AmountFields)
        names.append(QString::fromLatin1(name));
    for (auto _ : state) {
        int length = 0;
        for (const IVYNRecordPtr &row : qAsConst(bill.rows)) {
            for (const QString &name : qAsConst(names)) {
                IVYNBillItemDelegate::VYNBillItemFieldData data;
                data.record = row;
                data.fieldName = name;
                data.field = row->findField(name);
                length += bill.items->displayValue(data).toString().size();
            }
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * bill.rows.size() * names.size());
}

// The same numbers rounded and formatted with two decimals and thousands separators in a plain loop.
void BM_ReadAllAmountsAsDisplayedAnchor(benchmark::State &state)
{
    std::vector<double> values;
    {
        Bill bill(true);
        for (const IVYNRecordPtr &row : qAsConst(bill.rows))
            for (const char *name : AmountFields)
                values.push_back(row->asDouble(QString::fromLatin1(name)));
    }
    for (auto _ : state) {
        int length = 0;
        for (double value : values)
            length += vynmathutils::formatFloat(value, fmRound, 2, true).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
}

void BM_ImportItems(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Bill bill(false);
        state.ResumeTiming();
        bill.model->beginTransaction();
        for (const auto &page : qAsConst(bill.pages)) {
            for (int i = 0; i < ItemsPerElement; ++i) {
                VYNListCustomItem values;
                values.setAsInteger(QStringLiteral("ItemType"), 1);
                values.setAsInteger(QStringLiteral("BillElementID"), page.first);
                values.setAsString(QStringLiteral("Description"), QStringLiteral("Imported item %1").arg(i));
                values.setAsString(QStringLiteral("Unit"), QStringLiteral("m2"));
                values.setAsFloat(QStringLiteral("Qty"), 1 + i % 7);
                values.setAsString(QStringLiteral("QtyExpr"), QString::number(1 + i % 7));
                bill.items->insertBillItem(values, page.second, -1);
            }
        }
        bill.model->commit();
        state.PauseTiming();
        bill.delegates.reset();
        bill.model.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ChangeSharedRate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChangeSharedRateAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAllAmountsAsDisplayed)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAllAmountsAsDisplayedAnchor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecomputeAllAmounts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportItems)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The delegate logs the parts of the suite that are not there yet; benchmarks keep quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

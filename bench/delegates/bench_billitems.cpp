// A bill of 20,000 items in 200 elements: one rate shared by 5,000 items changed and every amount worked
// out again, all amounts recomputed from scratch, and 20,000 items inserted as an import does.

#include "../benchtemplate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNListCustomItem.h"
#include "VYNProjectModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ElementCount = 200;
constexpr int ItemsPerElement = 100;
constexpr int SharedRateItems = 5000;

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

void BM_RecomputeAllAmounts(benchmark::State &state)
{
    Bill bill(true);
    for (auto _ : state) {
        bill.model->resetCalculatorFieldData();
        benchmark::DoNotOptimize(bill.amountTotal());
    }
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

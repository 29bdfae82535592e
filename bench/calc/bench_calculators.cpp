// Amounts of a bill of about 20,000 items (2,000 parents, 200 sub-totals, three
// amount expand columns) read cold and again after a rate that 5,000 items share
// changed; and a manual quantity sheet of 99 chained formulas whose first cell
// is edited before its total is read.

#include "../benchtemplate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNProjectModel.h"
#include "VYNSqlCondition.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr int Headings = 200;
constexpr int ParentsPerHeading = 9;
constexpr int SubItemsPerParent = 10;
constexpr int ExpandColumns = 3;
constexpr int SharedRateItems = 5000;

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

IVYNRecordPtr addRow(IVYNSQLiteModel *model, const char *table, Values values)
{
    IVYNTable *target = model->findTable(QString::fromLatin1(table));
    IVYNRecordPtr row = target->newRecord();
    for (const auto &value : values)
        row->setAsVariant(QString::fromLatin1(value.first), value.second);
    target->appendRecord(row);
    return row;
}

// The bill, written once into a file that every cold run copies.
class BillFile
{
public:
    BillFile()
    {
        path = dir.path() + QStringLiteral("/bill.db");
        benchtemplate::copyTemplateDatabase(path);
        std::unique_ptr<IVYNSQLiteModel> model(CreateDBModel(path, false, QString(), QString()));
        model->beginTransaction();
        for (int type = 0; type <= 4; ++type)
            addRow(model.get(), "FloatFormating",
                   {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0}, {"DisplayDecimal", 2}, {"CalcMode", 0}});
        const IVYNRecordPtr bill = addRow(model.get(), "BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
        const IVYNRecordPtr element = addRow(model.get(), "BillElement", {{"ItemPID", bill->id()}, {"ItemType", 2}});
        QList<int> columns;
        for (int c = 0; c < ExpandColumns; ++c)
            columns.append(addRow(model.get(), "BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", 1}})->id());
        int shared = 0;
        for (int h = 0; h < Headings; ++h) {
            const IVYNRecordPtr heading =
                addRow(model.get(), "BillItem", {{"ItemType", 0}, {"BillElementID", element->id()}});
            for (int p = 0; p < ParentsPerHeading; ++p) {
                const IVYNRecordPtr parent = addRow(model.get(), "BillItem",
                                                    {{"ItemType", 1}, {"BillElementID", element->id()},
                                                     {"ItemPID", heading->id()}, {"AdjRatio", 1}, {"MarkupRatio", 1}});
                for (int s = 0; s < SubItemsPerParent; ++s) {
                    const double rate = shared++ < SharedRateItems ? 10.0 : 20.0 + s;
                    const IVYNRecordPtr sub = addRow(model.get(), "BillItem",
                                                     {{"ItemType", 4}, {"BillElementID", element->id()},
                                                      {"ItemPID", parent->id()}, {"Qty", 1 + s % 7}, {"Rate", rate},
                                                      {"AdjRatio", 1}, {"MarkupRatio", 1}});
                    for (int c = 0; c < ExpandColumns; ++c)
                        addRow(model.get(), "BEExpandColumnDetail",
                               {{"BillItemID", sub->id()}, {"ExpandColumnID", columns.at(c)},
                                {"Value", 100.0 * (c + 1) + s}, {"RateType", 0}});
                }
            }
            addRow(model.get(), "BillItem",
                   {{"ItemType", 10}, {"BillElementID", element->id()}, {"ItemPID", heading->id()}});
        }
        model->commit();
    }

    QTemporaryDir dir;
    QString path;
};

BillFile &billFile()
{
    static BillFile file;
    return file;
}

// One opened copy of the bill with its registry and the rows the reads go over.
class OpenBill
{
public:
    OpenBill()
    {
        const QString path = dir.path() + QStringLiteral("/project.db");
        benchtemplate::copyWritable(billFile().path, path);
        model.reset(CreateDBModel(path, false, QString(), QString()));
        delegates.reset(CreateProjectDelegates(model.get(), QString(), false, true));
        items = delegates->billItemDelegate();
        if (!items)
            return;
        calculator = std::make_unique<VYNBillItemAmountCalculator>(items, delegates.get());
        IVYNTable *table = model->findTable(QStringLiteral("BillItem"));
        for (int type : {0, 1})
            parents.append(table->createRecordList(QStringLiteral("ItemType"), type, true));
        subTotals = table->createRecordList(QStringLiteral("ItemType"), 10, true);
        columns = model->findTable(QStringLiteral("BEExpandColumn"))->createRecordList(VYNSqlCondition(), true);
    }

    ~OpenBill()
    {
        calculator.reset();
        delegates.reset();
        model.reset();
    }

    double readAll()
    {
        double sum = 0;
        for (const IVYNRecordPtr &parent : qAsConst(parents)) {
            sum += calculator->sumChildrenAmount(parent, -1);
            sum += calculator->sumChildrenFieldAmount(parent, QStringLiteral("NetAmount"));
            for (const IVYNRecordPtr &column : qAsConst(columns))
                sum += calculator->sumChildrenExpandColValue(parent, column);
        }
        for (const IVYNRecordPtr &subTotal : qAsConst(subTotals)) {
            sum += calculator->calcSubTotalAmount(subTotal, QStringLiteral("Amount"), gfvValue, IVYNRecordPtr());
            for (const IVYNRecordPtr &column : qAsConst(columns))
                sum += calculator->calcSubTotalAmount(subTotal, QStringLiteral("Amount"), gfvDisplayText, column);
        }
        return sum;
    }

    QTemporaryDir dir;
    std::unique_ptr<IVYNSQLiteModel> model;
    std::unique_ptr<IVYNProjectDelegates> delegates;
    IVYNBillItemDelegate *items = nullptr;
    std::unique_ptr<VYNBillItemAmountCalculator> calculator;
    IVYNRecordList parents;
    IVYNRecordList subTotals;
    IVYNRecordList columns;
};

void BM_ReadAllAmountsCold(benchmark::State &state)
{
    billFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto bill = std::make_unique<OpenBill>();
        if (!bill->items) {
            state.SkipWithError("needs the bill item delegate");
            break;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(bill->readAll());
        state.PauseTiming();
        bill.reset();
        state.ResumeTiming();
    }
}

void BM_ReadAllAmountsAfterSharedRateChange(benchmark::State &state)
{
    billFile();
    auto bill = std::make_unique<OpenBill>();
    if (!bill->items) {
        state.SkipWithError("needs the bill item delegate");
        return;
    }
    IVYNTable *table = bill->model->findTable(QStringLiteral("BillItem"));
    const IVYNRecordList shared =
        table->createRecordList(VYNSqlCondition(QStringLiteral("Rate"), 10.0) & VYNSqlCondition(QStringLiteral("ItemType"), 4), false);
    bill->readAll();
    double rate = 10;
    for (auto _ : state) {
        state.PauseTiming();
        rate += 1;
        bill->model->beginTransaction();
        for (const IVYNRecordPtr &item : shared)
            item->setAsDouble(QStringLiteral("Rate"), rate);
        bill->model->commit();
        // What the rate feeds is worked out again on the next read.
        table->resetCalculatorFieldData(QStringList{QStringLiteral("MarkupRate"), QStringLiteral("NetAmount"),
                                                    QStringLiteral("AdjAmount"), QStringLiteral("Amount")});
        state.ResumeTiming();
        benchmark::DoNotOptimize(bill->readAll());
    }
    state.counters["sharedItems"] = shared.size();
}

void BM_EditChainedSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/project.db");
    benchtemplate::copyTemplateDatabase(path);
    std::unique_ptr<IVYNSQLiteModel> model(CreateDBModel(path, false, QString(), QString()));
    std::unique_ptr<IVYNProjectDelegates> delegates(CreateProjectDelegates(model.get(), QString(), false, true));
    IVYNManualDelegate *manual = delegates->manualDelegate();
    const IVYNRecordPtr item = addRow(model.get(), "BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr root = manual->createSheet(item->id(), 0, {QStringLiteral("Description")});
    QStringList letters;
    for (char c = 'A'; c <= 'O'; ++c)
        letters.append(QString(QLatin1Char(c)));
    IVYNRecordPtr first;
    for (int row = 2; row <= 100; ++row) {
        const IVYNRecordPtr cell = manual->createCell(row, 2, root->id(), QString());
        manual->setCellText(cell, row == 2 ? QStringLiteral("1") : QStringLiteral("=B%1+1").arg(row - 1), letters);
        if (row == 2)
            first = cell;
    }
    int value = 1;
    double total = 0;
    for (auto _ : state) {
        manual->setCellText(first, QString::number(++value), letters);
        total = manual->sheetValue(item->id(), 0).toDouble();
        benchmark::DoNotOptimize(total);
    }
    // 99 rows from v to v + 98.
    if (total != 99.0 * value + 98.0 * 99.0 / 2.0)
        state.SkipWithError("wrong total");
    delegates.reset();
}

} // namespace

BENCHMARK(BM_ReadAllAmountsCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAllAmountsAfterSharedRateChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditChainedSheet)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Parts of the suite that are not there yet are logged; benchmarks keep quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

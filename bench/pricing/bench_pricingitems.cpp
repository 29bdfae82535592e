// 5,000 bill items priced by ten-line build-ups: the rate of one resource of the
// resource list, used by 2,000 of the lines, is typed anew and every top item's
// mark-up and bill item rate is read again.

#include "../benchtemplate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNProjectModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr int BillItemCount = 5000;
constexpr int LinesPerItem = 10;
constexpr int SharedLines = 2000;
constexpr int OtherResources = 50;

class PricedBill
{
public:
    PricedBill()
    {
        const QString path = m_dir.path() + QStringLiteral("/project.db");
        benchtemplate::copyTemplateDatabase(path);
        model.reset(CreateDBModel(path, false, QString(), QString()));
        model->beginTransaction();
        for (int type : {8, 9, 10, 11, 12, 14, 15, 16, 19})
            addRow("FloatFormating",
                   {{"ItemType", type}, {"Decimal", 2}, {"FormulaMode", 0}, {"DisplayDecimal", 2}, {"CalcMode", 0}});
        // The rows are in place before the project's delegates start, as when a project is opened.
        shared = addRow("PricingItem",
                        {{"ItemType", 4}, {"ItemFrom", 2}, {"Code", "L-SHARED"}, {"Rate", 10.0}, {"Factor", 1.0}});
        QList<IVYNRecordPtr> resources;
        for (int r = 0; r < OtherResources; ++r)
            resources.append(addRow("PricingItem", {{"ItemType", 2 + 2 * (r % 2)},
                                                    {"ItemFrom", 2},
                                                    {"Code", QStringLiteral("R%1").arg(r)},
                                                    {"Rate", 1.0 + r},
                                                    {"Factor", 1.0}}));
        int sharedLeft = SharedLines;
        for (int b = 0; b < BillItemCount; ++b) {
            const IVYNRecordPtr bill = addRow("BillItem", {{"ItemType", 1}, {"Qty", 1.0}});
            const IVYNRecordPtr top =
                addRow("PricingItem", {{"ItemType", 0}, {"ItemFrom", 0}, {"BillItemID", bill->id()}});
            addRow("BillItemPricingItemRelation", {{"BillItemID", bill->id()}, {"PricingItemID", top->id()}});
            for (int l = 0; l < LinesPerItem; ++l) {
                // Every other bill item holds the shared resource on its first line.
                const bool useShared = l == 0 && b % 2 == 0 && sharedLeft > 0;
                const IVYNRecordPtr used = useShared ? shared : resources.at((b + l) % OtherResources);
                sharedLeft -= useShared ? 1 : 0;
                addRow("PricingItem", {{"ItemType", used->asInteger(QStringLiteral("ItemType"), true)},
                                       {"ItemFrom", 0},
                                       {"ItemPID", top->id()},
                                       {"RefPricingItemID", used->id()},
                                       {"Qty", 1.0 + l},
                                       {"Wastage", 5.0},
                                       {"PctProfit", 10.0}});
            }
            tops.append(top);
            bills.append(bill);
        }
        model->commit();
        delegates.reset(CreateProjectDelegates(model.get(), QString(), false, false));
        pricing = delegates->pricingItemDelegate();
    }

    ~PricedBill()
    {
        delegates.reset();
        model.reset();
    }

    IVYNRecordPtr addRow(const char *tableName, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        IVYNTable *table = model->findTable(QString::fromLatin1(tableName));
        const IVYNRecordPtr row = table->newRecord();
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        table->insertRecord(-1, row, false);
        return row;
    }

    double readAll()
    {
        double sum = 0;
        for (const IVYNRecordPtr &top : qAsConst(tops))
            sum += top->asDouble(QStringLiteral("MarkupAmount"));
        for (const IVYNRecordPtr &bill : qAsConst(bills))
            sum += bill->asDouble(QStringLiteral("Rate"));
        return sum;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<IVYNSQLiteModel> model;
    std::unique_ptr<IVYNProjectDelegates> delegates;
    IVYNPricingItemDelegate *pricing = nullptr;
    IVYNRecordPtr shared;
    QList<IVYNRecordPtr> tops;
    QList<IVYNRecordPtr> bills;
};

void BM_ChangeSharedResourceRate(benchmark::State &state)
{
    PricedBill bill;
    benchmark::DoNotOptimize(bill.readAll());
    int rate = 11;
    for (auto _ : state) {
        bill.model->beginTransaction();
        bill.pricing->setRecordFieldText(bill.shared, QStringLiteral("Rate"), QString::number(rate++));
        bill.model->commit();
        benchmark::DoNotOptimize(bill.readAll());
    }
}

void BM_ReadColdValues(benchmark::State &state)
{
    PricedBill bill;
    for (auto _ : state) {
        state.PauseTiming();
        bill.model->findTable(QStringLiteral("PricingItem"))->resetCalculatorFieldData(QString());
        state.ResumeTiming();
        benchmark::DoNotOptimize(bill.readAll());
    }
}

} // namespace

BENCHMARK(BM_ChangeSharedResourceRate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadColdValues)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The bill item delegate comes with its own step: its absence is not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

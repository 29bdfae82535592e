#include "VYNParseArithmetic.h"

#include <benchmark/benchmark.h>

#include <QMap>
#include <QRandomGenerator>
#include <QString>

#include <vector>

namespace {

struct Case
{
    QString expression;
    QMap<QString, double> variables;
};

// Quantity expressions as typed into bill item cells: 10 to 40 characters,
// one to three bracketed variables, dimensions with up to three decimals.
std::vector<Case> typicalCases()
{
    const char *const shapes[] = {
        "[Qty]*%1",
        "%1*([A]+%2)",
        "=([L]+%1)*[W]*%2",
        "[A]*[B]/%1+%2",
        "([H]-%1)*[L]*%2",
        "\xEF\xBC\x88[L]+%1\xEF\xBC\x89*[W]",
        "[L]*[W]*[H]-%1",
        "=%1*[A]-%2*[B]",
        "([L]-%1)*([W]-%2)*[H]",
        "[A]^2*%1",
    };
    QRandomGenerator random(20260302);
    std::vector<Case> cases;
    for (int i = 0; i < 1000; ++i) {
        const QString shape = QString::fromUtf8(shapes[i % (sizeof shapes / sizeof *shapes)]);
        const auto number = [&random] { return QString::number(random.bounded(1, 100000) / 1000.0, 'f', 3); };
        Case c;
        c.expression = shape.contains(QLatin1String("%2")) ? shape.arg(number(), number()) : shape.arg(number());
        for (const char *name : {"A", "B", "L", "W", "H", "Qty"}) {
            const QString var = QString::fromLatin1(name);
            if (c.expression.contains(QLatin1Char('[') + var + QLatin1Char(']')))
                c.variables.insert(var, random.bounded(1, 5000000) / 1000.0);
        }
        cases.push_back(c);
    }
    return cases;
}

// Bill item formulas over three dimensions in metres (0.001 to 50, a sixth of them
// below 8), each a variable with values of its own per case.
std::vector<Case> threeVariableCases()
{
    const char *const shapes[] = {
        "[L]*[W]*[H]",
        "([L]-%1)*([W]-%2)*[H]",
        "=([L]+%1)*[W]*[H]",
        "[L]*[W]+[H]*%1",
        "\xEF\xBC\x88[L]+[W]\xEF\xBC\x89*[H]/%1",
        "[L]*[W]*[H]-%1*[L]",
    };
    QRandomGenerator random(20260318);
    std::vector<Case> cases;
    for (int i = 0; i < 1000; ++i) {
        const QString shape = QString::fromUtf8(shapes[i % (sizeof shapes / sizeof *shapes)]);
        const auto number = [&random] { return QString::number(random.bounded(1, 100000) / 1000.0, 'f', 3); };
        Case c;
        if (shape.contains(QLatin1String("%2")))
            c.expression = shape.arg(number(), number());
        else
            c.expression = shape.contains(QLatin1String("%1")) ? shape.arg(number()) : shape;
        for (const char *name : {"L", "W", "H"})
            c.variables.insert(QString::fromLatin1(name), random.bounded(1, 50000) / 1000.0);
        cases.push_back(c);
    }
    return cases;
}

void runCases(benchmark::State &state, const std::vector<Case> &cases)
{
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");
    size_t next = 0;
    int failed = 0;
    for (auto _ : state) {
        const Case &c = cases[next];
        next = next + 1 == cases.size() ? 0 : next + 1;
        double value = 0.0;
        if (!VYNParseArithmetic::calc(c.expression, value, c.variables, open, close, true))
            ++failed;
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failed"] = failed;
}

void BM_CalcQuantityExpressions(benchmark::State &state)
{
    runCases(state, typicalCases());
}

void BM_CalcThreeVariableExpressions(benchmark::State &state)
{
    runCases(state, threeVariableCases());
}

} // namespace

BENCHMARK(BM_CalcQuantityExpressions)->Iterations(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcThreeVariableExpressions)->Iterations(1000000)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();

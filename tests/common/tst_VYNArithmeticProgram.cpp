#include "VYNArithmeticProgramCache.h"
#include "VYNParseArithmetic.h"
#include "VYNParseArithmeticPrivate.h"
#include "vynstringutils.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace {

using Vars = QMap<QString, double>;

const QString kOpen = QStringLiteral("[");
const QString kClose = QStringLiteral("]");

// The evaluation as it was before parsed forms were kept: each variable written
// into the text with 15 decimals, the text handed to a new engine parser.
bool calcByText(const QString &expression, double &value, const Vars &variables, const QString &prefix,
                const QString &suffix, bool emptyResult)
{
    value = 0.0;
    if (expression.isEmpty())
        return emptyResult;
    if (tryStrToFloat(expression, value))
        return true;
    QString text = expression;
    text.replace(QChar(0xFF08), QLatin1Char('('));
    text.replace(QChar(0xFF09), QLatin1Char(')'));
    if (text.startsWith(QLatin1Char('='))) {
        text.remove(0, 1);
        text = text.trimmed();
    }
    if (!variables.isEmpty())
        VYNParseArithmetic().beforeCalc(text, variables, prefix, suffix);
    VYNParseArithmeticPrivate engine;
    return engine.evaluate(text, value);
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string describe(const QString &expression, const Vars &variables)
{
    QString text = expression.left(200);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        text += QStringLiteral(" %1=%2").arg(it.key()).arg(it.value(), 0, 'g', 17);
    return text.toStdString();
}

// Both ways must agree on success and on the very bits of the value.
void expectSameAsText(const QString &expression, const Vars &variables, const QString &prefix = kOpen,
                      const QString &suffix = kClose)
{
    double expected = 0.0;
    const bool expectedOk = calcByText(expression, expected, variables, prefix, suffix, true);
    double value = 99.0;
    const bool ok = VYNParseArithmetic::calc(expression, value, variables, prefix, suffix, true);
    EXPECT_EQ(ok, expectedOk) << describe(expression, variables);
    EXPECT_EQ(bitsOf(value), bitsOf(expected))
        << describe(expression, variables) << " gives " << value << " instead of " << expected;
}

class RandomCases
{
public:
    explicit RandomCases(std::uint64_t seed)
        : random(seed)
    {
    }

    int below(int n) { return int(random() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar('0' + below(10));
        return text;
    }

    QString number()
    {
        if (chance(2))
            return digits(300 + below(20)); // some beyond the largest double
        switch (below(8)) {
        case 0:
            return QString::number(below(1000));
        case 1:
            return digits(1 + below(3)) + QLatin1Char('.') + digits(1 + below(4));
        case 2:
            return QLatin1Char('.') + digits(1 + below(3));
        case 3:
            return digits(1 + below(2)) + QLatin1Char('.');
        case 4:
            return QStringLiteral("0.") + digits(15 + below(10));
        case 5:
            return QLatin1Char('0') + digits(below(6));
        case 6:
            return QStringLiteral("0");
        default:
            return QString::number(below(100)) + QStringLiteral(".5");
        }
    }

    QString variable()
    {
        static const char *const names[] = {"A", "B", "Len", "E_12_Qty", "W H", "Missing", " A ", "a"};
        return kOpen + QString::fromLatin1(names[chance(90) ? below(5) : 5 + below(3)]) + kClose;
    }

    QString space() { return chance(20) ? QString(QLatin1Char(' ')).repeated(1 + below(2)) : QString(); }

    QString primary(int depth)
    {
        const int pick = below(depth > 2 ? 2 : 4);
        if (pick == 0)
            return number();
        if (pick == 1)
            return variable();
        if (pick == 2)
            return QLatin1Char('(') + sum(depth + 1) + QLatin1Char(')');
        return QChar(0xFF08) + sum(depth + 1) + QChar(0xFF09);
    }

    QString unary(int depth)
    {
        QString text;
        while (chance(15))
            text += chance(70) ? QLatin1Char('-') : QLatin1Char('+');
        text += primary(depth);
        if (chance(10))
            text += QLatin1Char('^') + space() + unary(depth + 1);
        return text;
    }

    QString product(int depth)
    {
        QString text = unary(depth);
        while (chance(30))
            text += space() + (chance(60) ? QLatin1Char('*') : QLatin1Char('/')) + space() + unary(depth);
        return text;
    }

    QString sum(int depth)
    {
        QString text = product(depth);
        while (chance(30))
            text += space() + (chance(60) ? QLatin1Char('+') : QLatin1Char('-')) + space() + product(depth);
        return text;
    }

    // Mostly well formed; some broken by an edit, some with a leading "=".
    QString expression()
    {
        QString text = sum(0);
        static const QString junk = QStringLiteral("[]()+-*/^.,\"x_1 =e\uFF08\uFF09\u3000");
        while (chance(8)) {
            const int at = below(text.size() + 1);
            if (chance(50) && at < text.size())
                text.remove(at, 1);
            else
                text.insert(at, junk.at(below(junk.size())));
        }
        if (chance(15))
            text.prepend(chance(50) ? QStringLiteral("=") : QStringLiteral("= "));
        return text;
    }

    // Wide values include those far beyond a quantity's range, slow to write out.
    double value(bool wide = true)
    {
        static const int narrow[] = {0, 1, 2, 6, 7, 10, 11, 1, 2, 6};
        switch (wide ? below(12) : narrow[below(10)]) {
        case 0:
            return below(2001) - 1000;
        case 1:
            return below(50001) / 1000.0;
        case 2:
            return 4.0 + below(4000) / 1000.0; // where the spacing of doubles is 1e-15 or less
        case 3: {
            double any = 0.0;
            do {
                const std::uint64_t bits = random();
                std::memcpy(&any, &bits, sizeof any);
            } while (!std::isfinite(any));
            return any;
        }
        case 4:
            return (chance(50) ? -1 : 1) * std::pow(10.0, below(32000) / 100.0 - 20.0);
        case 5:
            // Exactly halfway in the 16th decimal: the written value rounds up.
            return below(8) + double(2 * below(1 << 15) + 1) / double(1 << 16);
        case 6:
            return std::nextafter(below(8000000) / 1e6, chance(50) ? 0.0 : 10.0);
        case 7: {
            static const double small[] = {0.0, -0.0, -1e-20, 1e-16, 4.9e-324, 5e-16, -5e-16, 1.5e-15};
            return small[below(8)];
        }
        case 8: {
            static const double edges[] = {8.0, std::nextafter(8.0, 0.0), 9.007199254740992, 1.2345678901234567,
                                           std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                           123456789012345678.0, 0.1, 0.7, 2.675};
            return edges[below(10)];
        }
        case 9:
            return chance(50) ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
        case 10:
            return -(below(50001) / 1000.0);
        default:
            return below(1 << 20) / double(1 << below(20));
        }
    }

    Vars variables()
    {
        static const char *const names[] = {"A", "B", "Len", "E_12_Qty", " A ", "W H", "Unused"};
        Vars vars;
        for (const char *name : names) {
            if (chance(95))
                vars.insert(QString::fromLatin1(name), value(chance(10)));
        }
        // Names the text replacement treats in its own way.
        if (chance(3))
            vars.insert(QStringLiteral("A]*[B"), value());
        if (chance(3))
            vars.insert(QStringLiteral("a"), value());
        return vars;
    }

private:
    std::mt19937_64 random;
};

} // namespace

TEST(VYNArithmeticProgram, GivesWhatTheTextSubstitutionGave)
{
    RandomCases cases(20260318);
    for (int i = 0; i < 40000; ++i) {
        const QString expression = cases.expression();
        for (int j = 0; j < 3; ++j)
            expectSameAsText(expression, cases.variables());
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(VYNArithmeticProgram, ReadsVariablesAsTheirFifteenDecimalText)
{
    RandomCases cases(7);
    const QString expression = QStringLiteral("[A]");
    const QString negated = QStringLiteral("-[A]*1");
    for (int i = 0; i < 200000; ++i) {
        const Vars variables{{QStringLiteral("A"), cases.value()}};
        expectSameAsText(expression, variables);
        if (i % 8 == 0)
            expectSameAsText(negated, variables);
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(VYNArithmeticProgram, KeepsTheEngineLimitsAndTextReplacementQuirks)
{
    const Vars one{{QStringLiteral("A"), 1.5}, {QStringLiteral("B"), 2}};
    const Vars minusOne{{QStringLiteral("A"), -1.5}, {QStringLiteral("B"), 2}};
    const Vars huge{{QStringLiteral("A"), 1e300}};
    const struct {
        QString expression;
        Vars variables;
    } cases[] = {
        {QStringLiteral("2[A]"), one},
        {QStringLiteral("[A]3"), one},
        {QStringLiteral("x[A]"), one},
        {QStringLiteral("[A]x"), one},
        {QStringLiteral("[A][B]"), one},
        {QStringLiteral("[A][B]"), {{QStringLiteral("A][B"), 4}}},
        {QStringLiteral("[A]+[B]"), {{QStringLiteral("A]+[B"), 4}, {QStringLiteral("A"), 1}}},
        {QStringLiteral("[A]+[B]"), {{QStringLiteral("A]+[B"), 4}, {QStringLiteral("B"), 1}}},
        {QStringLiteral("[A]+[B]"), {{QStringLiteral("A]+[B"), 4}, {QStringLiteral("A"), 1}, {QStringLiteral("B"), 1}}},
        {QStringLiteral("[[A]]"), one},
        {QStringLiteral("[A"), one},
        {QStringLiteral("[]+1"), one},
        {QStringLiteral("[A]+\"1\""), one},
        {QStringLiteral("[A],1"), one},
        {QStringLiteral("2.[A]"), one},
        {QStringLiteral(".[A]"), one},
        {QStringLiteral("[A]^-[A]"), minusOne},
        {QStringLiteral("[A]/([B]-2)"), one},
        {QStringLiteral("[A]^2000"), {{QStringLiteral("A"), 10}}},
        {QStringLiteral("\uFF08[A]+1\uFF09*2"), one},
        {QStringLiteral("=[A]"), one},
        {QStringLiteral(" = [A]"), one},
        {QStringLiteral("[A]"), {}},
        {QStringLiteral("[A]"), {{QStringLiteral("A"), std::numeric_limits<double>::infinity()}}},
        {QStringLiteral("[A]+").repeated(150) + QStringLiteral("1"), huge},
        {QStringLiteral("[A]+").repeated(210) + QStringLiteral("1"), huge},
        {QStringLiteral("[A]+").repeated(210) + QStringLiteral("1"), one},
    };
    for (const auto &c : cases)
        expectSameAsText(c.expression, c.variables);

    // A variable's value comes in as "(value)", one level deeper, or two with a sign.
    for (int depth = 195; depth <= 200; ++depth) {
        const QString nested = QString(depth, QLatin1Char('(')) + QStringLiteral("[A]") + QString(depth, QLatin1Char(')'));
        expectSameAsText(nested, one);
        expectSameAsText(nested, minusOne);
    }

    // More variables and a deeper stack than fit in place.
    QString nested;
    Vars many;
    for (int i = 0; i < 40; ++i) {
        nested += QStringLiteral("[V%1]-(").arg(i);
        many.insert(QStringLiteral("V%1").arg(i), i * 1.25 - 7);
    }
    nested += QLatin1Char('1') + QString(40, QLatin1Char(')'));
    expectSameAsText(nested, many);

    // Other variable marks still go through the text.
    expectSameAsText(QStringLiteral("A*2+AB"), {{QStringLiteral("A"), 1.5}, {QStringLiteral("AB"), 2}}, QString(),
                     QString());
    expectSameAsText(QStringLiteral("{A}*2"), one, QStringLiteral("{"), QStringLiteral("}"));
}

TEST(VYNArithmeticProgram, CachedFormsFollowValuesAndTexts)
{
    const QString expression = QStringLiteral("[A]*2+[B]");
    double value = 0.0;
    ASSERT_TRUE(VYNParseArithmetic::calc(expression, value, {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 3}},
                                         kOpen, kClose, true));
    EXPECT_EQ(value, 5.0);
    ASSERT_TRUE(VYNParseArithmetic::calc(expression, value, {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 0.5}},
                                         kOpen, kClose, true));
    EXPECT_EQ(value, 8.5) << "same text, new values";
    EXPECT_FALSE(VYNParseArithmetic::calc(expression, value, {{QStringLiteral("A"), 4}}, kOpen, kClose, true));
    EXPECT_EQ(value, 0.0);

    // The caller's text changes in place after it was cached.
    QString edited = QStringLiteral("[A]+1");
    ASSERT_TRUE(VYNParseArithmetic::calc(edited, value, {{QStringLiteral("A"), 1}}, kOpen, kClose, true));
    EXPECT_EQ(value, 2.0);
    edited[4] = QLatin1Char('7');
    ASSERT_TRUE(VYNParseArithmetic::calc(edited, value, {{QStringLiteral("A"), 1}}, kOpen, kClose, true));
    EXPECT_EQ(value, 8.0);
    edited[1] = QLatin1Char('C');
    EXPECT_FALSE(VYNParseArithmetic::calc(edited, value, {{QStringLiteral("A"), 1}}, kOpen, kClose, true));

    // More texts than the cache holds: every result right, the cache no larger.
    const VYNArithmeticProgramCache &cache = VYNArithmeticProgramCache::local();
    const int count = cache.capacity() * 2 + 100;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i) {
            const QString text = QStringLiteral("[A]*%1").arg(i);
            ASSERT_TRUE(VYNParseArithmetic::calc(text, value, {{QStringLiteral("A"), 0.5}}, kOpen, kClose, true));
            ASSERT_EQ(value, i * 0.5) << text.toStdString();
            ASSERT_LE(cache.size(), cache.capacity());
        }
    }
}

TEST(VYNArithmeticProgram, CacheDropsTheFormsUsedLongestAgo)
{
    VYNArithmeticProgramCache cache(4);
    const auto name = [](int i) { return QStringLiteral("[A]+%1").arg(i); };
    for (int i = 0; i < 4; ++i)
        cache.insert(name(i), VYNArithmeticProgram(name(i)));
    ASSERT_NE(cache.find(name(0)), nullptr);
    cache.insert(name(4), VYNArithmeticProgram(name(4)));
    EXPECT_LE(cache.size(), 4);
    EXPECT_NE(cache.find(name(0)), nullptr) << "used last, kept";
    EXPECT_NE(cache.find(name(4)), nullptr);
    EXPECT_EQ(cache.find(name(1)), nullptr) << "used longest ago, dropped";

    double value = 0.0;
    const VYNArithmeticProgram *program = cache.find(name(4));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->run({{QStringLiteral("A"), 2}}, value), VYNArithmeticProgram::Evaluated);
    EXPECT_EQ(value, 6.0);
}

TEST(VYNArithmeticProgram, ThreadsEvaluateSideBySide)
{
    RandomCases cases(99);
    struct Case
    {
        QString expression;
        Vars variables;
        bool ok;
        double value;
    };
    std::vector<Case> table;
    for (int i = 0; i < 2000; ++i) {
        Case c{cases.expression(), cases.variables(), false, 0.0};
        c.ok = calcByText(c.expression, c.value, c.variables, kOpen, kClose, true);
        table.push_back(c);
    }
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&table, &mismatches, t] {
            for (int pass = 0; pass < 5; ++pass) {
                for (const Case &c : table) {
                    double value = 0.0;
                    const bool ok = VYNParseArithmetic::calc(c.expression, value, c.variables, kOpen, kClose, true);
                    if (ok != c.ok || bitsOf(value) != bitsOf(c.value))
                        ++mismatches[size_t(t)];
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

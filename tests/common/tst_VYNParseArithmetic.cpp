#include "VYNParseArithmetic.h"

#include <gtest/gtest.h>

namespace {

using Vars = QMap<QString, double>;

} // namespace

TEST(VYNParseArithmetic, CalcEvaluatesTypedExpressions)
{
    const struct {
        QString expression;
        Vars variables;
        bool ok;
        double value;
    } cases[] = {
        {QStringLiteral("12.5"), {}, true, 12.5},
        {QStringLiteral(" 2e3 "), {}, true, 2000},
        {QStringLiteral("2*(3.5+1.25)"), {}, true, 9.5},
        {QStringLiteral("=2*\uFF083.5+1.25\uFF09"), {}, true, 9.5},
        {QStringLiteral("= 1-2*3+4/8 "), {}, true, -4.5},
        {QStringLiteral("-2^2+(-2)^2"), {}, true, 0},
        {QStringLiteral("[A]*2"), {{QStringLiteral("A"), 1.5}}, true, 3},
        {QStringLiteral("[A]^2"), {{QStringLiteral("A"), -3}}, true, 9},
        {QStringLiteral("-[A]"), {{QStringLiteral("A"), -2}}, true, 2},
        {QStringLiteral("[A]*[B]+[E_12_Qty]"), {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3},
                                                {QStringLiteral("E_12_Qty"), 0.25}}, true, 6.25},
        {QStringLiteral("[B]*2"), {{QStringLiteral("A"), 1.5}}, false, 0},
        {QStringLiteral("[a]*2"), {{QStringLiteral("A"), 1.5}}, false, 0},
        {QStringLiteral("Qty*2"), {}, false, 0},
        {QStringLiteral("1/0"), {}, false, 0},
        {QStringLiteral("1/([A]-2)"), {{QStringLiteral("A"), 2}}, false, 0},
        {QStringLiteral("2*(3"), {}, false, 0},
        {QStringLiteral("abc"), {}, false, 0},
        {QStringLiteral("nan"), {}, false, 0},
        {QStringLiteral("-inf"), {}, false, 0},
        {QStringLiteral("\"12\""), {}, false, 0},
        {QStringLiteral("="), {}, false, 0},
        {QStringLiteral("   "), {}, false, 0},
        {QString(3000, QLatin1Char('(')) + QLatin1Char('1') + QString(3000, QLatin1Char(')')), {}, false, 0},
        {QStringLiteral("-").repeated(5000) + QLatin1Char('1'), {}, false, 0},
        {QStringLiteral("1+").repeated(40000) + QLatin1Char('1'), {}, false, 0},
    };
    for (const auto &c : cases) {
        double value = 99.0;
        EXPECT_EQ(VYNParseArithmetic::calc(c.expression, value, c.variables, QStringLiteral("["), QStringLiteral("]"), true),
                  c.ok) << c.expression.left(40).toStdString();
        EXPECT_DOUBLE_EQ(value, c.value) << c.expression.left(40).toStdString();
    }

    double value = 99.0;
    EXPECT_TRUE(VYNParseArithmetic::calc(QString(), value, {}, QStringLiteral("["), QStringLiteral("]"), true));
    EXPECT_EQ(value, 0.0);
    value = 99.0;
    EXPECT_FALSE(VYNParseArithmetic::calc(QString(), value, {}, QStringLiteral("["), QStringLiteral("]"), false));
    EXPECT_EQ(value, 0.0);
}

TEST(VYNParseArithmetic, SubstitutesVariablesInKeyOrder)
{
    VYNParseArithmetic parser;
    QString text = QStringLiteral("[A]*2+[A]");
    parser.beforeCalc(text, {{QStringLiteral("A"), 1.5}}, QStringLiteral("["), QStringLiteral("]"));
    EXPECT_EQ(text, QStringLiteral("(1.500000000000000)*2+(1.500000000000000)"));

    text = QStringLiteral("AB+A");
    parser.beforeCalc(text, {{QStringLiteral("AB"), 2}, {QStringLiteral("A"), 1}}, QString(), QString());
    EXPECT_EQ(text, QStringLiteral("(1.000000000000000)B+(1.000000000000000)"));

    text = QStringLiteral("x+1");
    parser.beforeCalc(text, {{QString(), 5}}, QString(), QString());
    EXPECT_EQ(text, QStringLiteral("x+1")) << "an empty name matches nothing";
}

TEST(VYNParseArithmetic, CheckAcceptsOnlyConstantExpressions)
{
    const struct {
        QString text;
        bool removeEqualSign;
        bool ok;
    } cases[] = {
        {QStringLiteral("=1+2"), false, false},   {QStringLiteral("=1+2"), true, true},
        {QStringLiteral("\uFF081+2\uFF09*3"), false, true},
        {QStringLiteral("1+A"), true, false},     {QStringLiteral("[Qty]*2"), true, false},
        {QString(), true, false},                 {QStringLiteral("1/0"), false, false},
        {QStringLiteral("12"), false, true},      {QStringLiteral("2*"), false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNParseArithmetic::check(c.text, c.removeEqualSign), c.ok) << c.text.toStdString();
}

TEST(VYNParseArithmetic, ListsExpressionVariables)
{
    QStringList variables{QStringLiteral("kept")};
    EXPECT_TRUE(VYNParseArithmetic::getExpressionVars(QStringLiteral("=Rate105*Percentage107+C2-Rate105"), variables));
    EXPECT_EQ(variables, (QStringList{QStringLiteral("kept"), QStringLiteral("Rate105"), QStringLiteral("Percentage107"),
                                      QStringLiteral("C2"), QStringLiteral("Rate105")}));

    variables.clear();
    EXPECT_TRUE(VYNParseArithmetic::getExpressionVars(QStringLiteral("[E_12_Qty]*(Rate+1)"), variables));
    EXPECT_EQ(variables, (QStringList{QStringLiteral("[E_12_Qty]"), QStringLiteral("Rate")}));

    variables.clear();
    EXPECT_TRUE(VYNParseArithmetic::getExpressionVars(QStringLiteral("1+2"), variables));
    EXPECT_TRUE(variables.isEmpty());
    EXPECT_FALSE(VYNParseArithmetic::getExpressionVars(QStringLiteral("A+"), variables));
    EXPECT_FALSE(VYNParseArithmetic::getExpressionVars(QStringLiteral("=="), variables));
}

TEST(VYNParseArithmetic, PicksApartVariableNames)
{
    const struct {
        const char *variable;
        bool expand;
        const char *name;
        int number;
        const char *field;
    } cases[] = {
        {"[Qty]", false, "", -1, "Qty"},       {"[E_12_Qty]", true, "E", 12, "Qty"},
        {"[E_x]", true, "E", 0, "x"},          {"A_", true, "A", 0, ""},
        {"[E_7_Net_Amount]", true, "E", 7, "Amount"},
    };
    for (const auto &c : cases) {
        const QString variable = QString::fromLatin1(c.variable);
        EXPECT_EQ(VYNParseArithmetic::isExpandVar(variable), c.expand) << c.variable;
        QString name = QStringLiteral("old");
        QString field;
        int number = 99;
        VYNParseArithmetic::parseVar(variable, name, number, field);
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.variable;
        EXPECT_EQ(number, c.number) << c.variable;
        EXPECT_EQ(field, QString::fromLatin1(c.field)) << c.variable;
    }

    EXPECT_EQ(VYNParseArithmetic::parseExprParams(QStringLiteral("\\[\\w+\\]"), QStringLiteral("[A]+[B]*[A]-C")),
              (QSet<QString>{QStringLiteral("[A]"), QStringLiteral("[B]")}));
    EXPECT_TRUE(VYNParseArithmetic::parseExprParams(QStringLiteral("\\w+"), QString()).isEmpty());

    const QString formula = QStringLiteral("[E_12_Qty]+[Rate]");
    EXPECT_TRUE(VYNParseArithmetic::containsFieldVar(formula, QStringLiteral("12")));
    EXPECT_TRUE(VYNParseArithmetic::containsFieldVar(formula, QStringLiteral("rate")));
    EXPECT_FALSE(VYNParseArithmetic::containsFieldVar(formula, QStringLiteral("Qty")));
    EXPECT_FALSE(VYNParseArithmetic::containsFieldVar(QString(), QStringLiteral("Rate")));
}

TEST(VYNParseArithmetic, ValidatesExpressionsWithPatternValues)
{
    const struct {
        QString expression;
        Vars patterns;
        bool ok;
        double value;
    } cases[] = {
        {QString(), {{QString(), 5}}, true, 5},
        {QStringLiteral("  "), {{QStringLiteral("A"), 1}}, true, 0},
        {QString(), {}, true, 0},
        {QStringLiteral("QTY*2"), {{QStringLiteral("qty"), 1.5}}, true, 3},
        {QStringLiteral("axb+1"), {{QStringLiteral("a.b"), 3}}, true, 4},
        {QStringLiteral("A+1"), {{QString(), 5}, {QStringLiteral("A"), 2}}, true, 3},
        {QStringLiteral("Q+1"), {}, false, 99},
        {QStringLiteral("A/0"), {{QStringLiteral("A"), 1}}, false, 99},
        {QStringLiteral("A+1"), {{QStringLiteral("("), 1}}, false, 99},
    };
    for (const auto &c : cases) {
        double value = 99.0;
        EXPECT_EQ(VYNParseArithmetic::validateAndCalcExprFunc(c.expression, c.patterns, value), c.ok)
            << c.expression.toStdString();
        EXPECT_DOUBLE_EQ(value, c.value) << c.expression.toStdString();
    }
}

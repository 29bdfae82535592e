#include "NRKEngine.h"
#include "NRKException.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Answers variables from a map; counts the questions.
class MapVariables : public NRKQueryVarValueImpl
{
public:
    void onQueryVarValue(const NRKNode &node, void *) override
    {
        ++asked;
        NRKVarNode var(node);
        if (texts.contains(var.varCode()))
            var.setAsString(texts.value(var.varCode()));
        else if (values.contains(var.varCode()))
            var.setAsFloat(values.value(var.varCode()));
    }

    QMap<QString, double> values;
    QMap<QString, QString> texts;
    int asked = 0;
};

NRKData evaluate(const QString &text, MapVariables *variables = nullptr)
{
    NRKParser parser = nrkEngine(QString()).createParser();
    if (variables)
        parser.setOnQueryVarValue(NRKQueryVarValueEvent(variables));
    parser.setExpression(text);
    parser.evaluate();
    return parser.result();
}

QString failureOf(const QString &text)
{
    try {
        evaluate(text);
    } catch (const NRKException &e) {
        return e.message();
    }
    return QString();
}

// Adds its numeric arguments; deleted by the engine's reference counting.
class SumFunction : public CNRKCustomFunction
{
public:
    explicit SumFunction(bool *deleted = nullptr)
        : m_deleted(deleted)
    {
    }
    ~SumFunction() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    QString name() const override { return QStringLiteral("Sum"); }
    int matchParams(const NRKParamList &params) override
    {
        for (int i = 0; i < params.count(); ++i) {
            if (!params.item(i).isNumeric())
                return 0;
        }
        return 1;
    }
    void evaluate(const NRKParamList &params, NRKData &result) override
    {
        double sum = 0.0;
        for (int i = 0; i < params.count(); ++i)
            sum += params.item(i).asFloat();
        result.setAsFloat(sum);
    }

private:
    bool *m_deleted;
};

// Labels a number with a text: Label("Qty", 2) gives "Qty=2".
class LabelFunction : public CNRKCustomFunction
{
public:
    QString name() const override { return QStringLiteral("Label"); }
    quint8 resultType() const override { return ndtString; }
    int matchParams(const NRKParamList &params) override
    {
        return params.count() == 2 && params.item(0).dataType() == ndtString && params.item(1).isNumeric();
    }
    void evaluate(const NRKParamList &params, NRKData &result) override
    {
        result.setAsString(params.item(0).asString() + QLatin1Char('=') + params.item(1).asString());
    }
};

} // namespace

TEST(NRKEngine, EvaluatesArithmeticWithPrecedence)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1+2*3", 7},          {"(1+2)*3", 9},       {"10-4-3", 3},          {"48/4/2", 6},
        {"2^3^2", 512},        {"-2^2", -4},         {"2^-1", 0.5},          {"(-2)^2", 4},
        {"--3", 3},            {"-+-3", 3},          {"3*-2", -6},           {"+4", 4},
        {" 2 * ( 3.5 + 1.25 ) ", 9.5},               {".5+12.", 12.5},       {"0.1+0.2", 0.1 + 0.2},
        {"1-2*3+4/8", -4.5},   {"((((7))))", 7},     {"2*3^2", 18},          {"-0", 0},
    };
    for (const auto &c : cases) {
        const NRKData result = evaluate(QString::fromLatin1(c.text));
        EXPECT_EQ(result.dataType(), ndtFloat) << c.text;
        EXPECT_DOUBLE_EQ(result.asFloat(), c.expected) << c.text;
    }
    EXPECT_FALSE(std::signbit(evaluate(QStringLiteral("-0")).asFloat()));
    EXPECT_FALSE(std::signbit(evaluate(QStringLiteral("0*-1")).asFloat()));
}

TEST(NRKEngine, RefusesWhatIsNoValidExpression)
{
    const struct {
        QString text;
        const char *reason;
    } cases[] = {
        {QString(), "empty"},
        {QStringLiteral("   "), "empty"},
        {QStringLiteral("1+"), "ends where a value"},
        {QStringLiteral("(1+2"), "no closing bracket"},
        {QStringLiteral("1+2)"), "unexpected \")\""},
        {QStringLiteral("2(3)"), "unexpected \"(\""},
        {QStringLiteral("1.2.3"), "unexpected \".3\""},
        {QStringLiteral("1e5"), "unexpected \"e5\""},
        {QStringLiteral("2 3"), "unexpected \"3\""},
        {QStringLiteral("3#4"), "unexpected character \"#\""},
        {QStringLiteral("=1+1"), "unexpected character \"=\""},
        {QStringLiteral("\uFF081\uFF09"), "unexpected character"},
        {QStringLiteral("[Qty*2"), "not closed"},
        {QStringLiteral("[]*2"), "empty variable name"},
        {QStringLiteral("\"abc"), "not closed"},
        {QStringLiteral("1/0"), "division by zero"},
        {QStringLiteral("0/0"), "division by zero"},
        {QStringLiteral("1/(2-2)"), "division by zero"},
        {QStringLiteral("(0-8)^0.5"), "no finite number"},
        {QStringLiteral("10^400"), "no finite number"},
        {QStringLiteral("0^-1"), "no finite number"},
        {QStringLiteral("Qty*2"), "Qty has no value"},
        {QStringLiteral("Missing(1)"), "unknown function"},
        {QStringLiteral("\"a\"+1"), "needs numbers"},
        {QStringLiteral("1") + QString(400, QLatin1Char('0')), "out of range"},
    };
    for (const auto &c : cases) {
        const QString message = failureOf(c.text);
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << c.text.toStdString() << " -> " << message.toStdString();
    }
}

TEST(NRKEngine, DeepNestingAndOverlongTextFailCleanly)
{
    const int allowed = NRKParser::MaxDepth - 5;
    const QString nested = QString(allowed, QLatin1Char('(')) + QLatin1Char('1') + QString(allowed, QLatin1Char(')'));
    EXPECT_EQ(evaluate(nested).asFloat(), 1.0);

    const int tooDeep = 100000;
    const QString deepTexts[] = {
        QString(tooDeep / 2, QLatin1Char('(')) + QLatin1Char('1') + QString(tooDeep / 2, QLatin1Char(')')),
        QString(NRKParser::MaxDepth + 1, QLatin1Char('(')) + QLatin1Char('1'),
        QString(NRKParser::MaxDepth * 2, QLatin1Char('-')) + QLatin1Char('1'),
        QStringLiteral("2^").repeated(NRKParser::MaxDepth * 2) + QLatin1Char('1'),
    };
    for (const QString &text : deepTexts) {
        const QString message = failureOf(text);
        EXPECT_TRUE(message.contains(QLatin1String("nested deeper")) || message.contains(QLatin1String("longer than")))
            << message.toStdString();
    }
    EXPECT_TRUE(failureOf(QString(NRKParser::MaxDepth + 1, QLatin1Char('('))).contains(QLatin1String("nested deeper")));

    // A long flat sum is fine: evaluation walks a list, not a tree.
    const QString flat = QStringLiteral("1+").repeated(NRKParser::MaxLength / 2 - 1) + QLatin1Char('1');
    ASSERT_LE(flat.size(), NRKParser::MaxLength);
    EXPECT_EQ(evaluate(flat).asFloat(), NRKParser::MaxLength / 2);
    EXPECT_TRUE(failureOf(flat + QStringLiteral("+1")).contains(QLatin1String("longer than")));
}

TEST(NRKEngine, AsksCallbacksForVariables)
{
    MapVariables variables;
    variables.values = {{QStringLiteral("Qty"), 2.5}, {QStringLiteral("E_12_Qty"), 4}, {QStringLiteral("数量"), 3}};
    NRKParser parser = nrkEngine(QString()).createParser();
    parser.setOnQueryVarValue(NRKQueryVarValueEvent(&variables));
    parser.setExpression(QStringLiteral("Qty*[E_12_Qty] + Qty - 数量"));
    parser.evaluate();
    EXPECT_DOUBLE_EQ(parser.result().asFloat(), 9.5);
    EXPECT_EQ(variables.asked, 4) << "every variable node is asked on each evaluation";

    variables.values[QStringLiteral("Qty")] = 1;
    parser.evaluate();
    EXPECT_DOUBLE_EQ(parser.result().asFloat(), 2.0) << "values are asked again, not cached";

    // A text value is fine on its own, not in arithmetic.
    variables.texts[QStringLiteral("Unit")] = QStringLiteral("m2");
    EXPECT_EQ(evaluate(QStringLiteral("[Unit]"), &variables).asString(), QStringLiteral("m2"));
    EXPECT_THROW(evaluate(QStringLiteral("[Unit]*2"), &variables), NRKException);

    // Declared types are enforced.
    struct AllFloat : NRKQueryVarDataTypeImpl {
        void onQueryVarDataType(const NRKNode &, quint8 &type, void *) override { type = ndtFloat; }
    } allFloat;
    parser.setExpression(QStringLiteral("[Unit]"), NRKQueryVarDataTypeEvent(&allFloat));
    EXPECT_THROW(parser.evaluate(), NRKException);
}

TEST(NRKEngine, CallbackExceptionsReachTheCaller)
{
    struct Throwing : NRKQueryVarValueImpl {
        void onQueryVarValue(const NRKNode &, void *) override { throw std::runtime_error("no such variable"); }
    } throwing;
    NRKParser parser = nrkEngine(QString()).createParser();
    parser.setOnQueryVarValue(NRKQueryVarValueEvent(&throwing));
    parser.setExpression(QStringLiteral("A+1"));
    EXPECT_THROW(parser.evaluate(), std::runtime_error);
    EXPECT_TRUE(parser.result().isNull());
    EXPECT_GT(throwing.refCount(), 0) << "the parser holds a counted reference";
    parser.setOnQueryVarValue(NRKQueryVarValueEvent());
    EXPECT_EQ(throwing.refCount(), 0);
}

TEST(NRKEngine, CallsCustomFunctionsOfItsFunctionCenter)
{
    NRKEngine engine = nrkEngine(QStringLiteral("functions"));
    NRKFunctionCenter center = engine.functionCenter();
    bool sumDeleted = false;
    NRKCustomFunction sum(new SumFunction(&sumDeleted));
    NRKCustomFunction label(new LabelFunction);
    ASSERT_TRUE(center.Register(sum));
    ASSERT_TRUE(center.Register(label));
    EXPECT_FALSE(center.Register(NRKCustomFunction(new SumFunction))) << "the name is taken";
    EXPECT_FALSE(center.Register(NRKCustomFunction(new CNRKCustomFunction))) << "a function needs a name";

    NRKParser parser = engine.createParser();
    parser.setExpression(QStringLiteral("2*SUM(1, 2, 3*2) - sum()"));
    parser.evaluate();
    EXPECT_DOUBLE_EQ(parser.result().asFloat(), 18.0);

    parser.setExpression(QStringLiteral("Label(\"Q\"\"ty\", 1.5*2)"));
    parser.evaluate();
    EXPECT_EQ(parser.result().dataType(), ndtString);
    EXPECT_EQ(parser.result().asString(), QStringLiteral("Q\"ty=3"));
    parser.setExpression(QStringLiteral("Label(\"n\", 10^20 + 0.5)"));
    parser.evaluate();
    EXPECT_EQ(parser.result().asString(), QStringLiteral("n=100000000000000000000")) << "number texts have no exponent";

    parser.setExpression(QStringLiteral("Sum(1, \"x\")"));
    EXPECT_THROW(parser.evaluate(), NRKException) << "the function refused its arguments";
    parser.setExpression(QStringLiteral("Label(1)"));
    EXPECT_THROW(parser.evaluate(), NRKException);

    // Another engine does not see these functions.
    NRKParser other = nrkEngine(QString()).createParser();
    EXPECT_THROW(other.setExpression(QStringLiteral("Sum(1)")), NRKException);

    EXPECT_TRUE(center.unregister(sum));
    EXPECT_FALSE(center.unregister(sum));
    EXPECT_THROW(engine.createParser().setExpression(QStringLiteral("Sum(1)")), NRKException);
    EXPECT_FALSE(sumDeleted) << "still referenced by this test and the last parsed expression";
    parser.setExpression(QStringLiteral("1"));
    sum = NRKCustomFunction();
    EXPECT_TRUE(sumDeleted);
    EXPECT_TRUE(center.unregister(label));

    EXPECT_TRUE(NRKEngine().functionCenter().isNull());
    EXPECT_THROW(NRKEngine().createParser(), NRKException);
    EXPECT_EQ(static_cast<INRKEngine *>(nrkEngine(QStringLiteral("functions"))), static_cast<INRKEngine *>(engine));
}

TEST(NRKEngine, RebuildsTheExpressionThroughTokenEvents)
{
    struct Renamer : NRKTransTokenImpl {
        void onTransToken(const NRKNode &node, QString &text, void *tag) override
        {
            static_cast<QStringList *>(tag)->append(QString::number(node.nodeType()) + QLatin1Char(':') + text);
            if (node.nodeType() == nntVar)
                text = QStringLiteral("<") + NRKVarNode(node).varCode() + QLatin1Char('>');
        }
    } renamer;
    NRKParser parser = nrkEngine(QString()).createParser();
    parser.setExpression(QStringLiteral(" Rate105 * ( [E_1_Qty]+2 ) "));
    QStringList seen;
    EXPECT_EQ(parser.expression(NRKTransTokenEvent(&renamer), &seen), QStringLiteral(" <Rate105> * ( <E_1_Qty>+2 ) "));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1:Rate105"), QStringLiteral("3:*"), QStringLiteral("4:("),
                                 QStringLiteral("1:[E_1_Qty]"), QStringLiteral("3:+"), QStringLiteral("0:2"),
                                 QStringLiteral("4:)")}));
    EXPECT_EQ(parser.expression(NRKTransTokenEvent(), nullptr), QStringLiteral(" Rate105 * ( [E_1_Qty]+2 ) "));
    EXPECT_THROW(NRKParser().expression(NRKTransTokenEvent(), nullptr), NRKException);
}

TEST(NRKEngine, ConstantsAndNodeMapsAreOptionalHooks)
{
    struct Constants : NRKUnknownImpl, INRKQueryConstValueEvent {
        bool onQueryConstValue(const NRKNode &node, NRKData &value, void *) override
        {
            if (NRKVarNode(node).varCode() != QLatin1String("Pi"))
                return false;
            value.setAsFloat(3.0);
            return true;
        }
    } constants;
    struct Recorder : NRKUnknownImpl, INRKNodeMapInfos {
        void onMapNode(const NRKNode &node, void *) override
        {
            texts << node.text() + QLatin1Char('=') + node.value().asString();
        }
        QStringList texts;
    } recorder;

    MapVariables variables;
    variables.values[QStringLiteral("r")] = 2;
    NRKParser parser = nrkEngine(QString()).createParser();
    parser.setOnQueryVarValue(NRKQueryVarValueEvent(&variables));
    parser.setExpression(QStringLiteral("Pi*r^2"), {}, NRKQueryConstValueEvent(&constants));
    parser.evaluate({}, nullptr, NRKNodeMapInfos(&recorder));
    EXPECT_DOUBLE_EQ(parser.result().asFloat(), 12.0);
    EXPECT_EQ(variables.asked, 1) << "Pi became a constant";
    EXPECT_EQ(recorder.texts, (QStringList{QStringLiteral("Pi=3"), QStringLiteral("r=2"), QStringLiteral("2=2"),
                                           QStringLiteral("^=4"), QStringLiteral("*=12")}));
}

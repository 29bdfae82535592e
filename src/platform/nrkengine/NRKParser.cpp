#include "NRKParser.h"

#include "NRKException.h"
#include "nrkengine_p.h"

#include <charconv>
#include <cmath>
#include <string>

struct NRKParserPrivate
{
    NRKFunctionCenter functions;
    NRKQueryVarValueEvent queryVarValue;

    QString source;
    std::vector<NRKNodeData> nodes; // every token, in text order
    std::vector<int> code;          // node indices in evaluation order
    size_t maxStack = 0;
    bool parsed = false;

    std::vector<NRKData> stack;
    NRKData result;
};

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

QString describe(const NRKNodeData &node)
{
    return QStringLiteral("\"%1\" at position %2").arg(node.text()).arg(node.position + 1);
}

void tokenize(NRKParserPrivate &p)
{
    const QString &s = p.source;
    const int n = s.size();
    p.nodes.clear();
    p.nodes.reserve(size_t(n / 2 + 2));
    int i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        NRKNodeData node;
        node.source = &p.source;
        node.position = i;
        int j = i + 1;
        const ushort u = c.unicode();
        if (isAsciiDigit(c) || (u == '.' && j < n && isAsciiDigit(s.at(j)))) {
            j = i;
            while (j < n && isAsciiDigit(s.at(j)))
                ++j;
            if (j < n && s.at(j) == QLatin1Char('.')) {
                ++j;
                while (j < n && isAsciiDigit(s.at(j)))
                    ++j;
            }
            std::string digits(size_t(j - i), '0');
            for (int k = i; k < j; ++k)
                digits[size_t(k - i)] = char(s.at(k).unicode());
            double value = 0.0;
            const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (parsed.ec != std::errc() || !std::isfinite(value))
                throw NRKException(QStringLiteral("the number at position %1 is out of range").arg(i + 1));
            node.type = nntConst;
            node.value.setAsFloat(value);
        } else if (c.isLetter() || u == '_') {
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                ++j;
            int k = j;
            while (k < n && s.at(k).isSpace())
                ++k;
            node.type = k < n && s.at(k) == QLatin1Char('(') ? nntFunction : nntVar;
            node.nameLength = j - i;
        } else if (u == '[') {
            while (j < n && s.at(j) != QLatin1Char(']') && s.at(j) != QLatin1Char('['))
                ++j;
            if (j >= n || s.at(j) != QLatin1Char(']'))
                throw NRKException(QStringLiteral("the variable bracket at position %1 is not closed").arg(i + 1));
            if (j == i + 1)
                throw NRKException(QStringLiteral("empty variable name at position %1").arg(i + 1));
            node.type = nntVar;
            node.nameOffset = 1;
            node.nameLength = j - i - 1;
            ++j;
        } else if (u == '"') {
            QString text;
            bool closed = false;
            while (j < n) {
                if (s.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && s.at(j + 1) == QLatin1Char('"')) {
                        text += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    ++j;
                    closed = true;
                    break;
                }
                text += s.at(j++);
            }
            if (!closed)
                throw NRKException(QStringLiteral("the text at position %1 is not closed").arg(i + 1));
            node.type = nntConst;
            node.value.setAsString(text);
        } else if (u == '+' || u == '-' || u == '*' || u == '/' || u == '^') {
            node.type = nntOperator;
            node.op = c;
        } else if (u == '(' || u == ')' || u == ',') {
            node.type = nntPunctuation;
            node.op = c;
        } else {
            throw NRKException(QStringLiteral("unexpected character \"%1\" at position %2").arg(c).arg(i + 1));
        }
        node.length = j - i;
        p.nodes.push_back(std::move(node));
        i = j;
    }
}

// Recursive descent over the tokens, writing the evaluation order.
class ExpressionBuilder
{
public:
    ExpressionBuilder(NRKParserPrivate &p, const NRKQueryVarDataTypeEvent &varDataType,
                      const NRKQueryConstValueEvent &constValue, const NRKQueryFunctionEvent &queryFunction,
                      void *tag)
        : p(p)
        , varDataType(varDataType)
        , constValue(constValue)
        , queryFunction(queryFunction)
        , tag(tag)
    {
    }

    void build()
    {
        if (p.nodes.empty())
            throw NRKException(QStringLiteral("the expression is empty"));
        p.code.clear();
        p.code.reserve(p.nodes.size());
        p.maxStack = 0;
        parseSum();
        if (pos < p.nodes.size())
            throw NRKException(QStringLiteral("unexpected %1").arg(describe(p.nodes[pos])));
    }

private:
    bool atOperator(char op) const
    {
        return pos < p.nodes.size() && p.nodes[pos].type == nntOperator && p.nodes[pos].op == QLatin1Char(op);
    }

    bool atPunctuation(char c) const
    {
        return pos < p.nodes.size() && p.nodes[pos].type == nntPunctuation && p.nodes[pos].op == QLatin1Char(c);
    }

    void expectClosing(size_t opening)
    {
        if (!atPunctuation(')'))
            throw NRKException(QStringLiteral("no closing bracket for %1").arg(describe(p.nodes[opening])));
        ++pos;
    }

    void enter()
    {
        if (++depth > NRKParser::MaxDepth)
            throw NRKException(QStringLiteral("the expression is nested deeper than %1 levels").arg(NRKParser::MaxDepth));
    }

    void addCode(size_t index, int pushed)
    {
        p.code.push_back(int(index));
        stackSize += pushed;
        p.maxStack = std::max(p.maxStack, size_t(stackSize));
    }

    void parseSum()
    {
        enter();
        parseProduct();
        while (atOperator('+') || atOperator('-')) {
            const size_t op = pos++;
            parseProduct();
            addCode(op, -1);
        }
        --depth;
    }

    void parseProduct()
    {
        parseUnary();
        while (atOperator('*') || atOperator('/')) {
            const size_t op = pos++;
            parseUnary();
            addCode(op, -1);
        }
    }

    void parseUnary()
    {
        if (!atOperator('+') && !atOperator('-')) {
            parsePower();
            return;
        }
        const size_t op = pos++;
        p.nodes[op].op = p.nodes[op].op == QLatin1Char('-') ? QLatin1Char('n') : QLatin1Char('p');
        enter();
        parseUnary();
        --depth;
        addCode(op, 0);
    }

    void parsePower()
    {
        parsePrimary();
        if (atOperator('^')) {
            const size_t op = pos++;
            enter();
            parseUnary();
            --depth;
            addCode(op, -1);
        }
    }

    void parsePrimary()
    {
        if (pos >= p.nodes.size())
            throw NRKException(QStringLiteral("the expression ends where a value is expected"));
        const size_t index = pos++;
        NRKNodeData &node = p.nodes[index];
        switch (node.type) {
        case nntConst:
            addCode(index, 1);
            return;
        case nntVar:
            resolveVariable(node);
            addCode(index, 1);
            return;
        case nntFunction:
            parseCall(index);
            return;
        case nntPunctuation:
            if (node.op == QLatin1Char('(')) {
                parseSum();
                expectClosing(index);
                return;
            }
            break;
        default:
            break;
        }
        throw NRKException(QStringLiteral("unexpected %1").arg(describe(node)));
    }

    void resolveVariable(NRKNodeData &node)
    {
        if (constValue) {
            NRKData value;
            if (constValue->onQueryConstValue(NRKNode(&node), value, tag) && !value.isNull()) {
                node.type = nntConst;
                node.value = value;
                return;
            }
        }
        if (varDataType) {
            quint8 dataType = ndtNull;
            varDataType->onQueryVarDataType(NRKNode(&node), dataType, tag);
            node.declaredType = dataType;
        }
    }

    void parseCall(size_t index)
    {
        const size_t opening = pos++; // the tokenizer saw the "("
        int args = 0;
        if (!atPunctuation(')')) {
            for (;;) {
                parseSum();
                ++args;
                if (!atPunctuation(','))
                    break;
                ++pos;
            }
        }
        expectClosing(opening);

        NRKNodeData &node = p.nodes[index];
        const QString name = node.name();
        NRKCustomFunction function = p.functions.find(name);
        if (!function && queryFunction)
            function = queryFunction->onQueryFunction(name, tag);
        if (!function)
            throw NRKException(QStringLiteral("unknown function %1").arg(describe(node)));
        node.function = function;
        node.argCount = args;
        addCode(index, 1 - args);
    }

    NRKParserPrivate &p;
    const NRKQueryVarDataTypeEvent &varDataType;
    const NRKQueryConstValueEvent &constValue;
    const NRKQueryFunctionEvent &queryFunction;
    void *tag;
    size_t pos = 0;
    int depth = 0;
    int stackSize = 0;
};

double numberOf(const NRKData &data, const NRKNodeData &op)
{
    if (!data.isNumeric())
        throw NRKException(QStringLiteral("%1 needs numbers").arg(describe(op)));
    return data.asFloat();
}

// No -0: it would print as "-0".
double finite(double value, const NRKNodeData &op)
{
    if (!std::isfinite(value))
        throw NRKException(QStringLiteral("%1 gives no finite number").arg(describe(op)));
    return value == 0.0 ? 0.0 : value;
}

double apply(QChar op, double a, double b, const NRKNodeData &node)
{
    switch (op.unicode()) {
    case '+':
        return finite(a + b, node);
    case '-':
        return finite(a - b, node);
    case '*':
        return finite(a * b, node);
    case '/':
        if (b == 0.0)
            throw NRKException(QStringLiteral("division by zero at position %1").arg(node.position + 1));
        return finite(a / b, node);
    case '^':
        return finite(std::pow(a, b), node);
    default:
        throw NRKException(QStringLiteral("unknown operator %1").arg(describe(node)));
    }
}

void checkVariableType(const NRKNodeData &node)
{
    const quint8 wanted = node.declaredType;
    if (wanted == ndtNull)
        return;
    if (NRKData::isNumericType(wanted) != node.value.isNumeric())
        throw NRKException(QStringLiteral("the variable %1 has a value of the wrong type").arg(node.name()));
}

} // namespace

NRKParser::NRKParser(const NRKFunctionCenter &functions)
    : d(std::make_shared<NRKParserPrivate>())
{
    d->functions = functions;
}

NRKParserPrivate &NRKParser::checked() const
{
    if (!d)
        throw NRKException(QStringLiteral("the parser was not created by an engine"));
    return *d;
}

void NRKParser::setOnQueryVarValue(const NRKQueryVarValueEvent &event)
{
    checked().queryVarValue = event;
}

void NRKParser::setExpression(const QString &text, const NRKQueryVarDataTypeEvent &varDataType,
                              const NRKQueryConstValueEvent &constValue, void *tag,
                              const NRKNodeMapInfos &nodeMapInfos, const NRKQueryFunctionEvent &queryFunction)
{
    NRKParserPrivate &p = checked();
    p.parsed = false;
    p.result.clear();
    p.nodes.clear();
    p.code.clear();
    if (text.size() > MaxLength)
        throw NRKException(QStringLiteral("the expression is longer than %1 characters").arg(MaxLength));
    p.source = text;
    tokenize(p);
    ExpressionBuilder(p, varDataType, constValue, queryFunction, tag).build();
    p.parsed = true;
    if (nodeMapInfos) {
        for (const int index : p.code)
            nodeMapInfos->onMapNode(NRKNode(&p.nodes[size_t(index)]), tag);
    }
}

void NRKParser::evaluate(const NRKQueryVarDataTypeEvent &varDataType, void *tag, const NRKNodeMapInfos &nodeMapInfos)
{
    NRKParserPrivate &p = checked();
    if (!p.parsed)
        throw NRKException(QStringLiteral("there is no parsed expression to evaluate"));
    p.result.clear();
    if (varDataType) {
        for (NRKNodeData &node : p.nodes) {
            if (node.type == nntVar) {
                quint8 dataType = node.declaredType;
                varDataType->onQueryVarDataType(NRKNode(&node), dataType, tag);
                node.declaredType = dataType;
            }
        }
    }

    std::vector<NRKData> &stack = p.stack;
    stack.clear();
    stack.reserve(p.maxStack);
    for (const int index : p.code) {
        NRKNodeData &node = p.nodes[size_t(index)];
        switch (node.type) {
        case nntConst:
            stack.push_back(node.value);
            break;
        case nntVar:
            node.value.clear();
            if (p.queryVarValue)
                p.queryVarValue->onQueryVarValue(NRKNode(&node), tag);
            if (node.value.isNull())
                throw NRKException(QStringLiteral("the variable %1 has no value").arg(node.name()));
            checkVariableType(node);
            stack.push_back(node.value);
            break;
        case nntOperator: {
            if (node.op == QLatin1Char('n')) {
                NRKData &top = stack.back();
                top.setAsFloat(finite(0.0 - numberOf(top, node), node));
            } else if (node.op == QLatin1Char('p')) {
                NRKData &top = stack.back();
                top.setAsFloat(numberOf(top, node));
            } else {
                const double b = numberOf(stack.back(), node);
                stack.pop_back();
                NRKData &top = stack.back();
                top.setAsFloat(apply(node.op, numberOf(top, node), b, node));
            }
            break;
        }
        case nntFunction: {
            NRKParamList params;
            const auto first = stack.end() - node.argCount;
            for (auto it = first; it != stack.end(); ++it)
                params.append(*it);
            const QString name = node.name();
            if (node.function->matchParams(params) != 1)
                throw NRKException(QStringLiteral("the function %1 does not take these arguments").arg(name));
            NRKData value;
            node.function->evaluate(params, value);
            if (value.isNull())
                throw NRKException(QStringLiteral("the function %1 gave no value").arg(name));
            if (value.isNumeric())
                value.setAsFloat(finite(value.asFloat(), node));
            stack.erase(first, stack.end());
            stack.push_back(value);
            break;
        }
        default:
            throw NRKException(QStringLiteral("unexpected %1").arg(describe(node)));
        }
        if (nodeMapInfos)
            node.value = stack.back();
    }
    p.result = stack.back();
    if (nodeMapInfos) {
        for (const int index : p.code)
            nodeMapInfos->onMapNode(NRKNode(&p.nodes[size_t(index)]), tag);
    }
}

NRKData NRKParser::result() const
{
    return checked().result;
}

QString NRKParser::expression(const NRKTransTokenEvent &event, void *tag) const
{
    NRKParserPrivate &p = checked();
    if (!p.parsed)
        throw NRKException(QStringLiteral("there is no parsed expression"));
    if (!event)
        return p.source;
    QString rebuilt;
    int copied = 0;
    for (NRKNodeData &node : p.nodes) {
        QString text = node.text();
        event->onTransToken(NRKNode(&node), text, tag);
        rebuilt += QStringView(p.source).mid(copied, node.position - copied) + text;
        copied = node.position + node.length;
    }
    return rebuilt + QStringView(p.source).mid(copied);
}

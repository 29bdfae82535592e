#include "VYNArithmeticProgram.h"

#include <NRKParser.h>

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// "(-", 309 digits, ".", 15 decimals and ")": the longest text a finite value becomes.
constexpr int kLongestValueText = 328;

// Offsets this close to half a unit in the 15th decimal are left to the text.
constexpr double kTieMargin = 1e-10;

constexpr int kLocalSize = 32;

constexpr int kScannedNames = 8;

struct Token
{
    enum Kind { Number, Variable, Operator, Open, Close };
    Kind kind;
    ushort op;
    int operand;
};

struct NotCompiled
{
};

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A few names are found sooner by equality, which mostly stops at the length,
// than by the map's ordering, which compares characters.
QMap<QString, double>::const_iterator valueOf(const QMap<QString, double> &variables, const QString &name)
{
    if (variables.size() > kScannedNames)
        return variables.constFind(name);
    const int size = name.size();
    const QChar *const first = name.constData();
    const auto end = variables.cend();
    for (auto it = variables.cbegin(); it != end; ++it) {
        const QString &key = it.key();
        if (key.size() == size && std::equal(first, first + size, key.constData()))
            return it;
    }
    return end;
}

// No -0: the engine never gives one.
double settled(double value)
{
    return value == 0.0 ? 0.0 : value;
}

} // namespace

// Reads the text with the engine's tokens and grammar, limits included. Names,
// quoted texts, commas and function calls are the engine's alone.
class VYNArithmeticProgram::Compiler
{
public:
    Compiler(VYNArithmeticProgram &program, const QString &text)
        : p(program)
        , text(text)
    {
    }

    void compile()
    {
        if (text.size() > NRKParser::MaxLength)
            throw NotCompiled();
        tokenize();
        if (tokens.empty())
            throw NotCompiled();
        parseSum();
        if (pos < tokens.size())
            throw NotCompiled();
        // Values written out must not make the text too long for the engine.
        if (text.size() + growth > NRKParser::MaxLength)
            throw NotCompiled();
    }

private:
    void tokenize()
    {
        const int n = text.size();
        tokens.reserve(size_t(n / 2 + 2));
        int i = 0;
        while (i < n) {
            const QChar c = text.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            const ushort u = c.unicode();
            if (isAsciiDigit(c) || (u == '.' && i + 1 < n && isAsciiDigit(text.at(i + 1)))) {
                int j = i;
                while (j < n && isAsciiDigit(text.at(j)))
                    ++j;
                if (j < n && text.at(j) == QLatin1Char('.')) {
                    ++j;
                    while (j < n && isAsciiDigit(text.at(j)))
                        ++j;
                }
                // The engine's own reading, so constants are the same doubles.
                std::string digits(size_t(j - i), '0');
                for (int k = i; k < j; ++k)
                    digits[size_t(k - i)] = char(text.at(k).unicode());
                double value = 0.0;
                const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
                if (parsed.ec != std::errc() || !std::isfinite(value))
                    throw NotCompiled();
                tokens.push_back({Token::Number, 0, int(p.m_constants.size())});
                p.m_constants.push_back(value);
                i = j;
            } else if (u == '[') {
                int j = i + 1;
                while (j < n && text.at(j) != QLatin1Char(']') && text.at(j) != QLatin1Char('['))
                    ++j;
                if (j >= n || text.at(j) != QLatin1Char(']') || j == i + 1)
                    throw NotCompiled();
                const QString name = text.mid(i + 1, j - i - 1);
                auto slot = slotOf.constFind(name);
                if (slot == slotOf.cend()) {
                    slot = slotOf.insert(name, int(p.m_slots.size()));
                    p.m_slots.push_back(name);
                }
                tokens.push_back({Token::Variable, 0, slot.value()});
                growth += kLongestValueText - (j + 1 - i);
                i = j + 1;
            } else if (u == '+' || u == '-' || u == '*' || u == '/' || u == '^') {
                tokens.push_back({Token::Operator, u, 0});
                ++i;
            } else if (u == '(') {
                tokens.push_back({Token::Open, u, 0});
                ++i;
            } else if (u == ')') {
                tokens.push_back({Token::Close, u, 0});
                ++i;
            } else {
                throw NotCompiled();
            }
        }
    }

    bool atOperator(char op) const
    {
        return pos < tokens.size() && tokens[pos].kind == Token::Operator && tokens[pos].op == ushort(op);
    }

    void enter()
    {
        if (++depth > NRKParser::MaxDepth)
            throw NotCompiled();
    }

    void append(OpCode code, int operand, int pushed)
    {
        p.m_code.push_back({code, operand});
        stackSize += pushed;
        p.m_maxStack = std::max(p.m_maxStack, stackSize);
    }

    static OpCode binary(ushort op)
    {
        switch (op) {
        case '+':
            return Add;
        case '-':
            return Subtract;
        case '*':
            return Multiply;
        case '/':
            return Divide;
        default:
            return Power;
        }
    }

    void parseSum()
    {
        enter();
        parseProduct();
        while (atOperator('+') || atOperator('-')) {
            const ushort op = tokens[pos++].op;
            parseProduct();
            append(binary(op), 0, -1);
        }
        --depth;
    }

    void parseProduct()
    {
        parseUnary();
        while (atOperator('*') || atOperator('/')) {
            const ushort op = tokens[pos++].op;
            parseUnary();
            append(binary(op), 0, -1);
        }
    }

    void parseUnary()
    {
        if (!atOperator('+') && !atOperator('-')) {
            parsePower();
            return;
        }
        const bool negate = tokens[pos++].op == '-';
        enter();
        parseUnary();
        --depth;
        // A unary plus only asks for a number, which every value here is.
        if (negate)
            append(Negate, 0, 0);
    }

    void parsePower()
    {
        parsePrimary();
        if (atOperator('^')) {
            ++pos;
            enter();
            parseUnary();
            --depth;
            append(Power, 0, -1);
        }
    }

    void parsePrimary()
    {
        if (pos >= tokens.size())
            throw NotCompiled();
        const Token &token = tokens[pos++];
        switch (token.kind) {
        case Token::Number:
            append(PushConstant, token.operand, 1);
            return;
        case Token::Variable:
            // Its value comes in as "(value)" or "(-value)", two levels deeper.
            if (depth + 2 > NRKParser::MaxDepth)
                throw NotCompiled();
            append(PushSlot, token.operand, 1);
            return;
        case Token::Open:
            parseSum();
            if (pos >= tokens.size() || tokens[pos].kind != Token::Close)
                throw NotCompiled();
            ++pos;
            return;
        default:
            throw NotCompiled();
        }
    }

    VYNArithmeticProgram &p;
    const QString &text;
    std::vector<Token> tokens;
    QHash<QString, int> slotOf;
    size_t pos = 0;
    int depth = 0;
    int stackSize = 0;
    qint64 growth = 0;
};

VYNArithmeticProgram::VYNArithmeticProgram(const QString &text)
{
    try {
        Compiler(*this, text).compile();
        m_usable = true;
    } catch (const NotCompiled &) {
        m_code.clear();
        m_constants.clear();
        m_slots.clear();
        m_maxStack = 0;
    }
    m_code.shrink_to_fit();
    m_constants.shrink_to_fit();
    m_slots.shrink_to_fit();
}

VYNArithmeticProgram::Outcome VYNArithmeticProgram::run(const QMap<QString, double> &variables, double &value) const
{
    if (!m_usable)
        return LeftToEngine;

    double localSlotValues[kLocalSize];
    std::vector<double> moreSlotValues;
    double *slotValues = localSlotValues;
    if (m_slots.size() > size_t(kLocalSize)) {
        moreSlotValues.resize(m_slots.size());
        slotValues = moreSlotValues.data();
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const auto found = valueOf(variables, m_slots[i]);
        if (found == variables.cend())
            return withoutValue(variables);
        if (!substitutedValue(found.value(), slotValues[i]))
            return LeftToEngine;
    }

    double localStack[kLocalSize];
    std::vector<double> moreStack;
    double *stack = localStack;
    if (m_maxStack > kLocalSize) {
        moreStack.resize(size_t(m_maxStack));
        stack = moreStack.data();
    }
    int top = 0;
    for (const Op &op : m_code) {
        switch (op.code) {
        case PushConstant:
            stack[top++] = m_constants[size_t(op.operand)];
            break;
        case PushSlot:
            stack[top++] = slotValues[op.operand];
            break;
        case Negate:
            stack[top - 1] = settled(0.0 - stack[top - 1]);
            break;
        default: {
            const double b = stack[--top];
            const double a = stack[top - 1];
            double result = 0.0;
            switch (op.code) {
            case Add:
                result = a + b;
                break;
            case Subtract:
                result = a - b;
                break;
            case Multiply:
                result = a * b;
                break;
            case Divide:
                if (b == 0.0)
                    return Failed;
                result = a / b;
                break;
            default:
                result = std::pow(a, b);
                break;
            }
            if (!std::isfinite(result))
                return Failed;
            stack[top - 1] = settled(result);
            break;
        }
        }
    }
    value = stack[0];
    return Evaluated;
}

// Left in the text, a variable has no value and the engine fails. Only a name
// with a "]" could still replace it, taking in the text up to a later variable:
// "A]*[B" replaces "[A]*[B]". Were "A" there, "[A]" would go first, its name
// sorting first; so with every variable there such names never match.
VYNArithmeticProgram::Outcome VYNArithmeticProgram::withoutValue(const QMap<QString, double> &variables)
{
    for (auto key = variables.keyBegin(); key != variables.keyEnd(); ++key) {
        if (key->contains(QLatin1Char(']')))
            return LeftToEngine;
    }
    return Failed;
}

bool VYNArithmeticProgram::substitutedValue(double v, double &result)
{
    if (!std::isfinite(v))
        return false;
    const double magnitude = std::fabs(v);
    double read = magnitude;
    // From 8 up doubles lie more than 1e-15 apart: 15 decimals read back as the same double.
    if (magnitude < 8.0) {
        // The text holds magnitude * 1e15 rounded half up, over 1e15; p + e is that product exactly.
        const double p = magnitude * 1e15;
        const double e = std::fma(magnitude, 1e15, -p);
        const double nearest = std::round(p);
        // Within [-1, 1]: p is within 0.5 of nearest, and e within half of p's last place.
        const double offset = (p - nearest) + e;
        const double fromTie = std::fabs(std::fabs(offset) - 0.5);
        if (!(fromTie > kTieMargin))
            return false;
        const double digits = nearest + (offset > 0.5 ? 1.0 : offset < -0.5 ? -1.0 : 0.0);
        // Both are exact, so the division rounds as reading the decimal text does.
        read = digits / 1e15;
    }
    // A sign reads as 0 minus the value, which gives no -0.
    result = v < 0.0 ? settled(0.0 - read) : read;
    return true;
}

#pragma once

#include <QMap>
#include <QString>

#include <vector>

// The parsed form of an expression whose variables are written "[name]", run on
// doubles by the engine's rules. It gives exactly what the engine gives for the
// text with each "[name]" replaced by "(value)", the value written with 15
// decimals; whatever it cannot show to be the same it leaves to the engine.
class VYNArithmeticProgram
{
public:
    enum Outcome { Evaluated, Failed, LeftToEngine };

    // text as the engine reads it: ASCII brackets, no leading "=".
    explicit VYNArithmeticProgram(const QString &text);

    bool isUsable() const { return m_usable; }
    // value is written only when evaluated.
    Outcome run(const QMap<QString, double> &variables, double &value) const;

    // What the engine reads from "(v)", v written with 15 decimals; false for the
    // few values (not finite, next to a rounding tie) that only the text can tell.
    static bool substitutedValue(double v, double &result);

private:
    enum OpCode : quint8 { PushConstant, PushSlot, Negate, Add, Subtract, Multiply, Divide, Power };
    struct Op
    {
        OpCode code;
        int operand; // index into the constants or the slots
    };

    class Compiler;

    static Outcome withoutValue(const QMap<QString, double> &variables);

    std::vector<Op> m_code; // evaluation order
    std::vector<double> m_constants;
    std::vector<QString> m_slots; // each variable name once
    int m_maxStack = 0;
    bool m_usable = false;
};

#pragma once

#include "nrkengine_global.h"

#include "NRKData.h"
#include "NRKEvents.h"
#include "NRKFunction.h"

#include <QString>

#include <memory>

struct NRKParserPrivate;

// Parses and evaluates one arithmetic expression over doubles: + - * / ^ with
// the usual precedence (^ binds tighter than a sign and to the right), unary
// signs, parentheses, numbers such as 12, 12.5 and .5, "quoted texts" for
// function arguments, variables written as names (Rate105) or in brackets
// ([E_12_Qty]) and calls of the engine's custom functions (Name(a, b)).
// Every failure throws NRKException. Copies share one parser; a parser is used
// by one thread at a time.
class NRKENGINE_EXPORT NRKParser
{
public:
    // Longer texts and deeper nesting are refused rather than risk the stack.
    static constexpr int MaxLength = 65536;
    static constexpr int MaxDepth = 200;

    NRKParser() = default;
    explicit NRKParser(const NRKFunctionCenter &functions);

    bool isNull() const { return !d; }

    void setOnQueryVarValue(const NRKQueryVarValueEvent &event);
    void setExpression(const QString &text,
                       const NRKQueryVarDataTypeEvent &varDataType = {},
                       const NRKQueryConstValueEvent &constValue = {},
                       void *tag = nullptr,
                       const NRKNodeMapInfos &nodeMapInfos = {},
                       const NRKQueryFunctionEvent &queryFunction = {});
    // A set type event asks each variable's type again before evaluating.
    void evaluate(const NRKQueryVarDataTypeEvent &varDataType = {},
                  void *tag = nullptr,
                  const NRKNodeMapInfos &nodeMapInfos = {});
    // Null until an evaluation succeeds.
    NRKData result() const;
    // The expression rebuilt from its tokens after the event has seen (and
    // perhaps changed) each one; white space between tokens is kept.
    QString expression(const NRKTransTokenEvent &event, void *tag) const;

private:
    NRKParserPrivate &checked() const;

    std::shared_ptr<NRKParserPrivate> d;
};

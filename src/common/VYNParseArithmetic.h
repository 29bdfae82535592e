#pragma once

#include "vyncommon_global.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The one place where typed quantities, rates and factors are evaluated as
// arithmetic. Every failure of the engine ends in a false result, never an exception.
class VYNCOMMON_EXPORT VYNParseArithmetic
{
public:
    virtual ~VYNParseArithmetic();

    // value starts at 0. A plain number is read directly; otherwise fullwidth
    // brackets count as "(" and ")", a leading "=" is dropped and variables written
    // prefix + name + suffix are replaced from the map before evaluating.
    static bool calc(const QString &expression, double &value, const QMap<QString, double> &variables,
                     const QString &prefix, const QString &suffix, bool emptyResult);
    // True for an expression without variables that evaluates to a number.
    static bool check(const QString &expression, bool removeEqualSign);
    // Replaces prefix + key + suffix by "(value)", keys in ascending order.
    void beforeCalc(QString &expression, const QMap<QString, double> &variables, const QString &prefix,
                    const QString &suffix);
    // Appends the variables of the expression in order of appearance.
    static bool getExpressionVars(const QString &expression, QStringList &variables);
    static QSet<QString> parseExprParams(const QString &pattern, const QString &text);
    // An expand variable reads name_number_field, e.g. [E_12_Qty].
    static bool isExpandVar(const QString &variable);
    // number is -1 for a plain variable, whose name then is empty.
    static void parseVar(const QString &variable, QString &name, int &number, QString &field);
    // Whether a bracketed variable names the key: an expand variable by its
    // number, a plain one by its name (letter case ignored).
    static bool containsFieldVar(const QString &expression, const QString &key);
    // The keys are patterns, replaced case-insensitively by their values; an empty
    // expression gives the value of the empty key.
    static bool validateAndCalcExprFunc(const QString &expression, const QMap<QString, double> &patternValues,
                                        double &value);
};

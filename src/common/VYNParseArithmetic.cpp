#include "VYNParseArithmetic.h"

#include "VYNArithmeticProgramCache.h"
#include "VYNParseArithmeticPrivate.h"
#include "vynstringutils.h"

#include <NRKEngine.h>

#include <QRegularExpression>

namespace {

const QChar kFullwidthOpen(0xFF08);
const QChar kFullwidthClose(0xFF09);

QString withAsciiBrackets(const QString &expression)
{
    QString text = expression;
    text.replace(kFullwidthOpen, QLatin1Char('('));
    text.replace(kFullwidthClose, QLatin1Char(')'));
    return text;
}

void dropEqualSign(QString &text)
{
    if (text.startsWith(QLatin1Char('='))) {
        text.remove(0, 1);
        text = text.trimmed();
    }
}

QString engineText(const QString &expression)
{
    QString text = withAsciiBrackets(expression);
    dropEqualSign(text);
    return text;
}

bool isVariableBracket(const QString &prefix, const QString &suffix)
{
    return prefix.size() == 1 && prefix.at(0) == QLatin1Char('[') && suffix.size() == 1
        && suffix.at(0) == QLatin1Char(']');
}

QStringList varParts(const QString &variable)
{
    QString cleaned = variable;
    cleaned.remove(QLatin1Char('['));
    cleaned.remove(QLatin1Char(']'));
    return cleaned.split(QLatin1Char('_'), Qt::KeepEmptyParts);
}

} // namespace

VYNParseArithmetic::~VYNParseArithmetic() = default;

bool VYNParseArithmetic::calc(const QString &expression, double &value, const QMap<QString, double> &variables,
                              const QString &prefix, const QString &suffix, bool emptyResult)
{
    value = 0.0;
    if (expression.isEmpty())
        return emptyResult;
    // Variables written "[name]", the only form callers use, run from the parsed form.
    const bool fromCache = isVariableBracket(prefix, suffix);
    VYNArithmeticProgramCache *cache = fromCache ? &VYNArithmeticProgramCache::local() : nullptr;
    // A text with variables is looked up first: one in the cache was read as a
    // plain number before it went in, and was none.
    const VYNArithmeticProgram *program =
        fromCache && expression.contains(QLatin1Char('[')) ? cache->find(expression) : nullptr;
    if (!program) {
        // Most typed quantities are plain numbers; they never reach the engine.
        if (tryStrToFloat(expression, value))
            return true;
        if (fromCache) {
            program = cache->find(expression);
            if (!program)
                program = &cache->insert(expression, VYNArithmeticProgram(engineText(expression)));
        }
    }
    if (program) {
        switch (program->run(variables, value)) {
        case VYNArithmeticProgram::Evaluated:
            return true;
        case VYNArithmeticProgram::Failed:
            value = 0.0;
            return false;
        case VYNArithmeticProgram::LeftToEngine:
            break;
        }
    }
    QString text = engineText(expression);
    if (!variables.isEmpty())
        VYNParseArithmetic().beforeCalc(text, variables, prefix, suffix);
    VYNParseArithmeticPrivate engine;
    return engine.evaluate(text, value);
}

bool VYNParseArithmetic::check(const QString &expression, bool removeEqualSign)
{
    VYNParseArithmeticPrivate engine;
    QString text = withAsciiBrackets(expression);
    if (removeEqualSign)
        dropEqualSign(text);
    double value = 0.0;
    return engine.evaluate(text, value);
}

void VYNParseArithmetic::beforeCalc(QString &expression, const QMap<QString, double> &variables,
                                    const QString &prefix, const QString &suffix)
{
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        const QString needle = prefix + it.key() + suffix;
        // An empty needle would match between every two characters.
        if (needle.isEmpty())
            continue;
        expression.replace(needle, QStringLiteral("(%1)").arg(it.value(), 0, 'f', 15), Qt::CaseSensitive);
    }
}

bool VYNParseArithmetic::getExpressionVars(const QString &expression, QStringList &variables)
{
    VYNParseArithmeticPrivate engine;
    QString text = expression;
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    try {
        engine.parser.setExpression(text, NRKQueryVarDataTypeEvent(), NRKQueryConstValueEvent(), nullptr,
                                    NRKNodeMapInfos(nullptr), NRKQueryFunctionEvent());
        engine.parser.expression(NRKTransTokenEvent(&engine), &variables);
        return true;
    } catch (...) {
        return false;
    }
}

QSet<QString> VYNParseArithmetic::parseExprParams(const QString &pattern, const QString &text)
{
    QSet<QString> params;
    if (text.isEmpty())
        return params;
    const QRegularExpression regex(pattern);
    auto matches = regex.globalMatch(text);
    while (matches.hasNext())
        params.insert(matches.next().captured(0));
    return params;
}

bool VYNParseArithmetic::isExpandVar(const QString &variable)
{
    return varParts(variable).size() >= 2;
}

void VYNParseArithmetic::parseVar(const QString &variable, QString &name, int &number, QString &field)
{
    const QStringList parts = varParts(variable);
    if (parts.size() < 2) {
        name.clear();
        number = -1;
        field = parts.join(QLatin1Char('_'));
        return;
    }
    name = parts.first();
    bool ok = false;
    number = parts.at(1).toInt(&ok, 10);
    if (!ok)
        number = 0;
    field = parts.last();
}

bool VYNParseArithmetic::containsFieldVar(const QString &expression, const QString &key)
{
    const QSet<QString> variables = parseExprParams(QStringLiteral("\\[\\w+\\]"), expression);
    for (const QString &variable : variables) {
        QString name;
        QString field;
        int number = -1;
        parseVar(variable, name, number, field);
        const QString &candidate = number != -1 ? QString::number(number) : field;
        if (key.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool VYNParseArithmetic::validateAndCalcExprFunc(const QString &expression, const QMap<QString, double> &patternValues,
                                                 double &value)
{
    QString text = expression.trimmed();
    if (text.isEmpty()) {
        value = patternValues.value(QString(), 0.0);
        return true;
    }
    for (auto it = patternValues.cbegin(); it != patternValues.cend(); ++it) {
        // The empty key only gives the value of an empty expression; as a
        // pattern it would match between every two characters.
        if (it.key().isEmpty())
            continue;
        const QRegularExpression pattern(it.key(), QRegularExpression::CaseInsensitiveOption);
        if (pattern.isValid())
            text.replace(pattern, QStringLiteral("(%1)").arg(it.value(), 0, 'f', 8));
    }
    try {
        NRKParser parser = nrkEngine(QString()).createParser();
        parser.setExpression(text, NRKQueryVarDataTypeEvent(), NRKQueryConstValueEvent(), nullptr,
                             NRKNodeMapInfos(nullptr), NRKQueryFunctionEvent());
        parser.evaluate(NRKQueryVarDataTypeEvent(), nullptr, NRKNodeMapInfos(nullptr));
        value = parser.result().asFloat();
        return true;
    } catch (...) {
        return false;
    }
}

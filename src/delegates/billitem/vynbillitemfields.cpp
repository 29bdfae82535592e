#include "vynbillitemfields.h"

#include "VYNParseArithmetic.h"
#include "beexpandcolumn.h"
#include "vynnames.h"

#include <QMap>
#include <QRegularExpression>

namespace vynbillitemfields {

void resetField(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (record && record->hasField(fieldName))
        record->setIsNull(fieldName);
}

void clearIfSet(const IVYNRecordPtr &record, const QStringList &fields)
{
    for (const QString &field : fields) {
        if (!record->isNull(field))
            record->setIsNull(field);
    }
}

bool numberOf(const QVariant &value, double &number)
{
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    number = value.toDouble(&ok);
    return ok;
}

bool evaluate(const QString &text, double &value)
{
    value = 0;
    return VYNParseArithmetic::calc(text, value, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true);
}

QString detailTableOfKind(int kind)
{
    if (kind == beexpandcolumn::ecRate)
        return QStringLiteral("BERateExpandColumnDetail");
    if (kind == beexpandcolumn::ecCustom)
        return QStringLiteral("BECustomExpandColumnDetail");
    if (kind >= beexpandcolumn::ecQuantity && kind <= beexpandcolumn::ecContractorTotal)
        return QStringLiteral("BEExpandColumnDetail");
    return QString();
}

bool isQtyField(const QString &name)
{
    return vynnames::isOneOf(name, {"Qty", "QtyExpr", "QtyDecimal", "QtyFormulaMode"});
}

bool isAdjustmentField(const QString &name)
{
    return vynnames::isOneOf(name, {"AdjRate", "AdjRatio", "AdjRatioExpr", "AdjAmount"});
}

bool isMarkupField(const QString &name)
{
    return vynnames::isOneOf(name, {"MarkupRate", "MarkupRatio", "MarkupRatioExpr", "Amount"});
}

bool isAmountField(const QString &name)
{
    return vynnames::isOneOf(name, {"NetAmount", "NetAmountExpr", "AdjAmount", "Amount"});
}

bool isTotalField(const QString &name)
{
    return vynnames::isOneOf(name, {"Amount", "AdjAmount", "NetAmount"});
}

bool isDecimalField(const QString &name)
{
    return vynnames::isOneOf(name, {"RateDecimal", "QtyDecimal", "NetAmountDecimal", "MarkupRateDecimal", "AmountDecimal"});
}

const QStringList &qtySourceWords()
{
    static const QStringList words{QStringLiteral("JOVQTY"), QStringLiteral("MXDQTY"), QStringLiteral("KTLQTY"),
                                   QStringLiteral("ManualQTY"), QStringLiteral("ExcelQTY")};
    return words;
}

namespace {

QRegularExpression wordPattern(const QString &word)
{
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
}

} // namespace

bool namesWord(const QString &text, const QString &word)
{
    return wordPattern(word).match(text).hasMatch();
}

QString replaceWord(QString text, const QString &word, const QString &by)
{
    return text.replace(wordPattern(word), by);
}

} // namespace vynbillitemfields

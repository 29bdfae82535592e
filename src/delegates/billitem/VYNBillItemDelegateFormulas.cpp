// Values a bill item takes from elsewhere: column formulas over its fields, the totals of its expand
// columns, quantities that refer to other quantities and their broken references, breakdown rate
// variables and composite rates.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNParseArithmetic.h"
#include "VYNQtyCodeUnit.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "itemBreakdown.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "projectinfo.h"
#include "vynmathutils.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kRef = QStringLiteral("#REF!");

} // namespace

double VYNBillItemDelegate::calcFormula(const QString &formula, const IVYNRecordPtr &item)
{
    if (!item)
        return 0;
    IVYNBillElementDelegate *elements = d->billElements();
    QMap<QString, double> values;
    IVYNBillItemDelegate *self = this;
    for (const QString &variable : VYNParseArithmetic::parseExprParams(QStringLiteral("\\[\\w+\\]"), formula)) {
        VYNBillItemFieldData data;
        data.record = item;
        const QString name = variable.mid(1, variable.size() - 2);
        if (VYNParseArithmetic::isExpandVar(name)) {
            QString prefix;
            QString field;
            int columnId = -1;
            VYNParseArithmetic::parseVar(name, prefix, columnId, field);
            data.isExpandColumn = true;
            data.expandColumn = elements ? elements->getExpandColumn(columnId) : IVYNRecordPtr();
            if (data.expandColumn) {
                data.fieldName = expandValueFieldName(expandColumnKindById(columnId));
                data.expandColumnDetail = expandColumnDetail(item, columnId);
                if (data.expandColumnDetail)
                    data.field = data.expandColumnDetail->findField(data.fieldName);
            }
        } else {
            data.fieldName = name;
            // A name typed into a formula may be no field at all: that is the user's text, not a fault.
            if (item->hasField(name))
                data.field = item->findField(name);
        }
        // With the unrounded calculation mode a formula works with the stored values, else with those shown.
        const QVariant value = self->floatFormatingOfField(data).getCalcMode() == 1 ? self->plainValue(data)
                                                                             : self->displayValue(data);
        values.insert(name, strToFloatDef(vynmathutils::formatPrice(value.toString(), false), 0.0));
    }
    double result = 0;
    if (!VYNParseArithmetic::calc(formula, result, values, QStringLiteral("["), QStringLiteral("]"), true))
        return 0;
    return result;
}

QVariant VYNBillItemDelegate::qtyExpandTotal(const IVYNRecordPtr &item, bool raw)
{
    const IVYNRecordPtr row = floatFormatingRecord(static_cast<floatformating::VYNItemType>(6));
    double total = 0;
    bool any = false;
    for (const IVYNRecordPtr &detail : expandColumnDetails(item, beexpandcolumn::ecQuantity)) {
        const IVYNFieldPtr value = detail->findField(QStringLiteral("Value"));
        if (!value)
            continue;
        if (!value->dataIsNull())
            any = true;
        const QString text = value->asString();
        // A broken reference makes the whole total that text: no partial sum is given.
        if (text.contains(kRef))
            return text;
        double number = value->asDouble();
        if (!raw && row && row->asInteger(QStringLiteral("CalcMode"), true) == 0) {
            const bool own = !detail->isNull(QStringLiteral("ValueDecimal"));
            const int decimals = own ? detail->asInteger(QStringLiteral("ValueDecimal"), true)
                                     : row->asInteger(QStringLiteral("Decimal"), true);
            const int mode = own ? detail->asInteger(QStringLiteral("ValueFormulaMode"), true)
                                 : row->asInteger(QStringLiteral("FormulaMode"), true);
            if (decimals == VYNFloatFormating::FreeDecimals) {
                const QVariant limited = limitExprDecimals(value, QStringLiteral("ValueExpr"), QVariant(number), 1);
                number = strToFloatDef(vynmathutils::formatPriceSimple(limited.toString()), number);
            } else {
                number = vynmathutils::calcFloat(number, static_cast<VYNFormulaMode>(mode), decimals);
            }
        }
        total += number;
    }
    return any ? QVariant(total) : QVariant();
}

void VYNBillItemDelegate::addColumnFormulaRates(const IVYNRecordList &columns, const IVYNRecordPtr &item, bool &flag,
                                                double &total)
{
    if (columns.isEmpty() || !item)
        return;
    const IVYNRecordPtr row = floatFormatingRecord(static_cast<floatformating::VYNItemType>(7));
    for (const IVYNRecordPtr &column : columns) {
        const QString formula = column->asString(QStringLiteral("Formula"));
        if (formula.isEmpty() || isSplitItem(item) || hasOnlySplitChild(item) || sharesSplitApplyUnit(item))
            continue;
        flag = true;
        IVYNBillItemDelegate *self = this;
        double value = self->calcFormula(formula, item);
        if (row && row->asInteger(QStringLiteral("CalcMode"), true) == 0) {
            const int decimals = row->asInteger(QStringLiteral("Decimal"), true);
            if (decimals == VYNFloatFormating::FreeDecimals)
                value = strToFloatDef(vynmathutils::formatPriceSimple(floatToStr(value)), value);
            else
                value = vynmathutils::calcFloat(value, static_cast<VYNFormulaMode>(row->asInteger(QStringLiteral("FormulaMode"), true)),
                                                decimals);
        }
        total += value;
    }
}

QVariant VYNBillItemDelegate::rateFromExpandDetails(const IVYNRecordPtr &item)
{
    bool any = false;
    double total = 0;
    IVYNRecordList withoutDetail;
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    const IVYNRecordList columns =
        elements && element ? elements->getExpandColumns(element, beexpandcolumn::ecRate) : IVYNRecordList();
    for (const IVYNRecordPtr &column : columns) {
        const IVYNRecordPtr detail = expandColumnDetailOf(item, column);
        if (!detail) {
            withoutDetail.append(column);
            continue;
        }
        if (detail->dataIsNull(QStringLiteral("Rate")))
            continue;
        any = true;
        total += roundValue(7, item, detail->asDouble(QStringLiteral("Rate")));
    }
    addColumnFormulaRates(withoutDetail, item, any, total);
    return any ? QVariant(total) : QVariant();
}

bool VYNBillItemDelegate::valueRowFormula(const IVYNFieldPtr &field, IVYNRecordPtr &item, QString &formula)
{
    const IVYNRecordPtr detail = field ? field->record() : IVYNRecordPtr();
    item = detail ? detail->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    const IVYNRecordPtr column = detail ? detail->masterRecord(QStringLiteral("ExpandColumnID")) : IVYNRecordPtr();
    if (!item || !column)
        return false;
    formula = column->asString(QStringLiteral("Formula"));
    return true;
}

QVariant VYNBillItemDelegate::expandColumnFormulaValue(const IVYNFieldPtr &field)
{
    IVYNRecordPtr item;
    QString formula;
    if (!valueRowFormula(field, item, formula))
        return QVariant();
    const int rate = rateType(item);
    const int type = projectType();
    if (formula.isEmpty() || (type == projectinfo::ptTenderSubmission && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount))
        || childItemKind(item) == 1 || rate == billitem::rtAmountOnly
        || (type == projectinfo::ptContract && rate == billitem::rtProvisionalPrice))
        return QVariant();
    IVYNBillItemDelegate *self = this;
    return self->calcFormula(formula, item);
}

QVariant VYNBillItemDelegate::rateColumnFormulaValue(const IVYNFieldPtr &field)
{
    IVYNRecordPtr item;
    QString formula;
    if (!valueRowFormula(field, item, formula))
        return QVariant();
    if (formula.isEmpty() || isSplitItem(item) || hasOnlySplitChild(item) || sharesSplitApplyUnit(item))
        return QVariant();
    IVYNBillItemDelegate *self = this;
    return self->calcFormula(formula, item);
}

QVariant VYNBillItemDelegate::referenceQtyValue(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    const IVYNRecordPtr item = d->calculated.billItemRecordOfField(field);
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNRefBillItemDelegate *refs = registry ? registry->refBillItemDelegate() : nullptr;
    if (!record || !item || !refs)
        return QVariant();
    const int itemId = item->id();
    int columnId = -1;
    if (!isBillItemRecord(record)) {
        const IVYNRecordPtr column = record->masterRecord(QStringLiteral("ExpandColumnID"));
        columnId = column ? column->id() : -1;
    }
    QString expr = refs->getCellExpr(itemId, columnId);
    if (!expr.startsWith(QLatin1Char('=')))
        return QVariant();
    if (refs->isInCycle(VYNQtyCodeUnit::generateRefQtyCode(itemId, columnId)))
        return kRef;
    // Longer codes first, so that a code never eats the start of one it is a prefix of.
    QStringList codes = VYNQtyCodeUnit::extractQtyCodes(expr);
    std::sort(codes.begin(), codes.end());
    std::reverse(codes.begin(), codes.end());
    QList<QPair<QString, QString>> values;
    IVYNBillItemDelegate *self = this;
    for (const QString &code : qAsConst(codes)) {
        const IVYNRecordPtr reference = refs->relationOfCode(code);
        const IVYNRecordPtr target = reference ? refs->billItemOfRelation(reference->id()) : IVYNRecordPtr();
        if (!target)
            return kRef;
        VYNBillItemFieldData data;
        data.record = target;
        const int refColumn = reference->isNull(QStringLiteral("ExpandColumnID"))
                                  ? -1
                                  : reference->asInteger(QStringLiteral("ExpandColumnID"), true);
        if (refColumn != -1) {
            data.expandColumn = refs->expandColumn(refColumn);
            if (!data.expandColumn)
                return kRef;
            data.fieldName = QStringLiteral("Value");
            data.isExpandColumn = true;
            data.expandColumnDetail = refs->expandColumnDetailOfRelation(reference->id());
            if (data.expandColumnDetail)
                data.field = data.expandColumnDetail->findField(data.fieldName);
        } else {
            data.fieldName = QStringLiteral("Qty");
            data.field = target->findField(data.fieldName);
        }
        const QString text = self->plainValue(data).toString();
        values.append(qMakePair(code, text.isEmpty() ? QStringLiteral("0") : text));
    }
    for (const auto &value : qAsConst(values))
        expr.replace(value.first, value.second);
    double result = 0;
    if (!VYNParseArithmetic::calc(expr, result, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true))
        return kRef;
    return result;
}

bool VYNBillItemDelegate::isExprOnlyBreakdownRate(const IVYNRecordPtr &line)
{
    if (!line || line->asInteger(QStringLiteral("ItemType"), true) == itemBreakdown::ibType0
        || line->asString(QStringLiteral("RateExpr")).isEmpty())
        return false;
    const IVYNFieldPtr rate = line->findField(QStringLiteral("Rate"));
    return rate && rate->dataIsNull();
}

QMap<QString, QString> VYNBillItemDelegate::breakdownRateVariables(int billItemId)
{
    QMap<QString, QString> variables;
    IVYNTable *lines = findTable(QStringLiteral("ItemBreakdown"));
    if (!lines)
        return variables;
    for (const IVYNRecordPtr &line : lines->createRecordList(QStringLiteral("BillItemID"), billItemId, true)) {
        if (!isExprOnlyBreakdownRate(line))
            continue;
        QString expr = line->asString(QStringLiteral("RateExpr"));
        if (expr.startsWith(QLatin1Char('=')))
            expr.remove(0, 1);
        variables.insert(QStringLiteral("Rate%1").arg(line->id()), QStringLiteral("(%1)").arg(expr));
    }
    return variables;
}

QString VYNBillItemDelegate::expandRateVariables(const QString &text, const QMap<QString, QString> &variables)
{
    // Whole names only, so that Rate1 is never taken inside Rate12.
    static const QRegularExpression name(QStringLiteral("\\bRate\\d+\\b"));
    QString result = text;
    // Each pass resolves one more level; more passes than variables means they refer to each other.
    for (int pass = 0; pass <= variables.size(); ++pass) {
        QString next;
        int last = 0;
        bool changed = false;
        QRegularExpressionMatchIterator it = name.globalMatch(result);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const auto found = variables.constFind(match.captured());
            if (found == variables.constEnd())
                continue;
            next += result.midRef(last, match.capturedStart() - last);
            next += found.value();
            last = match.capturedEnd();
            changed = true;
        }
        if (!changed)
            break;
        next += result.midRef(last);
        result = next;
    }
    return result;
}

bool VYNBillItemDelegate::hasSinglePlainPricingLine(const IVYNRecordPtr &record)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    const IVYNRecordPtr top = pricing && record ? pricing->pricingItemOfBillItem(record) : IVYNRecordPtr();
    if (!top)
        return false;
    const IVYNRecordList lines = pricing->ownChildItems(top, true, true);
    return lines.size() == 1 && pricing->itemTypeOf(lines.first()) == pricingitem::piUnitRate
           && pricing->itemFromOf(lines.first()) == 0;
}

double VYNBillItemDelegate::amountExpandTotalBeforeMarkup(const IVYNRecordPtr &item)
{
    const double ratio = roundedMarkupRatio(item ? item->findField(QStringLiteral("MarkupRatio")) : IVYNFieldPtr());
    if (sameValue(ratio, 0.0, 1e-12))
        return 0;
    return d->calculated.amountExpandTotal(item) / ratio;
}

double VYNBillItemDelegate::amountExpandTotalBeforeAdjustment(const IVYNRecordPtr &item)
{
    const double ratio = roundedAdjRatio(item ? item->findField(QStringLiteral("AdjRatio")) : IVYNFieldPtr());
    if (sameValue(ratio, 0.0, 1e-12))
        return 0;
    return amountExpandTotalBeforeMarkup(item) / ratio;
}

QVariant VYNBillItemDelegate::compositeRateValue(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing)
        return QVariant();
    const double profit = pricing->compositeMarkupOfBillItem(item);
    const IVYNRecordPtr top = pricing->pricingItemOfBillItem(item);
    const IVYNRecordList all = top ? pricing->ownChildItems(top, true, true) : IVYNRecordList();
    IVYNRecordList allInLines;
    for (const IVYNRecordPtr &line : all) {
        const IVYNRecordPtr resource = pricing->referencedItem(line);
        if (resource && pricing->itemTypeOf(resource) == pricingitem::piUnitRate)
            allInLines.append(line);
    }
    if (allInLines.size() == 1 && all.size() == 1) {
        const IVYNRecordPtr line = all.first();
        const IVYNRecordPtr resource = pricing->referencedItem(line);
        const auto zero = [&resource](const char *name) {
            return resource->hasField(QLatin1String(name))
                   && resource->asVariant(QLatin1String(name)).toString() == QLatin1String("0");
        };
        if (resource && zero("PctProfit") && zero("FixProfit")) {
            const bool factored = line->hasField(QStringLiteral("Factor")) && !line->isNull(QStringLiteral("Factor"))
                                  && !sameValue(line->asDouble(QStringLiteral("Factor")), 1.0, 1e-12);
            if (!factored)
                return pricing->fieldValue(line, QStringLiteral("Rate"), VYNValueOption(0), QString());
        }
    }
    double total = profit;
    for (const char *name : {"VirtualColumnAllInRate", "VirtualColumnMaterialRate", "VirtualColumnLaborRate",
                             "VirtualColumnEquipRate", "VirtualColumnOtherRate"})
        total += item->asDouble(QLatin1String(name));
    return total;
}

bool VYNBillItemDelegate::hasReferenceError()
{
    d->notBuiltYet("hasReferenceError");
    return false;
}

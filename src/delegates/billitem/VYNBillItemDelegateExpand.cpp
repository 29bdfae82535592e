// Expand-column details of bill items: finding and creating them, giving an item its place in a new
// column, the look-up caches of a batch, the values that follow a changed field through formulas, and
// the columns' formulas and descriptions.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemData.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNRecordListItem.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "vynbillitemfields.h"

using vynbillitemfields::clearIfSet;
using vynbillitemfields::resetField;

QString VYNBillItemDelegate::expandExprFieldName(int kind)
{
    if (kind == beexpandcolumn::ecQuantity || kind == beexpandcolumn::ecTotal)
        return QStringLiteral("ValueExpr");
    if (kind == beexpandcolumn::ecRate)
        return QStringLiteral("RateExpr");
    return QString();
}

IVYNRecordPtr VYNBillItemDelegate::createExpandDetail(const IVYNRecordPtr &expandColumn, int billItemId)
{
    if (!expandColumn)
        return IVYNRecordPtr();
    return createExpandDetailOfKind(expandColumnKindById(expandColumn->id()), billItemId, expandColumn->id());
}

IVYNRecordPtr VYNBillItemDelegate::ensureExpandDetail(VYNExpandColDetailParams &params)
{
    if (params.detail)
        return params.detail;
    const int kind = params.expandColumn ? expandColumnKindById(params.expandColumn->id()) : -1;
    const QString table = vynbillitemfields::detailTableOfKind(kind);
    // No row is written into a table that no column kind names.
    if (table.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("No detail table for an expand column of kind %1").arg(kind));
        return IVYNRecordPtr();
    }
    VYNRecordListItem values(table);
    if (params.billItem)
        values.setAsInteger(QStringLiteral("BillItemID"), params.billItem->id());
    values.setAsInteger(QStringLiteral("ExpandColumnID"), params.expandColumn->id());
    values.setAsInteger(QStringLiteral("RateType"), 0);
    const QString valueField = expandValueFieldName(kind);
    const QString exprField = expandExprFieldName(kind);
    if (!params.value.isEmpty()) {
        // A custom text column keeps its value as text.
        if (kind == beexpandcolumn::ecCustom)
            values.setAsString(valueField, params.value);
        else
            values.setAsFloat(valueField, strToFloat(params.value));
    }
    if (!exprField.isEmpty() && !params.text.isEmpty())
        values.setAsString(exprField, params.text);
    const IVYNRecordPtr row = appendRecordItem(values);
    return row && !row->isAlone() ? row : IVYNRecordPtr();
}

void VYNBillItemDelegate::clearRateExpandRates(const IVYNRecordPtr &item)
{
    if (!item || !hasExpandColumns(item, beexpandcolumn::ecRate))
        return;
    const IVYNRecordList details = expandColumnDetails(item, beexpandcolumn::ecRate);
    for (int i = 0; i < details.size(); ++i)
        setRateExpr(details.at(i)->findField(QStringLiteral("Rate")), QString(), QString(), i == details.size() - 1);
}

void VYNBillItemDelegate::ensureItemSpecialDetails(const IVYNRecordPtr &item)
{
    if (!item || d->newDatabaseLayout)
        return;
    for (const IVYNRecordPtr &column : {specialColumnOfKind6(), specialColumnOfKind7()}) {
        if (column)
            createExpandDetail(column, item->id());
    }
}

bool VYNBillItemDelegate::appendBillExpandColumnsOfKind(IVYNRecordList &list, const IVYNRecordPtr &item, int kind)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr bill = item ? levelOneElementOfItem(item) : IVYNRecordPtr();
    if (elements && bill)
        list += elements->getExpandColumns(bill, kind);
    return !list.isEmpty();
}

bool VYNBillItemDelegate::isProjectLevelExpandColumn(const IVYNRecordPtr &column)
{
    if (!column)
        return false;
    const int kind = expandColumnKindById(column->id());
    return kind == beexpandcolumn::ecNetAmount || kind == beexpandcolumn::ecNetRate;
}

double VYNBillItemDelegate::expandColumnsTotal(const IVYNRecordPtr &item, int kind)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr bill = item ? levelOneElementOfItem(item) : IVYNRecordPtr();
    if (!elements || !bill)
        return 0;
    double total = 0;
    for (const IVYNRecordPtr &column : elements->getExpandColumns(bill, kind)) {
        const QString formula = column->asString(QStringLiteral("Formula"));
        const IVYNRecordPtr detail = expandColumnDetail(item, column->id());
        if (!formula.trimmed().isEmpty()) {
            IVYNBillItemDelegate *self = this;
            total += self->calcFormula(formula, item);
        } else if (detail) {
            const int detailKind = expandColumnKindById(column->id());
            if (detailKind == beexpandcolumn::ecRate)
                total += roundValue(7, item, detail->asDouble(QStringLiteral("Rate")));
            else if (detailKind == beexpandcolumn::ecQuantity)
                total += roundValue(6, item, detail->asDouble(QStringLiteral("Value")));
        }
    }
    return total;
}

void VYNBillItemDelegate::moveValueIntoNewColumn(const IVYNRecordPtr &item, int expandColumnId, bool reset)
{
    const IVYNRecordPtr column = findRecordById(QStringLiteral("BEExpandColumn"), expandColumnId);
    if (!column || !item)
        return;
    VYNExpandColDetailParams request;
    request.billItem = item;
    request.expandColumn = column;
    const int kind = expandColumnKindById(column->id());
    switch (kind) {
    case beexpandcolumn::ecRate: {
        IVYNRecordPtr detail = expandColumnDetailOf(item, column);
        if (!detail) {
            detail = createExpandDetailOfKind(beexpandcolumn::ecRate, item->id(), column->id());
            if (detail && reset)
                clearIfSet(detail, {QStringLiteral("Rate"), QStringLiteral("RateExpr")});
        }
        // A provisional item keeps its typed rate; every other rate now comes from the columns.
        if (reset && rateType(item) != billitem::rtProvisionalPrice)
            setRateExpr(item->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    }
    case beexpandcolumn::ecQuantity:
        moveQtyIntoQtyColumn(request, reset);
        break;
    case beexpandcolumn::ecTotal:
        moveAmountIntoAmountColumn(request, reset);
        break;
    case beexpandcolumn::ecContractorQuantity:
    case beexpandcolumn::ecContractorTotal:
        if (const IVYNRecordPtr detail = createExpandDetailOfKind(kind, item->id(), column->id())) {
            if (reset)
                clearIfSet(detail, {QStringLiteral("Value"), QStringLiteral("ValueExpr")});
        }
        break;
    default:
        break;
    }
}

void VYNBillItemDelegate::moveQtyIntoQtyColumn(VYNExpandColDetailParams &request, bool reset)
{
    const IVYNRecordPtr item = request.billItem;
    if (!item)
        return;
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    if (request.expandColumn) {
        if (IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr)
            manual->moveSheetToExpandColumn(item->id(), 0, request.expandColumn->id());
    }
    // Only a quantity of the item's own moves: a total of other quantity columns stays where it comes from.
    const bool ownQty = !item->isNull(QStringLiteral("Qty")) || !item->isNull(QStringLiteral("QtyExpr"));
    if (!ownQty)
        return;
    if (!reset && d->billItemData)
        d->billItemData->disableCalc(item, QStringLiteral("Qty"));
    request.value = item->isNull(QStringLiteral("Qty")) ? QString() : floatToStr(item->asDouble(QStringLiteral("Qty")));
    request.text = item->asString(QStringLiteral("QtyExpr"));
    const IVYNRecordPtr detail = ensureExpandDetail(request);
    if (detail) {
        // The item's own links (no detail yet) follow its quantity into the column.
        const struct {
            const char *table;
            const char *key;
            QVariant own;
        } links[] = {{"JOVBillItemQtyDetail", "BEQtyExpandDetailID", QVariant()},
                     {"BillItemQtyXlsDetail", "BEExpandDetailID", QVariant(-1)},
                     {"BillItemQtyDetail", "BEQtyExpandDetailID", QVariant()}};
        for (const auto &link : links) {
            IVYNTable *table = findTable(QLatin1String(link.table));
            if (!table)
                continue;
            const QString key = QLatin1String(link.key);
            for (const IVYNRecordPtr &row : table->createRecordList(QStringLiteral("BillItemID"), item->id(), true)) {
                const bool own = link.own.isNull() ? row->isNull(key) : row->asInteger(key, true) == link.own.toInt();
                if (own)
                    row->setAsInteger(key, detail->id());
            }
        }
    }
    if (!reset && d->billItemData)
        d->billItemData->enableCalc(item, QStringLiteral("Qty"));
}

void VYNBillItemDelegate::moveAmountIntoAmountColumn(VYNExpandColDetailParams &request, bool reset)
{
    const IVYNRecordPtr item = request.billItem;
    if (!item)
        return;
    if (rateType(item) == billitem::rtAmountOnly) {
        IVYNBillItemDelegate *self = this;
        QString amount;
        if (!item->isNull(QStringLiteral("NetAmount"))) {
            // The typed lump sum as it stood before the column: the column itself would give 0 now.
            VYNBillItemCalculatedFields &values = d->calculated;
            const double adjusted = values.rounded(item, QStringLiteral("NetAmount"), 3)
                                    * values.rounded(item, QStringLiteral("AdjRatio"), 5);
            amount = floatToStr(roundValue(
                4, item, roundValue(3, item, adjusted) * values.rounded(item, QStringLiteral("MarkupRatio"), 5)));
        } else {
            VYNBillItemFieldData data;
            data.record = item;
            data.fieldName = QStringLiteral("Amount");
            data.field = item->findField(data.fieldName);
            const QString shown = self->plainValue(data).toString();
            amount = shown.isEmpty() ? QString() : floatToStr(strToFloatDef(shown, 0.0));
        }
        request.value = amount;
        request.text = request.value;
        if (ensureExpandDetail(request))
            self->setFieldValue(item->findField(QStringLiteral("NetAmount")), QString());
        return;
    }
    const IVYNRecordPtr detail =
        createExpandDetailOfKind(beexpandcolumn::ecTotal, item->id(),
                                 request.expandColumn ? request.expandColumn->id() : -1);
    if (detail && reset)
        clearIfSet(detail, {QStringLiteral("Value"), QStringLiteral("ValueExpr")});
}

void VYNBillItemDelegate::beginExpandColumnCache(const IVYNRecordPtr &element)
{
    d->expandColumns.beginElement(element);
}

void VYNBillItemDelegate::endExpandColumnCache()
{
    d->expandColumns.endElement();
}

void VYNBillItemDelegate::beginPasteCellDetails()
{
    d->expandColumns.beginPaste();
}

void VYNBillItemDelegate::endPasteCellDetails()
{
    d->expandColumns.endPaste();
}

IVYNRecordList VYNBillItemDelegate::expandColumnsOfElement(int billElementId)
{
    return d->expandColumns.rateColumnsOfElement(billElementId);
}

IVYNRecordPtr VYNBillItemDelegate::matchExpandColumnByDescription(const IVYNRecordPtr &column, int billElementId,
                                                                  const IVYNRecordList &candidates)
{
    return d->expandColumns.matchByDescription(column, billElementId, candidates);
}

void VYNBillItemDelegate::removeElementAmountExpandColCache(const IVYNRecordPtr &element)
{
    IVYNBillElementDelegate *elements = d->billElements();
    if (!element || !elements || !d->amountExpandColumnData)
        return;
    for (const IVYNRecordPtr &column : elements->getAllExpandColumns(element, false))
        d->amountExpandColumnData->removeAmountExpandColCache(column->id());
}

void VYNBillItemDelegate::updateChildElementsPageStatus(const IVYNRecordPtr &element, const QList<int> &kinds)
{
    if (!element)
        return;
    for (const IVYNRecordPtr &child : element->getDetailRecords(QStringLiteral("ItemPID"), QString(), false, false))
        updateElementPageModifyStatus(child->id(), kinds);
}

void VYNBillItemDelegate::recalcAmountColumnValues(const IVYNFieldPtr &field)
{
    d->expandRecalc.recalcAmountColumnValues(field);
}

void VYNBillItemDelegate::recalcSpecialRateValue(const IVYNFieldPtr &field)
{
    d->expandRecalc.recalcSpecialValue(field, beexpandcolumn::ecNetRate);
}

void VYNBillItemDelegate::recalcSpecialAmountValue(const IVYNFieldPtr &field)
{
    d->expandRecalc.recalcSpecialValue(field, beexpandcolumn::ecNetAmount);
}

void VYNBillItemDelegate::recalcRateColumnValues(const IVYNFieldPtr &field)
{
    d->expandRecalc.recalcRateColumnValues(field);
}

void VYNBillItemDelegate::resetSpecialAmountValue(const IVYNRecordPtr &record)
{
    if (const IVYNRecordPtr special = rootKind7ValueRow(record))
        resetField(special, QStringLiteral("Value"));
}

QVariant VYNBillItemDelegate::amountExpandColumnTotal(std::shared_ptr<IVYNTableView>, int)
{
    d->notBuiltYet("amountExpandColumnTotal");
    return QVariant();
}

void VYNBillItemDelegate::carryExpandDetailsOnMove(const IVYNRecordPtr &, int)
{
    d->notBuiltYet("carryExpandDetailsOnMove");
}

QStringList VYNBillItemDelegate::expandColumnDescriptions(const IVYNRecordPtr &)
{
    d->notBuiltYet("expandColumnDescriptions");
    return QStringList();
}

void VYNBillItemDelegate::setExpandColumnFormula(const IVYNRecordPtr &, const QString &)
{
    d->notBuiltYet("setExpandColumnFormula");
}

void VYNBillItemDelegate::recalcBillFields(const IVYNRecordPtr &, const QStringList &, bool)
{
    d->notBuiltYet("recalcBillFields");
}

void VYNBillItemDelegate::recalcAfterExpandColumnRemoved(const IVYNRecordPtr &, int, bool)
{
    d->notBuiltYet("recalcAfterExpandColumnRemoved");
}

bool VYNBillItemDelegate::sameExpandColumnsOfKind(const IVYNRecordPtr &, const IVYNRecordPtr &, int)
{
    d->notBuiltYet("sameExpandColumnsOfKind");
    return false;
}

bool VYNBillItemDelegate::sameExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    d->notBuiltYet("sameExpandColumns");
    return false;
}

void VYNBillItemDelegate::pasteCellDetail(const IVYNRecordPtr &, const IVYNRecordPtr &, const QString &)
{
    d->notBuiltYet("pasteCellDetail");
}
